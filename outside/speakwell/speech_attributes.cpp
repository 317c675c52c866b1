/*
 * Turns attribute tags into espeak-ng settings and resamples the engine's output. ApplyAttributes
 * looks up each tag by itself, so their order is free and a missing, unreadable or out-of-range
 * one leaves its setting alone. Feed keeps its place between calls, so one Resampler must serve
 * one continuous stream.
 */
#include "outside/speakwell/speech_attributes.h"

#include <charconv>
#include <string>

namespace qvt::speakwell {
namespace {

// The number of "\tag=<n>\" in `text`, if there.
bool TagValue(std::string_view text, std::string_view tag, int& value) {
  const std::string key = "\\" + std::string(tag) + "=";
  std::size_t at = text.find(key);
  if (at == std::string_view::npos) return false;
  const char* begin = text.data() + at + key.size();
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no digit, such as the closing backslash. A minus
  // sign is read too, so callers check the lower bound.
  auto [stop, error] = std::from_chars(begin, end, value);
  return error == std::errc() && stop != begin;
}

int Map(int value, int from_low, int from_high, int to_low, int to_high) {
  // Multiplies before dividing, to keep precision: speed 130 gives 100 + 50 * 200 / 100 = 200.
  return to_low + (value - from_low) * (to_high - to_low) / (from_high - from_low);
}

}  // namespace

void ApplyAttributes(std::string_view text, int voice, VoiceSettings& settings) {
  int value = 0;
  if (TagValue(text, "vol", value) && value >= 0 && value <= 65535) settings.amplitude = Map(value, 0, 65535, 0, 150);
  if (TagValue(text, "spd", value) && value >= 80 && value <= 180) settings.rate = Map(value, 80, 180, 100, 300);
  const int low = voice == 1 ? 86 : 140;
  const int high = voice == 1 ? 126 : 250;
  if (TagValue(text, "pit", value) && value >= low && value <= high) settings.pitch = Map(value, low, high, 0, 100);
}

void Resampler::Feed(const short* samples, int count, std::basic_string<short>& out) {
  const double step = static_cast<double>(from_) / to_;
  for (int i = 0; i < count; ++i) {
    const short current = samples[i];
    if (!started_) {
      previous_ = current;
      started_ = true;
      position_ = 0;
      out.push_back(current);
      position_ += step;
      continue;
    }
    // Output samples that fall between `previous_` (at 0) and `current` (at 1).
    while (position_ <= 1.0) {
      out.push_back(static_cast<short>(previous_ + (current - previous_) * position_));
      position_ += step;
    }
    // Moves the origin to `current`. From 22050 to 16000 Hz the step is about 1.378, so the second
    // input yields nothing and leaves 0.378 for the third.
    position_ -= 1.0;
    previous_ = current;
  }
}

}  // namespace qvt::speakwell
