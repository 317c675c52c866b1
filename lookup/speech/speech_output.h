#pragma once
// The look-up program's speech: Korean text synthesised into a WAVE file
// (16000 Hz, 16-bit mono PCM after a 44-byte header) and that file played.
// The file is the process's own, in the user's cache folder, so two windows
// never write each other's.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/pages/pane_actions.h"
#include "lookup/speech/speakwell_api.h"
#include "platform/notifier.h"
#include "platform/sound_player.h"

namespace qvt::lookup {

inline constexpr std::size_t kWaveHeaderSize = 44;
inline constexpr std::string_view kSpeechTitle = "韓日・日韓辞書";

// The four speech settings of the program: 0 until the speech settings
// dialog is confirmed, never stored.
struct SpeechSettings {
  int voice = 0;
  int volume = 0;
  int speed = 0;
  int pitch = 0;
};

// The 44-byte header for `data_size` bytes of 16000 Hz mono 16-bit samples.
std::vector<std::uint8_t> SpeechWaveHeader(std::uint32_t data_size);
// "\vol=%d\\spd=%d\\pit=%d\"
std::string SpeechAttributeText(int volume, int speed, int pitch);

// $XDG_CACHE_HOME/qvt/lexora/speech-<pid>.wav (the folder made when missing).
std::string SpeechFilePath();

// Writes the file; 0, or -1 when it could not be made or synthesis failed
// (the file then still has correct sizes but is not to be played).
int SynthesizeToWave(SpeakwellApi& api, platform::Notifier& notifier, std::string_view cp949_text,
                     const std::string& path, const SpeechSettings& settings);

// A WAVE file read for playing.
struct WaveSound {
  platform::PcmFormat format;
  std::vector<std::uint8_t> data;
  int duration_ms = 0;  // for all loops
};
// Nothing when the file cannot be opened or its header does not fit it: a
// byte rate of 0, or a data size beyond the file's end.
std::optional<WaveSound> ReadWaveFile(const std::string& path, int loops);

// Playing the speech file through a sound player, with the program's
// messages. One per program.
class SpeechPlayer {
 public:
  SpeechPlayer(platform::SoundPlayer& player, platform::Notifier& notifier, std::string path)
      : player_(player), notifier_(notifier), path_(std::move(path)) {}

  // Reads the file; its playing time in ms, 0 (after the message) when it
  // cannot be read.
  int PlayWaveFile(int loops, std::optional<WaveSound>& sound);
  // Plays the file in the background (or to its end with `wait`); the
  // playing time in ms, 0 on failure.
  int SpeakText(int loops, bool wait = false);
  void StopWave();
  const std::string& path() const { return path_; }

 private:
  platform::SoundPlayer& player_;
  platform::Notifier& notifier_;
  std::string path_;
};

// The speaker links of the panes: synthesis with the current settings,
// then the file played to its end.
class LookupSpeech final : public SpeechPort {
 public:
  LookupSpeech(SpeakwellApi& api, platform::Notifier& notifier, SpeechPlayer& player, SpeechSettings& settings,
               bool loaded)
      : api_(api), notifier_(notifier), player_(player), settings_(settings), loaded_(loaded) {}
  bool loaded() const override { return loaded_; }
  bool Speak(std::string_view cp949_text) override;

 private:
  SpeakwellApi& api_;
  platform::Notifier& notifier_;
  SpeechPlayer& player_;
  SpeechSettings& settings_;
  bool loaded_;
};

}  // namespace qvt::lookup
