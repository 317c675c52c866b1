// A stand-in of the Korean generator for the engine's tests: the Korean
// field of every first-candidate line, joined by blanks, with one table
// record per word under the capacity protocol (555 when the table is short,
// 333 when the output does not fit). Built twice, once without
// ReHanModerate, to test a missing export.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/exchange/pos_record.h"
#include "engine/frame/testdata/stand_in_generator.h"

#define STAND_IN_EXPORT extern "C" __attribute__((visibility("default")))

using qvt::engine::PosRecord;

namespace {

std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', pos);
    out.push_back(line.substr(pos, tab == std::string_view::npos ? std::string_view::npos : tab - pos));
    if (tab == std::string_view::npos) return out;
    pos = tab + 1;
  }
}

}  // namespace

STAND_IN_EXPORT int HanModerate(int, const char* morphemes, const char*, char* out, PosRecord* table,
                                std::int32_t* count, int, int out_size) {
  const std::string_view text(morphemes);
  std::string korean;
  std::vector<qvt::engine::test::StandInWord> words;
  std::int32_t source_chars = 0;
  for (const std::string_view line : qvt::engine::test::StandInLines(text)) {
    if (line.empty() || line[0] != '\t') continue;
    const auto f = fields(line);
    if (f.size() < 5) return -1;
    if (!korean.empty()) korean += ' ';
    const auto surface_chars = static_cast<std::int32_t>(f[1].size() / 2);
    words.push_back({static_cast<std::int32_t>(korean.size()), static_cast<std::int32_t>(f[4].size()), source_chars,
                     surface_chars});
    source_chars += surface_chars;
    korean += f[4];
  }
  return qvt::engine::test::StandInAnswer(korean, words, out, out_size, table, count);
}

#ifndef QVT_STAND_IN_WITHOUT_REGENERATE
STAND_IN_EXPORT int ReHanModerate(char* out, int out_size, PosRecord* table) {
  const std::string text = "RE" + std::to_string(table != nullptr ? table[0].target_offset : -1);
  if (text.size() + 1 > static_cast<std::size_t>(out_size)) return -1;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return 0;
}
#endif
