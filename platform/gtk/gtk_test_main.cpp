// The window-system tests need a display (CTest gives them one through
// xvfb-run). Without one they are skipped, except on CI (CI=true), where a
// missing display is a failure. The binary is also the "second program" of
// the instance tests: with --frame-instance TITLE it runs one frame window
// until it is sent kQuitInstance. The window takes its title once its loop
// runs, so a test that finds the title listed can send to it at once.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "platform/gtk/frame_window.h"
#include "platform/gtk/gtk_test_support.h"
#include "platform/testing/scratch_home.h"

namespace {

int run_frame_instance(const char* title) {
  qvt::platform::GtkEventLoop loop;
  std::string error;
  auto directory = qvt::platform::WindowDirectory::open(loop, error);
  if (!directory) {
    std::cerr << error << "\n";
    return 2;
  }
  qvt::platform::FrameWindow frame(
      loop, *directory,
      [&](const qvt::platform::Message& m) -> std::int64_t {
        if (m.message == qvt::platform::testing::kQuitInstance) loop.quit();
        if (m.message == qvt::platform::testing::kAskInstance) return m.wparam + 100;
        return 0;
      },
      "");
  if (!frame.registered()) return 3;
  frame.show();
  struct Titling {
    qvt::platform::FrameWindow& frame;
    const char* title;
  } titling{frame, title};
  g_idle_add(
      [](gpointer data) {
        auto* t = static_cast<Titling*>(data);
        t->frame.set_title(t->title);
        return G_SOURCE_REMOVE;
      },
      &titling);
  loop.run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--frame-instance") == 0) {
    if (!gtk_init_check(nullptr, nullptr)) return 4;
    return run_frame_instance(argv[2]);
  }
  qvt::platform::testing::FailOnCriticals();
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display.
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  // Settings, runtime files and caches go to a folder of this run.
  qvt::platform::testing::ScratchHome home;
  if (!gtk_init_check(nullptr, nullptr)) return qvt::platform::testing::NoDisplayExitCode("window-system tests");
  return RUN_ALL_TESTS();
}
