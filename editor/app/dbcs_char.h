#pragma once
// Small helpers for classifying one character of double-byte text, given as
// a view of its one or two bytes.
#include <string_view>

namespace qvt::editor {

constexpr bool in_range(long v, long lo, long hi) { return v >= lo && v <= hi; }

// The two bytes of a double-byte character as one number, lead byte high.
constexpr unsigned dbcs_code(std::string_view ch) {
  return static_cast<unsigned>(static_cast<unsigned char>(ch[0])) << 8 | static_cast<unsigned char>(ch[1]);
}

}  // namespace qvt::editor
