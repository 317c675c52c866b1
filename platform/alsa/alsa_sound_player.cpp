/*
 * Plays PCM on ALSA's default device from a worker thread, one sound at a time. Play first stops
 * and joins the previous thread, and the new one owns the device handle and the samples until it
 * closes the device. stop_ carries the request to end, and playing_ tells whether a sound is
 * running.
 */
#include "platform/alsa/alsa_sound_player.h"

#include <alsa/asoundlib.h>

namespace qvt::platform {

PlayResult AlsaSoundPlayer::Play(const PcmFormat& format, std::vector<std::uint8_t> data, int loops, bool wait) {
  Stop();
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return PlayResult::OpenFailed;
  const snd_pcm_format_t sample = format.bits == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
  if (format.channels <= 0 || format.sample_rate <= 0 ||
      snd_pcm_set_params(pcm, sample, SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(format.channels),
                         static_cast<unsigned>(format.sample_rate), 1, 200000) < 0) {
    snd_pcm_close(pcm);
    return PlayResult::WriteFailed;
  }
  const std::size_t frame = static_cast<std::size_t>(format.channels * format.bits / 8);
  // Stop() above has just set this; left set, the new thread would end before writing anything.
  stop_ = false;
  playing_ = true;
  thread_ = std::thread([this, pcm, frame, loops, data = std::move(data)] {
    for (int loop = 0; loop < std::max(loops, 1) && !stop_; ++loop) {
      std::size_t at = 0;
      // Writes whole frames only: with 4-byte frames, 10 bytes play as two frames.
      while (at + frame <= data.size() && !stop_) {
        snd_pcm_sframes_t n = snd_pcm_writei(pcm, data.data() + at, (data.size() - at) / frame);
        // A successful recovery returns 0, so `at` stays put and the same frames are written
        // again.
        if (n < 0) n = snd_pcm_recover(pcm, static_cast<int>(n), 1);
        if (n < 0) break;
        at += static_cast<std::size_t>(n) * frame;
      }
    }
    // Dropping discards what is still queued, for a prompt stop; draining lets it play out.
    if (stop_)
      snd_pcm_drop(pcm);
    else
      snd_pcm_drain(pcm);
    snd_pcm_close(pcm);
    playing_ = false;
  });
  if (wait) thread_.join();
  return PlayResult::Ok;
}

bool AlsaSoundPlayer::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  playing_ = false;
  return true;
}

}  // namespace qvt::platform
