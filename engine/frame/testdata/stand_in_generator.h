#pragma once
// What the engines' stand-in generators share: the lines of their input,
// and the answer of a generator
// under the capacity protocol, from the joined text and its words. The
// table gets one record per word while it has room (record 0 counts them),
// `count` is set to the records needed, and the answer is 555 when the table
// is short and 333 when the text does not fit `out`.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/exchange/pos_record.h"

namespace qvt::engine::test {

// The lines of a generator's input, without their line ends.
inline std::vector<std::string_view> StandInLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

struct StandInWord {
  std::int32_t target, target_length, source, source_length;
};

inline int StandInAnswer(const std::string& text, const std::vector<StandInWord>& words, char* out, int out_size,
                         PosRecord* table, std::int32_t* count) {
  int result = 0;
  if (table != nullptr && count != nullptr) {
    const std::int32_t capacity = *count;
    if (capacity > 0) std::memset(table, 0, static_cast<std::size_t>(capacity) * sizeof(PosRecord));
    std::int32_t written = 0;
    for (const StandInWord& w : words) {
      if (written + 1 >= capacity) break;
      PosRecord& r = table[++written];
      r.target_offset = w.target;
      r.target_length = w.target_length;
      r.source_offset = w.source;
      r.source_length = w.source_length;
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
  if (out_size > 0) out[0] = '\0';
  if (text.size() + 1 > static_cast<std::size_t>(out_size < 0 ? 0 : out_size)) return result == 555 ? 555 : 333;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return result;
}

}  // namespace qvt::engine::test
