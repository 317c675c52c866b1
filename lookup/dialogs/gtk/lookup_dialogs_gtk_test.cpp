// The three settings dialogs on a virtual display (CTest runs it under
// xvfb-run): their controls, the font samples and the Korean test sentence.
// Screenshots go to the build folder. Without a display the test is
// skipped, except on CI.
#include "lookup/dialogs/gtk/lookup_dialogs_gtk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/gtk/gtk_test_support.h"
#include "platform/testing/scratch_home.h"

namespace qvt::lookup {
namespace {

// Polls the main loop without blocking, so the deadline holds even when no events arrive, while
// pending layout and drawing get done.
void Spin(int milliseconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < until) g_main_context_iteration(nullptr, FALSE);
}

// A failed ASSERT leaves only this helper; the calling test carries on.
void Screenshot(platform::GtkModalDialog& dialog, const std::string& name) {
  // Gives the window time to be mapped and painted before its pixels are read.
  Spin(400);
  GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(dialog.window()));
  ASSERT_NE(window, nullptr);
  GdkPixbuf* shot =
      gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window), gdk_window_get_height(window));
  ASSERT_NE(shot, nullptr);
  gdk_pixbuf_save(shot, (std::string(QVT_BINARY_DIR) + "/" + name).c_str(), "png", nullptr, nullptr);
  // The pixbuf from gdk_pixbuf_get_from_window belongs to the caller.
  g_object_unref(shot);
}

// Returns fixed results and produces no sound or file, so the speech dialog can be tested without
// an engine.
struct NoSpeech final : SpeechTester {
  int Synthesize(std::string_view, const SpeechSettings&) override { return -1; }
  int Play() override { return 0; }
  void Stop() override {}
};

struct DialogsTest : ::testing::Test {
  platform::FakeInputMethod ime;
  platform::MemorySettingsRegistry registry;
  platform::RecordingNotifier notifier;
  SpeechSettings speech;
  NoSpeech tester;
  // Declared last because it keeps references to the members above. No parent is set, so the
  // dialogs run with a null one.
  GtkLookupDialogs dialogs{{ime, registry, notifier, speech, tester}};
};

// Needs at least one scalable Japanese and one Korean face installed. The checks sit in the hook
// because FontDialog does not return until the dialog has ended.
TEST_F(DialogsTest, FontDialogListsBothLanguagesFacesAndDrawsItsSamples) {
  LookupSettings settings;
  settings.japanese_face = "IPAGothic";
  settings.korean_face = "NanumGothic";
  dialogs.on_open([](platform::GtkModalDialog& d) {
    EXPECT_GT(d.view().item_count(font_id::kJapaneseFaces), 0);
    EXPECT_GT(d.view().item_count(font_id::kKoreanFaces), 0);
    EXPECT_EQ(d.view().item_count(font_id::kSizes), 16);
    EXPECT_EQ(d.view().item_count(font_id::kKoreanColor), 17);
    Screenshot(d, "lexora_font_dialog.png");
    // Index 2 is 10 points. Had this counted as a user's choice, the size would come back as 100
    // instead of 160.
    d.view().set_selection(font_id::kSizes, 2);
    gtk_button_clicked(GTK_BUTTON(d.view().inner(platform::kDialogOk)));
  });
  EXPECT_TRUE(dialogs.FontDialog(settings));
  EXPECT_EQ(settings.size_tenths, 160) << "a selection made by the program is no choice of the user";
}

// The low words 0x0411 and 0x0412 of the layout ids sort the two entries into the Japanese and
// Korean lists. The registry starts without preload entries, so no text services are added.
TEST_F(DialogsTest, InputDialogShowsTheLayoutsOfEachLanguage) {
  ime.install(0xE0010411, "JPIME.IME", "Japanese IME");
  ime.install(0xE0030412, "KORIME.IME", "Korean IME");
  LookupSettings settings;
  dialogs.on_open([](platform::GtkModalDialog& d) {
    EXPECT_EQ(d.view().item_text(input_id::kJapanese, 0), "Japanese IME");
    EXPECT_EQ(d.view().item_text(input_id::kKorean, 0), "Korean IME");
    Screenshot(d, "lexora_input_dialog.png");
    // Changing the GTK widget itself acts as a user's choice and reaches OnChoice, unlike the
    // view's set_selection in the font test.
    gtk_combo_box_set_active(GTK_COMBO_BOX(d.view().inner(input_id::kKorean)), 0);
    gtk_button_clicked(GTK_BUTTON(d.view().inner(platform::kDialogOk)));
  });
  EXPECT_TRUE(dialogs.InputDialog(settings));
  EXPECT_EQ(settings.korean_ime, "KORIME.IME");
  EXPECT_EQ(settings.korean_ime_desc, "Korean IME");
}

TEST_F(DialogsTest, SpeechDialogShowsTheTestSentenceAndStoresTheSliders) {
  dialogs.on_open([](platform::GtkModalDialog& d) {
    EXPECT_EQ(d.view().text(voice_id::kTestEdit), "이것은 한국어음성의 테스트입니다.");
    EXPECT_EQ(d.view().position(voice_id::kSpeedSlider), 80);
    EXPECT_EQ(d.view().text(voice_id::kPitchEdit), "204");
    Screenshot(d, "lexora_speech_dialog.png");
    // Choosing the male voice moves the pitch from 204 to 106, and OK then stores it together with
    // voice 1.
    gtk_button_clicked(GTK_BUTTON(d.view().inner(voice_id::kMale)));
    EXPECT_EQ(d.view().text(voice_id::kPitchEdit), "106");
    gtk_button_clicked(GTK_BUTTON(d.view().inner(platform::kDialogOk)));
  });
  dialogs.SpeechDialog();
  EXPECT_EQ(speech.voice, 1);
  EXPECT_EQ(speech.speed, 80);
  EXPECT_EQ(speech.pitch, 106);
}

}  // namespace
}  // namespace qvt::lookup

int main(int argc, char** argv) {
  qvt::platform::testing::FailOnCriticals();
  testing::InitGoogleTest(&argc, argv);
  // Lists the tests before GTK starts, so listing them needs no display. The flag is only valid
  // after InitGoogleTest has parsed the arguments.
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  qvt::platform::testing::ScratchHome home;
  // gtk_init_check reports a missing display, where gtk_init would end the process.
  if (!gtk_init_check(nullptr, nullptr)) return qvt::platform::testing::NoDisplayExitCode("dialog test");
  return RUN_ALL_TESTS();
}
