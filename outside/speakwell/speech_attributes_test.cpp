/*
 * Checks the tag mapping at the ends, in the middle and outside of the accepted ranges, then the
 * resampler's output length, its independence from how the input is cut up, and its accuracy on a
 * constant signal.
 */
#include "outside/speakwell/speech_attributes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qvt::speakwell {
namespace {

TEST(SpeechAttributes, TagsAloneOrRunTogetherMapOntoTheVoice) {
  struct Case {
    const char* text;
    int voice;
    VoiceSettings expected;
  } cases[] = {
      {"\\vol=65535\\\\spd=180\\\\pit=250\\", 0, {150, 300, 100}},
      {"\\vol=0\\\\spd=80\\\\pit=140\\", 0, {0, 100, 0}},
      {"\\spd=130\\", 0, {100, 200, 50}},
      {"\\pit=106\\", 1, {100, 175, 50}},
      {"\\pit=204\\", 1, {100, 175, 50}},        // outside the male range: left alone
      {"\\spd=0\\\\pit=0\\", 0, {100, 175, 50}},  // the program's values before any setting
      {"\\vol=-1\\\\spd=abc\\", 0, {100, 175, 50}},
  };
  for (const Case& c : cases) {
    // Fresh settings for each row, so a tag that is ignored shows as the default 100, 175 or 50.
    VoiceSettings s;
    ApplyAttributes(c.text, c.voice, s);
    EXPECT_EQ(s.amplitude, c.expected.amplitude) << c.text;
    EXPECT_EQ(s.rate, c.expected.rate) << c.text;
    EXPECT_EQ(s.pitch, c.expected.pitch) << c.text;
  }
}

TEST(SpeechResampler, KeepsTheRateRatioAcrossChunks) {
  std::basic_string<short> whole, split;
  std::basic_string<short> input;
  for (int i = 0; i < 22050; ++i) input.push_back(static_cast<short>(1000 * std::sin(i * 0.05)));
  Resampler one(22050, 16000);
  one.Feed(input.data(), static_cast<int>(input.size()), whole);
  Resampler parts(22050, 16000);
  // 22050 is no multiple of 777, so the last block has only 294 samples. Position and previous
  // sample must survive each cut for the outputs to match exactly.
  for (std::size_t at = 0; at < input.size(); at += 777)
    parts.Feed(input.data() + at, static_cast<int>(std::min<std::size_t>(777, input.size() - at)), split);
  // One second of input should give about one second of output; the tolerance covers rounding at
  // the ends.
  EXPECT_NEAR(static_cast<double>(whole.size()), 16000.0, 2.0);
  EXPECT_EQ(whole, split);
  // A constant stays constant.
  std::basic_string<short> flat(1000, 1234), out;
  Resampler r(22050, 16000);
  r.Feed(flat.data(), 1000, out);
  for (short s : out) EXPECT_EQ(s, 1234);
}

}  // namespace
}  // namespace qvt::speakwell
