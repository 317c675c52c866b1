// A stand-in of the Japanese generator for the engine's tests: the Japanese
// field of every first-candidate line, joined, with one table record per
// word of one source character each, under the capacity protocol (555 when
// the table is short, 333 when the output does not fit).
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/exchange/morpheme_line.h"
#include "engine/exchange/pos_record.h"
#include "engine/frame/testdata/stand_in_generator.h"

#define STAND_IN_EXPORT extern "C" __attribute__((visibility("default")))

using qvt::engine::PosRecord;

STAND_IN_EXPORT int WaModerate(const char* lines, char* out, PosRecord* table, std::int32_t* count, std::int32_t,
                               std::int32_t out_size) {
  const std::string_view text(lines);
  std::string japanese;
  std::vector<qvt::engine::test::StandInWord> words;
  for (const std::string_view line : qvt::engine::test::StandInLines(text)) {
    const qvt::engine::ParsedMorphemeLine_KJ parsed = qvt::engine::parse_morpheme_line_kj(line);
    if (parsed.error != qvt::engine::MorphemeLineError::None) return -1;
    if (parsed.line.kind != qvt::engine::MorphemeLineKind::Word) continue;
    const std::string_view word = parsed.line.japanese;
    words.push_back({static_cast<std::int32_t>(japanese.size()), static_cast<std::int32_t>(word.size()),
                     static_cast<std::int32_t>(words.size()), 1});
    japanese += word;
  }
  return qvt::engine::test::StandInAnswer(japanese, words, out, out_size, table, count);
}

#ifndef QVT_STAND_IN_WITHOUT_REGENERATE
STAND_IN_EXPORT int ReWaModerate(char* out, int out_size, PosRecord*) {
  if (out_size < 1) return -1;
  out[0] = '\0';
  return 0;
}
#endif
