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

#define STAND_IN_EXPORT extern "C" __attribute__((visibility("default")))

using qvt::engine::PosRecord;


STAND_IN_EXPORT int WaModerate(const char* lines, char* out, PosRecord* table, std::int32_t* count, std::int32_t,
                               std::int32_t out_size) {
  const std::string_view text(lines);
  std::string japanese;
  struct Word { std::int32_t target, target_length, source; };
  std::vector<Word> words;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    const qvt::engine::ParsedMorphemeLine_KJ parsed = qvt::engine::parse_morpheme_line_kj(line);
    if (parsed.error != qvt::engine::MorphemeLineError::None) return -1;
    if (parsed.line.kind != qvt::engine::MorphemeLineKind::Word) continue;
    const std::string_view word = parsed.line.japanese;
    words.push_back({static_cast<std::int32_t>(japanese.size()), static_cast<std::int32_t>(word.size()),
                     static_cast<std::int32_t>(words.size())});
    japanese += word;
  }
  int result = 0;
  if (table != nullptr && count != nullptr) {
    const std::int32_t capacity = *count;
    if (capacity > 0) std::memset(table, 0, static_cast<std::size_t>(capacity) * sizeof(PosRecord));
    std::int32_t written = 0;
    for (const Word& w : words) {
      if (written + 1 >= capacity) break;
      PosRecord& r = table[++written];
      r.target_offset = w.target;
      r.target_length = w.target_length;
      r.source_offset = w.source;
      r.source_length = 1;
      r.link = written;
    }
    if (capacity > 0) {
      table[0].target_offset = written;
      table[0].target_length = written + 1;
    }
    const auto needed = static_cast<std::int32_t>(words.size() + 1);
    if (needed > capacity) result = 555;
    *count = needed;
  }
  if (out_size > 0) {
    out[0] = '\0';
    if (japanese.size() + 1 > static_cast<std::size_t>(out_size)) return result == 555 ? 555 : 333;
    std::memcpy(out, japanese.c_str(), japanese.size() + 1);
  }
  return result;
}

#ifndef QVT_STAND_IN_WITHOUT_REGENERATE
STAND_IN_EXPORT int ReWaModerate(char* out, int out_size, PosRecord*) {
  if (out_size < 1) return -1;
  out[0] = '\0';
  return 0;
}
#endif
