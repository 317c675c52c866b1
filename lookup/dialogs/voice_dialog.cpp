/*
 * Runs the speech settings dialog against an abstract view, notifier, tester and timer.
 * OnInitDialog fills the controls from a clamped copy of the settings and must run before any
 * event. After that the sliders and the two voice buttons are the working state, which
 * FromControls gathers for a test reading or for OK. OnEvent routes typed numbers through a range
 * check before they reach a slider. One flag, playing_, ties the read button's caption, the
 * playback timer and the tester together, and StopPlaying resets all of them.
 */
#include "lookup/dialogs/voice_dialog.h"

#include <charconv>
#include <cstdio>

#include "platform/code_page.h"

namespace qvt::lookup {
namespace {

constexpr std::string_view kReadCaption = "朗読";
constexpr std::string_view kStopCaption = "停止";

// Ties an edit to the slider it mirrors and to the title of its range warning. Both directions of
// the mirroring search this table, so an id that is not in it is simply ignored.
struct EditRule {
  int edit, slider;
  const char* title;
};
constexpr EditRule kEdits[] = {{voice_id::kVolumeEdit, voice_id::kVolumeSlider, "ボリューム"},
                               {voice_id::kSpeedEdit, voice_id::kSpeedSlider, "スピード"},
                               {voice_id::kPitchEdit, voice_id::kPitchSlider, "ピッチ"}};

// The leading decimal number of the edit's first 19 characters.
std::optional<long long> EditNumber(std::string_view text) {
  // The cut comes before the blanks are skipped, so leading blanks use up part of the 19.
  text = text.substr(0, 19);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text with no leading number and numbers too big for long long both give nullopt. Trailing text
  // is accepted: "120abc" yields 120.
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

}  // namespace

// Voice 1 has the low range; every other value gets the high one.
PitchRange PitchRangeOf(int voice) { return voice == 1 ? PitchRange{86, 126, 106} : PitchRange{140, 250, 204}; }

void ClampSpeechSettings(SpeechSettings& s) {
  if (s.volume < 0 || s.volume > 65535) s.volume = 65535;
  if (s.speed < 0 || s.speed > 180) s.speed = 128;
  // The pitch limits depend on the voice, so a pitch valid for one voice can be replaced for the
  // other: 204 with voice 1 becomes 106.
  const PitchRange r = PitchRangeOf(s.voice);
  if (s.pitch < r.low || s.pitch > r.high) s.pitch = r.standard;
}

CLookupVoiceDlg::CLookupVoiceDlg(platform::DialogView& view, platform::Notifier& notifier, SpeechSettings& settings,
                                 SpeechTester& tester, TimerPort& timer, platform::Rect group)
    : view_(view), notifier_(notifier), settings_(settings), tester_(tester), timer_(timer), group_(group) {}

void CLookupVoiceDlg::ShowPitchRange(int voice, int pitch) {
  const PitchRange r = PitchRangeOf(voice);
  // The range goes first so that the new pitch meets the new voice's limits; 204 would not fit a
  // range still at 86-126.
  view_.set_range(voice_id::kPitchSlider, r.low, r.high);
  view_.set_position(voice_id::kPitchSlider, pitch);
  view_.set_text(voice_id::kPitchEdit, std::to_string(pitch));
}

void CLookupVoiceDlg::OnInitDialog() {
  // Clamping works on a copy, so opening the dialog and cancelling leaves the caller's settings as
  // they were.
  SpeechSettings s = settings_;
  view_.set_range(voice_id::kVolumeSlider, 0, 65535);
  view_.set_range(voice_id::kSpeedSlider, 80, 180);
  ClampSpeechSettings(s);
  view_.set_position(voice_id::kVolumeSlider, s.volume);
  view_.set_text(voice_id::kVolumeEdit, std::to_string(s.volume));
  view_.set_position(voice_id::kSpeedSlider, s.speed);
  view_.set_text(voice_id::kSpeedEdit, std::to_string(s.speed));
  ShowPitchRange(s.voice, s.pitch);
  view_.set_check(voice_id::kFemale, s.voice != 1);
  view_.set_check(voice_id::kMale, s.voice == 1);
  view_.set_text(voice_id::kRead, kReadCaption);

  // Places the sample text in proportion to the group. With a height of 70 the edit starts 25
  // below the group's top and is 30 high, and the font height is 30 as well.
  const int h = group_.height();
  view_.place(voice_id::kTestEdit, {group_.left + 10, group_.top + h * 2 / 7 + 5, group_.left + 10 + group_.width() - 100,
                                    group_.top + h * 2 / 7 + 5 + h * 3 / 7});
  view_.set_font(voice_id::kTestEdit, {"KS P Gothic", h * 3 / 7, 400, platform::kHangulCharset});
  view_.set_text(voice_id::kTestEdit, platform::from_utf16(kTestSentence, platform::CodePage::Utf8).bytes);
  view_.enable(voice_id::kTestEdit, false);
}

// The sliders hold the values: the edits only follow them. A speed of 0
// (the program's start) thus becomes the slider's 80.
SpeechSettings CLookupVoiceDlg::FromControls() const {
  SpeechSettings s;
  s.voice = view_.checked(voice_id::kMale) ? 1 : 0;
  s.volume = view_.position(voice_id::kVolumeSlider);
  s.speed = view_.position(voice_id::kSpeedSlider);
  s.pitch = view_.position(voice_id::kPitchSlider);
  return s;
}

// Called for whatever control loses focus or gets Enter; ids outside the table fall through. An
// accepted number moves the slider and is written back in plain form, so " 90abc" becomes "90". A
// rejected one brings a warning and the slider's value back.
void CLookupVoiceDlg::OnEditLeft(int edit) {
  for (const EditRule& rule : kEdits) {
    if (rule.edit != edit) continue;
    int low = 0, high = 65535;
    if (edit == voice_id::kSpeedEdit) low = 80, high = 180;
    if (edit == voice_id::kPitchEdit) {
      // The limits follow the voice button checked now, not the stored settings, which may still
      // name the other voice.
      const PitchRange r = PitchRangeOf(view_.checked(voice_id::kMale) ? 1 : 0);
      low = r.low, high = r.high;
    }
    std::optional<long long> value = EditNumber(view_.text(edit));
    if (!value || *value < low || *value > high) {
      char text[96];
      std::snprintf(text, sizeof text, "%d-%dの範囲で値を設定してください。", low, high);
      notifier_.message_box(rule.title, text, platform::NotifyIcon::Warning);
      view_.set_text(edit, std::to_string(view_.position(rule.slider)));
    } else {
      view_.set_position(rule.slider, static_cast<int>(*value));
      view_.set_text(edit, std::to_string(*value));
    }
  }
}

// Does nothing when idle, so every way out of the dialog can call it. The timer is stopped too, or
// it could later cut short a newer playback.
void CLookupVoiceDlg::StopPlaying() {
  if (!playing_) return;
  timer_.Stop(kPlaybackTimer);
  tester_.Stop();
  playing_ = false;
  view_.set_text(voice_id::kRead, kReadCaption);
}

void CLookupVoiceDlg::OnRead() {
  if (playing_) {
    StopPlaying();
    return;
  }
  const std::string sentence = platform::from_utf16(kTestSentence, platform::CodePage::Cp949).bytes;
  // The test uses the controls' present values, before any OK. If synthesis or playing fails, the
  // method leaves before playing_ and the caption change, so the next click tries again.
  if (tester_.Synthesize(sentence, FromControls()) != 0) return;
  const int duration = tester_.Play();
  if (duration <= 0) return;
  playing_ = true;
  view_.set_text(voice_id::kRead, kStopCaption);
  // The timer marks the end of the sound: when it fires, OnTimer calls StopPlaying, which also
  // keeps it from repeating.
  timer_.Start(kPlaybackTimer, duration);
}

void CLookupVoiceDlg::OnTimer(int id) {
  if (id == kPlaybackTimer) StopPlaying();
}

bool CLookupVoiceDlg::OnEvent(const platform::DialogEvent& event) {
  using Kind = platform::DialogEventKind;
  switch (event.kind) {
    case Kind::PositionChanged:
      for (const EditRule& rule : kEdits)
        if (rule.slider == event.id) view_.set_text(rule.edit, std::to_string(view_.position(rule.slider)));
      return true;
    case Kind::FocusOut:
      OnEditLeft(event.id);
      return true;
    case Kind::Enter:
      OnEditLeft(event.id);
      return true;
    case Kind::Clicked:
      switch (event.id) {
        case voice_id::kFemale:
        case voice_id::kMale: {
          const int voice = event.id == voice_id::kMale ? 1 : 0;
          view_.set_check(voice_id::kFemale, voice == 0);
          view_.set_check(voice_id::kMale, voice == 1);
          int pitch = view_.position(voice_id::kPitchSlider);
          const PitchRange r = PitchRangeOf(voice);
          // The two voices' ranges do not overlap, so a real change of voice sets the standard
          // pitch, such as 204 to 106 for male. Clicking the voice already chosen keeps the pitch.
          if (pitch < r.low || pitch > r.high) pitch = r.standard;
          ShowPitchRange(voice, pitch);
          return true;
        }
        // Changes the controls only. The numbers repeat the fallbacks of ClampSpeechSettings and
        // the standard pitch of voice 0, so they must be changed together.
        case voice_id::kDefaults:
          view_.set_check(voice_id::kFemale, true);
          view_.set_check(voice_id::kMale, false);
          view_.set_position(voice_id::kVolumeSlider, 65535);
          view_.set_text(voice_id::kVolumeEdit, "65535");
          view_.set_position(voice_id::kSpeedSlider, 128);
          view_.set_text(voice_id::kSpeedEdit, "128");
          ShowPitchRange(0, 204);
          return true;
        case voice_id::kRead:
          OnRead();
          return true;
        case platform::kDialogOk:
          StopPlaying();
          // The settings are written before the dialog ends, so they are in place once the caller
          // sees OK.
          settings_ = FromControls();
          view_.end(platform::kDialogOk);
          return true;
        case platform::kDialogCancel:
          StopPlaying();
          view_.end(platform::kDialogCancel);
          return true;
        default:
          return false;
      }
    case Kind::Close:
      StopPlaying();
      view_.end(platform::kDialogCancel);
      return true;
    default:
      return false;
  }
}

}  // namespace qvt::lookup
