#pragma once
// How the Korean converter widens one single byte to a full-width character,
// shared by its word romanisation and its two widening operations. They
// differ in the backslash.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/common/engine_code.h"

namespace qvt::editor {

inline constexpr engine::Code kYenSign = 0x818F;              // "￥", code page 932's backslash
inline constexpr engine::Code kExtensionBackslash = 0xF5ED;  // the engines' full-width backslash

struct WideChar {
  engine::Code code;
  std::size_t consumed;  // 1, or 2 when a voicing mark was merged in
};

// The full-width form of the single byte at text[i]: quotes to primes, "~"
// to "～", the backslash to `backslash`, half-width kana with a following
// voicing mark merged, anything else by code page 932; a byte
// without a full-width form (a control byte) becomes the full-width blank.
WideChar widen_single_byte(std::string_view text, std::size_t i, engine::Code backslash);

inline void put_code(std::string& out, engine::Code c) {
  out.push_back(static_cast<char>(engine::lead_of(c)));
  out.push_back(static_cast<char>(engine::trail_of(c)));
}

}  // namespace qvt::editor
