#pragma once
// What the callers' attribute texts mean to the voice: volume 0-65535,
// speed 80-180 and pitch 140-250 (female) or 86-126 (male) mapped linearly
// onto espeak-ng's amplitude, rate and pitch. A value outside its range
// leaves the setting as it was.
#include <string_view>

namespace qvt::speakwell {

struct VoiceSettings {
  int amplitude = 100;  // espeak-ng: 0-200
  int rate = 175;       // words per minute
  int pitch = 50;       // 0-100
};

// Applies the tags of `text` to `settings` for voice 0 or 1.
void ApplyAttributes(std::string_view text, int voice, VoiceSettings& settings);

// 16-bit mono samples from one rate to another by linear interpolation,
// carried over chunk boundaries.
class Resampler {
 public:
  Resampler(int from_rate, int to_rate) : from_(from_rate), to_(to_rate) {}
  void Feed(const short* samples, int count, std::basic_string<short>& out);

 private:
  int from_, to_;
  double position_ = 0;  // of the next output sample, in input samples from `previous_`
  short previous_ = 0;
  bool started_ = false;
};

}  // namespace qvt::speakwell
