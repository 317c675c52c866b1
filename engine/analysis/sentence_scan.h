#pragma once
// The scan both analyses make over a sentence in the engine code: position
// by position from the start, each position that some complete path entry
// reaches is handed to `at(p, reaching, double_byte)`, with the entries
// that end there and whether a double-byte character starts there (the
// only place a dictionary look-up is made); a position no path reaches is
// skipped by the width of its character. And the surfaces of the two
// boundary words, which carry connection class 0.
//
// A step of one analysis object; one thread.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/analysis/analysis_path_table.h"
#include "platform/text_bounds.h"

namespace qvt::engine {

inline constexpr std::string_view kSentenceStartSurface = "(\x95\xb6\x93\xaa)";  // (文頭)
inline constexpr std::string_view kSentenceEndSurface = "(\x95\xb6\x96\x96)";    // (文末)

// False as soon as `at` returns false (a dictionary failed).
template <typename AtPosition>
bool ScanSentence(PathTable& paths, std::string_view text, AtPosition&& at) {
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t p = 0; p < length;) {
    const auto lead = static_cast<unsigned char>(text[static_cast<std::size_t>(p)]);
    const bool double_byte = platform::is_sjis_lead(lead) && p + 1 < length;
    const std::int32_t width = double_byte ? 2 : 1;
    const std::span<const std::int32_t> reaching = paths.CollectPredecessors(p);
    if (!reaching.empty() && !at(p, reaching, double_byte)) return false;
    p += width;
  }
  return true;
}

}  // namespace qvt::engine
