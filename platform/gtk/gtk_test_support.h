#pragma once
// Shared by the window-system tests and the second program they start.
#include <glib.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <thread>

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

// Runs the default main context until `done()`, or false when `limit`
// passes first. Between events it sleeps a little rather than spin, so
// that on a busy machine the programs a test waits for keep the processor.
inline bool SpinUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    if (!g_main_context_iteration(nullptr, FALSE)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Runs the default main context for `time`.
inline void SpinFor(std::chrono::milliseconds time) {
  SpinUntil([] { return false; }, time);
}

}  // namespace qvt::platform::testing
