#pragma once
// SoundPlayer on ALSA's "default" device, playing from a thread of its own.
#include <atomic>
#include <thread>

#include "platform/sound_player.h"

namespace qvt::platform {

class AlsaSoundPlayer final : public SoundPlayer {
 public:
  AlsaSoundPlayer() = default;
  ~AlsaSoundPlayer() override { Stop(); }
  AlsaSoundPlayer(const AlsaSoundPlayer&) = delete;
  AlsaSoundPlayer& operator=(const AlsaSoundPlayer&) = delete;

  PlayResult Play(const PcmFormat& format, std::vector<std::uint8_t> data, int loops, bool wait) override;
  bool Stop() override;
  bool playing() const override { return playing_; }

 private:
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> playing_{false};
};

}  // namespace qvt::platform
