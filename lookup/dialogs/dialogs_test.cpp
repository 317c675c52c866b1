// The look-up program's three settings dialogs on a fake view.
#include <gtest/gtest.h>

#include "lookup/dialogs/font_dialog.h"
#include "lookup/dialogs/input_dialog.h"
#include "lookup/dialogs/voice_dialog.h"
#include "platform/fake_dialog_view.h"

namespace qvt::lookup {
namespace {

using platform::DialogEventKind;
using platform::FakeDialogView;

// Hands the dialog a face list picked by the test, so the result does not depend on installed
// fonts.
struct FakeFaces final : FontFacePort {
  std::vector<FontFace> faces;
  std::vector<FontFace> Faces() const override { return faces; }
};

// Acts out a user's choice. The selection is set before the event is sent, so a handler that reads
// the view finds the new index.
void Choose(FakeDialogView& view, int id, int index, auto& dialog) {
  view.set_selection(id, index);
  dialog.OnEvent({DialogEventKind::SelectionChanged, id, 0, false});
}

TEST(FontDialog, ColoursFacesSizesAndTheRecordsItReturns) {
  FakeFaces faces;
  // Both Face is present under charsets 128 and 129 and so belongs in both lists. The names
  // starting with @, ＧＢ and ＫＳ and the entry whose flag is false must appear in neither.
  faces.faces = {{"IPAGothic", 128, 1, true},  {"NanumGothic", 129, 2, true}, {"Both Face", 128, 2, true},
                 {"Both Face", 129, 2, true},  {"@IPAGothic", 128, 1, true}, {"ＧＢ Song", 128, 1, true},
                 {"ＫＳ 韓国明朝", 129, 1, true}, {"Bitmap", 128, 1, false}};
  FontDialogValues values;
  // The non-zero values after the height are there to show which fields survive OK: the record
  // that comes back has them at 0 and the weight at 400, while the charset and the face stay.
  values.japanese = {-21, 5, 6, 7, 700, 1, 1, 1, 128, 3, 2, 1, 1, "IPA"};
  values.korean = {-21, 0, 0, 0, 400, 0, 0, 0, 129, 0, 0, 0, 2, "Nanum"};
  // Red is the low byte, so this is red 1, green 2, blue 3. With no match among the sixteen
  // colours, the selection falls on the seventeenth entry, index 16.
  values.japanese_color = 0x030201;  // (1, 2, 3): none of the sixteen
  values.korean_color = 0xFF0000;    // blue
  values.size = 16;
  FakeDialogView view;
  const std::uint32_t window_text = 0x112233;
  CLookupFontDlg dialog(view, faces, window_text, 96, values);
  dialog.OnInitDialog();

  EXPECT_EQ(view.control(font_id::kJapaneseFaces).items, (std::vector<std::string>{"Both Face", "IPAGothic"}));
  EXPECT_EQ(view.control(font_id::kKoreanFaces).items, (std::vector<std::string>{"Both Face", "NanumGothic"}));
  // The saved name is only the beginning of IPAGothic, so a prefix is enough to select an entry.
  EXPECT_EQ(view.selection(font_id::kJapaneseFaces), 1) << "the first entry that begins with the name";
  EXPECT_EQ(view.item_count(font_id::kJapaneseColor), 17);
  EXPECT_EQ(view.selection(font_id::kJapaneseColor), 16) << "自動";
  EXPECT_EQ(view.selection(font_id::kKoreanColor), 12) << "青";
  EXPECT_EQ(view.item_text(font_id::kSizes, view.selection(font_id::kSizes)), "16");

  Choose(view, font_id::kJapaneseColor, 16, dialog);
  Choose(view, font_id::kSizes, 2, dialog);  // 10 points
  Choose(view, font_id::kKoreanFaces, 0, dialog);
  dialog.OnEvent({DialogEventKind::Clicked, platform::kDialogOk, 0, false});
  EXPECT_EQ(view.ended(), platform::kDialogOk);
  // The automatic entry has no colour of its own and yields the window text colour given to the
  // constructor.
  EXPECT_EQ(values.japanese_color, window_text);
  EXPECT_EQ(values.japanese_color_name, "自動");
  EXPECT_EQ(values.size, 10);
  // Ten points at 96 dots per inch are 10 * 96 / 72 = 13.33, stored as -13. The face is still the
  // saved "IPA", not the full name of the selected entry, because no Japanese face was chosen.
  EXPECT_EQ(values.japanese, (LogFont{-13, 0, 0, 0, 400, 0, 0, 0, 128, 0, 0, 0, 1, "IPA"}));
  EXPECT_EQ(values.korean, (LogFont{-13, 0, 0, 0, 400, 0, 0, 0, 129, 0, 0, 0, 2, "Both Face"}));
  // 11 * 96 / 72 is 14.67, so -14 shows that the fraction is dropped, not rounded.
  EXPECT_EQ(FontDialogHeight(11, 96), -14);
  EXPECT_EQ(ColorOfIndex(9, 0), 0x0000FFu) << "赤";
  EXPECT_EQ(ColorNameOf(0x0000FF), "赤");
  // A name that is not in the list gives the index of the automatic entry.
  EXPECT_EQ(FindComboItem(view, font_id::kJapaneseColor, "金色"), 16);

  platform::RecordingCanvas canvas;
  dialog.DrawSample(font_id::kKoreanSample, canvas, {200, 40});
  bool drew_korean = false;
  // Each text operation overwrites the flag, so it is the last text drawn that has to be the
  // sample.
  for (const auto& op : canvas.ops())
    if (op.kind == platform::RecordingCanvas::Op::Kind::Text) drew_korean = op.text == "\xB9\xAE\xC0\xDA" "Sample";
  EXPECT_TRUE(drew_korean);
}

// The face list is empty here, so the saved name matches no entry and must still survive.
TEST(FontDialog, CancelLeavesTheValues) {
  FakeFaces faces;
  FontDialogValues values;
  values.japanese.face = "x";
  FakeDialogView view;
  CLookupFontDlg dialog(view, faces, 0, 96, values);
  dialog.OnInitDialog();
  dialog.OnEvent({DialogEventKind::Clicked, platform::kDialogCancel, 0, false});
  EXPECT_EQ(view.ended(), platform::kDialogCancel);
  EXPECT_EQ(values.japanese.face, "x");
}

// Answers for Korean (0x0412) only; for another language it returns 0 and leaves the name
// untouched, so the Japanese list gets no text service entry.
struct FakeServices final : TextServicePort {
  int count = 0;
  std::u16string name;
  int GetTsfName(int language, std::u16string& out) override {
    if (language != 0x0412) return 0;
    out = name;
    return count;
  }
};

struct InputTest : ::testing::Test {
  platform::FakeInputMethod ime;
  platform::MemorySettingsRegistry settings;
  FakeServices services;
  InputDialogValues values{"KORIME.IME", "Korean IME", "JPIME.IME", "Japanese IME"};
  FakeDialogView view;
  std::unique_ptr<CLookupInputDlg> dialog;
  // The dialog is built late because filling its lists reads the input methods, settings and
  // services, which a test has to set up first.
  void Open() {
    dialog = std::make_unique<CLookupInputDlg>(view, ime, settings, services, values);
    dialog->OnInitDialog();
  }
};

TEST_F(InputTest, ListsOfferEachLanguagesInputMethodsAndTextServices) {
  // The low word is the language: 0x0411 Japanese, 0x0412 Korean. The entry without a file name
  // and the Korean input method registered under Japanese are expected in neither list.
  ime.install(0x04090409, "");
  ime.install(0xE0010411, "JPIME.IME", "Japanese IME");
  ime.install(0xE0020411, "KORJ.IME", "Korean Input for Japanese");
  ime.install(0xE0030412, "korime.ime", "Korean IME");
  ime.install(0xE0040412, "OTHER.IME", "Korean IME");
  settings.set(kPreloadKey, "1", platform::SettingValue::of_sz("00000412"));
  services.count = 2;
  services.name = u"한국어 입력";
  Open();
  EXPECT_EQ(view.control(input_id::kJapanese).items, (std::vector<std::string>{"Japanese IME"}));
  // Two input methods with the same description both stay listed. The services share one entry,
  // and the count of 2 is what adds " etc." to its name.
  EXPECT_EQ(view.control(input_id::kKorean).items,
            (std::vector<std::string>{"Korean IME", "Korean IME", "TSF:한국어 입력 etc."}));
  EXPECT_EQ(view.selection(input_id::kKorean), 0);
  EXPECT_EQ(view.selection(input_id::kJapanese), 0);

  // Moving away and back checks that the last choice alone decides what OK stores.
  Choose(view, input_id::kKorean, 2, *dialog);
  Choose(view, input_id::kKorean, 1, *dialog);
  Choose(view, input_id::kKorean, 2, *dialog);
  dialog->OnEvent({DialogEventKind::Clicked, platform::kDialogOk, 0, false});
  // A text service has no input method file, so a fixed marker is stored in its place, while the
  // description keeps the text shown.
  EXPECT_EQ(values.korean_selection, "KS:Text Services Framework");
  EXPECT_EQ(values.korean_description, "TSF:한국어 입력 etc.");
  EXPECT_EQ(dialog->FindImeFile("Korean IME"), "korime.ime") << "the first of two with that description";
}

TEST_F(InputTest, CancelAndEmptyLists) {
  ime.install(0xE0010411, "JPIME.IME", "Japanese IME");
  ime.install(0xE0030412, "KOR2.IME", "Other Korean");
  Open();
  // The copy is taken after opening, so the comparison covers just the choices and the cancel.
  const InputDialogValues before = values;
  Choose(view, input_id::kKorean, 0, *dialog);
  Choose(view, input_id::kJapanese, 0, *dialog);
  dialog->OnEvent({DialogEventKind::Clicked, platform::kDialogCancel, 0, false});
  EXPECT_EQ(view.ended(), platform::kDialogCancel);
  EXPECT_EQ(values, before);
  EXPECT_TRUE(settings.key_exists(kPreloadKey)) << "the key is made when missing";

  // With no input methods both lists are empty and nothing can be selected; OK must then keep the
  // saved values instead of blanking them.
  platform::FakeInputMethod none;
  FakeDialogView empty;
  CLookupInputDlg bare(empty, none, settings, services, values);
  bare.OnInitDialog();
  EXPECT_EQ(empty.item_count(input_id::kKorean), 0);
  bare.OnEvent({DialogEventKind::Clicked, platform::kDialogOk, 0, false});
  EXPECT_EQ(values, before);
}

// Counts the calls and keeps the settings last passed in. Play returns 2500, the duration the
// dialog is expected to hand to its timer.
struct FakeTester final : SpeechTester {
  int synthesized = 0, played = 0, stopped = 0;
  SpeechSettings last;
  int Synthesize(std::string_view, const SpeechSettings& s) override {
    ++synthesized;
    last = s;
    return 0;
  }
  int Play() override {
    ++played;
    return 2500;
  }
  void Stop() override { ++stopped; }
};

// Records requests without ever firing; a test calls OnTimer itself to let the time run out.
struct FakeTimer final : TimerPort {
  std::vector<std::pair<int, int>> started;
  int stops = 0;
  void Start(int id, int ms) override { started.emplace_back(id, ms); }
  void Stop(int) override { ++stops; }
};

struct VoiceTest : ::testing::Test {
  FakeDialogView view;
  platform::RecordingNotifier notifier;
  SpeechSettings settings;  // 0, 0, 0, 0 as at the program's start
  FakeTester tester;
  FakeTimer timer;
  // Declared last because it is constructed from the members above, which must already exist.
  CLookupVoiceDlg dialog{view, notifier, settings, tester, timer, {10, 200, 310, 270}};
  void SetUp() override { dialog.OnInitDialog(); }
  void Click(int id) { dialog.OnEvent({DialogEventKind::Clicked, id, 0, false}); }
};

TEST_F(VoiceTest, TheFirstOpeningShowsTheClampedValues) {
  EXPECT_EQ(view.text(voice_id::kVolumeEdit), "0");
  EXPECT_EQ(view.text(voice_id::kSpeedEdit), "0");
  // The edit shows the stored 0, but the slider cannot go below its range of 80 to 180 and stands
  // at 80.
  EXPECT_EQ(view.position(voice_id::kSpeedSlider), 80);
  EXPECT_EQ(view.text(voice_id::kPitchEdit), "204");
  EXPECT_TRUE(view.checked(voice_id::kFemale));
  // Compared with the rectangle given to the dialog, the edit starts 10 further right and 25
  // lower, and ends 90 and 15 short of the far edges.
  EXPECT_EQ(view.control(voice_id::kTestEdit).rect, (platform::Rect{20, 225, 220, 255}));
  EXPECT_EQ(view.control(voice_id::kTestEdit).font.face, "KS P Gothic");
  EXPECT_EQ(view.text(voice_id::kTestEdit), "이것은 한국어음성의 테스트입니다.");
}

// OK without a change stores 80, the slider's position, and not the 0 in the edit. Voice 0 is the
// female one, whose default pitch of 204 replaces the stored 0.
TEST_F(VoiceTest, first_open_speed_is_taken_from_slider) {
  Click(platform::kDialogOk);
  EXPECT_EQ(view.ended(), platform::kDialogOk);
  EXPECT_EQ(settings.speed, 80);
  EXPECT_EQ(settings.volume, 0);
  EXPECT_EQ(settings.pitch, 204);
  EXPECT_EQ(settings.voice, 0);
}

TEST_F(VoiceTest, VoicesReRangeThePitch) {
  Click(voice_id::kMale);
  // Each voice has its own pitch range and default: 204 for female, 106 for male with a lower end
  // of 86. Switching voices sets the new default.
  EXPECT_EQ(view.text(voice_id::kPitchEdit), "106");
  EXPECT_EQ(view.control(voice_id::kPitchSlider).low, 86);
  Click(voice_id::kFemale);
  EXPECT_EQ(view.text(voice_id::kPitchEdit), "204");
  Click(voice_id::kDefaults);
  EXPECT_EQ(view.text(voice_id::kVolumeEdit), "65535");
  EXPECT_EQ(view.position(voice_id::kSpeedSlider), 128);
}

TEST_F(VoiceTest, AValueOutOfRangeWarnsAndTheSliderValueReturns) {
  // The text is written straight into the control, so nothing is checked until the focus leaves
  // it.
  view.control(voice_id::kSpeedEdit).text = "200";
  dialog.OnEvent({DialogEventKind::FocusOut, voice_id::kSpeedEdit, 0, false});
  ASSERT_EQ(notifier.events().size(), 1u);
  EXPECT_EQ(notifier.events()[0].text, "80-180の範囲で値を設定してください。");
  EXPECT_EQ(notifier.events()[0].title, "スピード");
  // The slider was never moved by the rejected 200, so it still holds the value to put back.
  EXPECT_EQ(view.text(voice_id::kSpeedEdit), "80");
  view.control(voice_id::kPitchEdit).text = "300";
  dialog.OnEvent({DialogEventKind::FocusOut, voice_id::kPitchEdit, 0, false});
  EXPECT_EQ(notifier.events().back().text, "140-250の範囲で値を設定してください。");
  view.control(voice_id::kVolumeEdit).text = "1000";
  dialog.OnEvent({DialogEventKind::FocusOut, voice_id::kVolumeEdit, 0, false});
  // A value within range takes the other path: the slider follows the edit.
  EXPECT_EQ(view.position(voice_id::kVolumeSlider), 1000);
}

TEST_F(VoiceTest, ReadTwiceStopsAndTheTimerStopsToo) {
  Click(voice_id::kRead);
  EXPECT_TRUE(dialog.playing());
  EXPECT_EQ(view.text(voice_id::kRead), "停止");
  // Timer 1 is started with the duration that Play returned.
  EXPECT_EQ(timer.started, (std::vector<std::pair<int, int>>{{1, 2500}}));
  // The test reading uses the slider's speed, though the stored settings still hold 0 until OK.
  EXPECT_EQ(tester.last.speed, 80);
  Click(voice_id::kRead);
  EXPECT_FALSE(dialog.playing());
  EXPECT_EQ(view.text(voice_id::kRead), "朗読");
  EXPECT_EQ(tester.stopped, 1);

  Click(voice_id::kRead);
  // When the time runs out the dialog takes the same way back as a second click: the caption
  // returns and the tester is stopped.
  dialog.OnTimer(1);
  EXPECT_EQ(view.text(voice_id::kRead), "朗読");
  EXPECT_EQ(tester.stopped, 2);
  Click(voice_id::kRead);
  // Closing during playback must stop the sound as well, and it ends the dialog as a cancel.
  dialog.OnEvent({DialogEventKind::Close, platform::DialogView::kNone, 0, false});
  EXPECT_EQ(tester.stopped, 3);
  EXPECT_EQ(view.ended(), platform::kDialogCancel);
  EXPECT_EQ(settings.speed, 0) << "cancel changes nothing";
}

TEST(VoiceClamp, OutOfRangeValuesTakeTheirDefaults) {
  // Voice 1 is male, so the pitch of 204, valid for the female voice, is out of range here and
  // becomes 106. Volume 70000 and speed 200 also exceed their upper ends and take the defaults
  // 65535 and 128; the speed is not cut to the nearest limit of 180.
  SpeechSettings s{1, 70000, 200, 204};
  ClampSpeechSettings(s);
  EXPECT_EQ(s.volume, 65535);
  EXPECT_EQ(s.speed, 128);
  EXPECT_EQ(s.pitch, 106);
}

}  // namespace
}  // namespace qvt::lookup
