#pragma once
// Shared by the window-system tests and the second program they start.
#include <cstdint>

#include "platform/event_loop.h"

namespace qvt::platform::testing {

inline constexpr std::uint32_t kQuitInstance = kUserMessage + 90;
inline constexpr std::uint32_t kAskInstance = kUserMessage + 91;  // answers wparam + 100

}  // namespace qvt::platform::testing
