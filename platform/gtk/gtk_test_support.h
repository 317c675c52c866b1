#pragma once
// Shared by the window-system tests and the second program they start.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/event_loop.h"

namespace qvt::platform::testing {

inline constexpr std::uint32_t kQuitInstance = kUserMessage + 90;
inline constexpr std::uint32_t kAskInstance = kUserMessage + 91;  // answers wparam + 100

// The exit code of a window-system test program that found no display: 77,
// which CTest reports as skipped, except on CI (CI=true), where a missing
// display is a failure. `tests` names what could not run.
inline int NoDisplayExitCode(const char* tests) {
  const char* ci = std::getenv("CI");
  if (ci != nullptr && std::strcmp(ci, "true") == 0) {
    std::cerr << "no display: the " << tests << " cannot run\n";
    return 1;
  }
  std::cerr << "no display: " << tests << " skipped\n";
  return 77;
}

}  // namespace qvt::platform::testing
