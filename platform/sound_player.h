#pragma once
// Playing PCM sound: the wave-output device of the programs. Play starts
// the sound in the background (or waits for its end); Stop cuts it short.
// FakeSoundPlayer records what it was asked; the ALSA player is in
// platform/alsa/. For the user-interface thread.
#include <cstdint>
#include <string>
#include <vector>

namespace qvt::platform {

struct PcmFormat {
  int channels = 1;
  int sample_rate = 16000;
  int bits = 16;
  bool operator==(const PcmFormat&) const = default;
};

enum class PlayResult { Ok, OpenFailed, WriteFailed };

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays `data` `loops` times; with `wait`, returns when it has played.
  virtual PlayResult Play(const PcmFormat& format, std::vector<std::uint8_t> data, int loops, bool wait) = 0;
  // False when the device would not stop.
  virtual bool Stop() = 0;
  virtual bool playing() const = 0;
};

class FakeSoundPlayer final : public SoundPlayer {
 public:
  struct PlayCall {
    PcmFormat format;
    std::size_t bytes = 0;
    int loops = 0;
    bool wait = false;
  };
  PlayResult Play(const PcmFormat& format, std::vector<std::uint8_t> data, int loops, bool wait) override {
    plays.push_back({format, data.size(), loops, wait});
    playing_ = result == PlayResult::Ok && !wait;
    return result;
  }
  bool Stop() override {
    ++stops;
    playing_ = false;
    return true;
  }
  bool playing() const override { return playing_; }

  PlayResult result = PlayResult::Ok;
  std::vector<PlayCall> plays;
  int stops = 0;

 private:
  bool playing_ = false;
};

}  // namespace qvt::platform
