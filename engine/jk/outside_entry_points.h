#pragma once
// The names under which the engine binds the entry points of the parser
// library (libLexcut.so) and the Korean generator (libHanMod.so); their
// types are in engine/exchange/exchange_formats.h.
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/exchange/exchange_formats.h"

namespace qvt::jk {

// Export names in binding order; the indexes below follow them.
inline constexpr std::array<std::string_view, 3> kLexcutExports{"JpnParse", "InitJpnParse", "TerminateJpnParse"};
inline constexpr std::size_t kJpnParse = 0, kInitJpnParse = 1, kTerminateJpnParse = 2;
inline constexpr std::array<std::string_view, 2> kHanModExports{"HanModerate", "ReHanModerate"};
inline constexpr std::size_t kHanModerate = 0, kReHanModerate = 1;

}  // namespace qvt::jk
