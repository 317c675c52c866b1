#pragma once
// Shared by the window-system tests and the second program they start.
#include <glib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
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

// GLib and GTK answer a misuse (a call on a destroyed widget, a handler
// taken from a freed object) with a "critical" message and carry on. Here
// each one fails the test that was running, and the programs this one
// starts stop at their first (their exit code says so). Call once, first
// thing in main: GLib reads G_DEBUG when it loads, so the setting reaches
// only the programs started later.
inline void FailOnCriticals() {
  g_log_set_writer_func(
      [](GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
        if ((level & G_LOG_LEVEL_CRITICAL) != 0) {
          gchar* text = g_log_writer_format_fields(level, fields, count, FALSE);
          ADD_FAILURE() << text;
          g_free(text);
        }
        return g_log_writer_default(level, fields, count, data);
      },
      nullptr, nullptr);
  const char* debug = std::getenv("G_DEBUG");
  const std::string flags = debug != nullptr && *debug != '\0' ? std::string(debug) + ",fatal-criticals" : "fatal-criticals";
  ::setenv("G_DEBUG", flags.c_str(), 1);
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
