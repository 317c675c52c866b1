#pragma once
// CLookupVoiceDlg, template 148 "音声設定": volume, speed, pitch and voice of
// the look-up program's Korean speech, with a test sentence to hear them.
// The values come from the sliders, which the edits mirror after every
// accepted change; the program's settings change only on OK.
#include <string>

#include "lookup/speech/speech_output.h"
#include "platform/dialog_view.h"
#include "platform/notifier.h"

namespace qvt::lookup {

namespace voice_id {
inline constexpr int kVolumeSlider = 1007;
inline constexpr int kVolumeEdit = 1012;
inline constexpr int kSpeedSlider = 1010;
inline constexpr int kSpeedEdit = 1011;
inline constexpr int kPitchSlider = 1008;
inline constexpr int kPitchEdit = 1013;
inline constexpr int kFemale = 1018;
inline constexpr int kMale = 1044;
inline constexpr int kRead = 1016;
inline constexpr int kDefaults = 1045;
inline constexpr int kTestGroup = 1057;
inline constexpr int kTestEdit = 1015;
}  // namespace voice_id

inline constexpr int kPlaybackTimer = 1;
inline constexpr std::u16string_view kTestSentence = u"이것은 한국어음성의 테스트입니다.";

struct PitchRange {
  int low, high, standard;
};
PitchRange PitchRangeOf(int voice);

// Volume outside 0-65535 -> 65535; speed outside 0-180 -> 128; pitch
// outside the voice's range -> its default.
void ClampSpeechSettings(SpeechSettings& settings);

// The speech the test button uses: synthesis into the speech file, and its
// playing in the background.
class SpeechTester {
 public:
  virtual ~SpeechTester() = default;
  // 0 when the file was made.
  virtual int Synthesize(std::string_view cp949_text, const SpeechSettings& settings) = 0;
  // The playing time in ms, 0 when it could not play.
  virtual int Play() = 0;
  virtual void Stop() = 0;
};

class TimerPort {
 public:
  virtual ~TimerPort() = default;
  virtual void Start(int id, int milliseconds) = 0;
  virtual void Stop(int id) = 0;
};

class CLookupVoiceDlg {
 public:
  // `group` is where the template puts the "テスト" group.
  CLookupVoiceDlg(platform::DialogView& view, platform::Notifier& notifier, SpeechSettings& settings,
                  SpeechTester& tester, TimerPort& timer, platform::Rect group);

  void OnInitDialog();
  bool OnEvent(const platform::DialogEvent& event);
  void OnTimer(int id);
  bool playing() const { return playing_; }

 private:
  SpeechSettings FromControls() const;
  void ShowPitchRange(int voice, int pitch);
  void OnEditLeft(int edit);
  void OnRead();
  void StopPlaying();

  platform::DialogView& view_;
  platform::Notifier& notifier_;
  SpeechSettings& settings_;
  SpeechTester& tester_;
  TimerPort& timer_;
  platform::Rect group_;
  bool playing_ = false;
};

}  // namespace qvt::lookup
