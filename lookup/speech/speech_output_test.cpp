// Speech into a WAVE file and its playing, on a fake library and player,
// then through the real libSpeakwell.so.
#include "lookup/speech/speech_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/code_page.h"

namespace qvt::lookup {
namespace {

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number independently of the code under test. The top byte is cast first so
// that shifting it by 24 cannot run into an int's sign bit.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Delivers `chunks` chunks of 100 bytes, or fails as told.
struct FakeSpeakwell final : SpeakwellApi {
  bool fail_thread = false;
  bool fail_speech = false;
  int chunks = 0;
  std::vector<std::string> attributes;
  int LoadSAITEngine(const std::string&, int, int) override { return 0; }
  void UnLoadSAITEngine() override {}
  // Hands back its own address as the handle, which is enough to be non-null, and keeps the
  // callback and user pointer for TextToSpeech.
  SpeakwellHandle CreateTTSThread(void* user, SpeakwellCallback callback, int) override {
    if (fail_thread) return nullptr;
    user_ = user;
    callback_ = callback;
    return this;
  }
  int ChangeTTSAttr(SpeakwellHandle, const std::string& text) override {
    attributes.push_back(text);
    return 1;
  }
  // Calls the callback before returning, and delivers the chunks even when told to fail, so a
  // failed synthesis still leaves samples in the file.
  int TextToSpeech(SpeakwellHandle, const std::string&) override {
    std::vector<unsigned char> bytes(100, 7);
    SpeakwellChunk chunk{100, bytes.data()};
    for (int i = 0; i < chunks; ++i) callback_(user_, &chunk);
    return fail_speech ? 0 : 1;
  }
  void DeleteTTSThread(SpeakwellHandle) override {}

 private:
  void* user_ = nullptr;
  SpeakwellCallback callback_ = nullptr;
};

// Gives each test a fake library, notifier and player around one file named after the process id.
// The speech player is built from the members above it, so it must stay declared after them.
// Removing the file is no error when a test never made it.
struct SpeechTest : ::testing::Test {
  std::string path = (std::filesystem::temp_directory_path() / ("lexora_speech_" + std::to_string(::getpid()) + ".wav")).string();
  FakeSpeakwell api;
  platform::RecordingNotifier notifier;
  platform::FakeSoundPlayer player;
  SpeechPlayer speech_player{player, notifier, path};
  SpeechSettings settings;
  void TearDown() override { std::filesystem::remove(path); }
};

// With no chunks the file is the 44-byte header alone. The sizes patched in at the end must then
// give the same bytes as a header built for 0 bytes of data.
TEST_F(SpeechTest, AnEmptySynthesisGivesAValidHeaderAlone) {
  EXPECT_EQ(SynthesizeToWave(api, notifier, "", path, settings), 0);
  std::vector<std::uint8_t> bytes = FileBytes(path);
  ASSERT_EQ(bytes.size(), 44u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(U32(bytes, 4), 36u);
  EXPECT_EQ(U32(bytes, 24), 16000u);
  EXPECT_EQ(U32(bytes, 28), 32000u);
  EXPECT_EQ(U32(bytes, 40), 0u);
  EXPECT_EQ(bytes, SpeechWaveHeader(0));
}

TEST_F(SpeechTest, SamplesFollowTheHeaderWithTheirSizes) {
  api.chunks = 3;
  // The order is voice, volume, speed, pitch; the voice goes to CreateTTSThread and the other
  // three into the attribute text.
  settings = {0, 65535, 128, 204};
  EXPECT_EQ(SynthesizeToWave(api, notifier, "x", path, settings), 0);
  std::vector<std::uint8_t> bytes = FileBytes(path);
  // Three chunks of 100 bytes: 300 of data, 336 for the RIFF size and 344 for the whole file.
  EXPECT_EQ(bytes.size(), 344u);
  EXPECT_EQ(U32(bytes, 4), 336u);
  EXPECT_EQ(U32(bytes, 40), 300u);
  EXPECT_EQ(api.attributes, (std::vector<std::string>{"\\vol=65535\\\\spd=128\\\\pit=204\\"}));
  EXPECT_EQ(SpeechAttributeText(1, 2, 3), "\\vol=1\\\\spd=2\\\\pit=3\\");
}

// Two chunks arrive before the failure, so the sizes must read 200 and 236 although the result is
// refused. The single message shows that Speak stops after synthesis and does not go on to the
// player.
TEST_F(SpeechTest, failed_synthesis_plays_nothing) {
  api.chunks = 2;
  api.fail_speech = true;
  LookupSpeech speech(api, notifier, speech_player, settings, true);
  EXPECT_FALSE(speech.Speak("x"));
  ASSERT_EQ(notifier.events().size(), 1u);
  EXPECT_EQ(notifier.events()[0].text, "読み上げに失敗しました");
  EXPECT_EQ(notifier.events()[0].title, "韓日・日韓辞書");
  std::vector<std::uint8_t> bytes = FileBytes(path);
  EXPECT_EQ(U32(bytes, 4), 236u);
  EXPECT_EQ(U32(bytes, 40), 200u);
  EXPECT_TRUE(player.plays.empty());
  EXPECT_EQ(SynthesizeToWave(api, notifier, "x", path, settings), -1);
}

TEST_F(SpeechTest, AThreadThatCannotBeMadeIsReported) {
  api.fail_thread = true;
  EXPECT_EQ(SynthesizeToWave(api, notifier, "x", path, settings), -1);
  ASSERT_EQ(notifier.events().size(), 1u);
  EXPECT_EQ(notifier.events()[0].text, "音声合成エンジンスレッドの作成に失敗しました。");
}

// With speech not loaded, Speak must return before synthesis, so not even an empty file may
// appear.
TEST_F(SpeechTest, SpeechOffDoesNothing) {
  LookupSpeech speech(api, notifier, speech_player, settings, false);
  EXPECT_FALSE(speech.loaded());
  EXPECT_FALSE(speech.Speak("x"));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(player.plays.empty());
}

TEST_F(SpeechTest, SpeakerLinksPlayToTheEnd) {
  api.chunks = 1;
  LookupSpeech speech(api, notifier, speech_player, settings, true);
  EXPECT_TRUE(speech.Speak("x"));
  ASSERT_EQ(player.plays.size(), 1u);
  EXPECT_TRUE(player.plays[0].wait);
  // Only the 100 sample bytes reach the player; the header is stripped and passed on as the
  // format.
  EXPECT_EQ(player.plays[0].bytes, 100u);
  EXPECT_EQ(player.plays[0].format, (platform::PcmFormat{1, 16000, 16}));
}

TEST_F(SpeechTest, PlayingTimeAndRefusedHeaders) {
  // Writes a file whose header claims `data` bytes at `rate` bytes per second while `actual` bytes
  // really follow, so the header can be made to disagree with the file.
  auto write = [&](std::uint32_t data, std::uint32_t rate, std::size_t actual) {
    std::vector<std::uint8_t> bytes = SpeechWaveHeader(data);
    bytes[28] = static_cast<std::uint8_t>(rate);
    bytes[29] = static_cast<std::uint8_t>(rate >> 8);
    bytes[30] = static_cast<std::uint8_t>(rate >> 16);
    bytes[31] = static_cast<std::uint8_t>(rate >> 24);
    bytes.resize(44 + actual, 0);
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before anything reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
  };
  // One second of samples gives 32036 * 1000 / 32000 = 1001 ms, and two loops give 2002, because
  // the loops are multiplied in before the division drops the fraction. An expected duration of 0
  // marks a file that must be refused with a message.
  struct Case {
    std::uint32_t data, rate;
    std::size_t actual;
    int loops;
    int duration;
  } cases[] = {
      {32000, 32000, 32000, 1, 1001},
      {32000, 32000, 32000, 2, 2002},
      {32000, 0, 32000, 1, 0},       // a byte rate of 0 is refused
      {64000, 32000, 32000, 1, 0},   // data beyond the end is refused
  };
  for (const Case& c : cases) {
    write(c.data, c.rate, c.actual);
    // Clears the messages of the previous case, so that the count of one below belongs to this
    // case.
    notifier.clear();
    std::optional<WaveSound> sound;
    EXPECT_EQ(speech_player.PlayWaveFile(c.loops, sound), c.duration) << c.data << "/" << c.rate;
    if (c.duration == 0) {
      ASSERT_EQ(notifier.events().size(), 1u);
      EXPECT_EQ(notifier.events()[0].text, "音声ファイルがオープンできませんでした。");
    }
  }
  write(32000, 32000, 32000);
  EXPECT_EQ(speech_player.SpeakText(1), 1001);
  EXPECT_TRUE(player.playing());
  speech_player.StopWave();
  EXPECT_EQ(player.stops, 1);
  // The player is idle by now, so a second stop must not reach it.
  speech_player.StopWave();
  EXPECT_EQ(player.stops, 1) << "only while playing";
}

// The real library: a Korean sentence at 16000 Hz.
struct RealSpeech : SpeechTest {
  LinkedSpeakwell real;
  // A fatal failure here skips the test body, so no test speaks through an engine that did not
  // load. TearDown still runs.
  void SetUp() override { ASSERT_EQ(real.LoadSAITEngine("", 16000, 0), 0); }
  void TearDown() override {
    real.UnLoadSAITEngine();
    // This override replaces the base version, which has to be called for the file to be removed.
    SpeechTest::TearDown();
  }
  std::vector<std::uint8_t> Speak(SpeechSettings s) {
    // The library takes CP949 bytes, so the UTF-16 sentence is converted first.
    std::string text = platform::from_utf16(u"이것은 한국어음성의 테스트입니다.", platform::CodePage::Cp949).bytes;
    EXPECT_EQ(SynthesizeToWave(real, notifier, text, path, s), 0);
    return FileBytes(path);
  }
};

TEST_F(RealSpeech, AKoreanSentenceIsSpokenAt16000Hz) {
  std::vector<std::uint8_t> wave = Speak({0, 65535, 128, 204});
  // One second is 16000 samples of 2 bytes, or 32000 bytes after the header.
  ASSERT_GT(wave.size(), 44u + 32000u) << "longer than a second";
  EXPECT_EQ(U32(wave, 40), wave.size() - 44);
  int loudest = 0;
  // Joins each pair of bytes, low byte first, into a signed 16-bit sample; the bound on i + 1
  // keeps an odd last byte from being read as half a pair.
  for (std::size_t i = 44; i + 1 < wave.size(); i += 2)
    loudest = std::max(loudest, std::abs(static_cast<std::int16_t>(wave[i] | (wave[i + 1] << 8))));
  EXPECT_GT(loudest, 1000) << "not silent";
  // A second opinion on the header from an outside tool, taken only where soxi is installed;
  // elsewhere the test goes on without it.
  if (std::system("command -v soxi >/dev/null 2>&1") == 0) {
    auto soxi = [&](const char* option) {
      std::FILE* out = ::popen(("soxi " + std::string(option) + " '" + path + "'").c_str(), "r");
      char text[64] = {};
      std::string info;
      while (out != nullptr && std::fgets(text, sizeof text, out) != nullptr) info += text;
      if (out != nullptr) ::pclose(out);
      return info;
    };
    EXPECT_EQ(soxi("-r"), "16000\n");
    EXPECT_EQ(soxi("-c"), "1\n");
    EXPECT_EQ(soxi("-b"), "16\n");
  }
  // Only the speed differs between these two, so the faster speech must give the shorter file.
  std::vector<std::uint8_t> fast = Speak({0, 65535, 180, 204});
  std::vector<std::uint8_t> slow = Speak({0, 65535, 80, 204});
  EXPECT_LT(fast.size(), slow.size());
  std::vector<std::uint8_t> male = Speak({1, 65535, 128, 106});
  EXPECT_NE(male, wave);
}

// A caller that frees every chunk at once (as the editor does) and one that
// frees none both leave nothing behind once the handle goes.
TEST_F(RealSpeech, ChunksFreedEarlyOrLeftToTheLibrary) {
  struct Count {
    int chunks = 0;
    std::uint32_t bytes = 0;
  } freeing, keeping;
  // A lambda passed as the callback has to be free of captures to become a function pointer, so
  // the counter travels through the user pointer instead.
  auto run = [&](Count& count, SpeakwellCallback callback) {
    SpeakwellHandle handle = real.CreateTTSThread(&count, callback, 0);
    // ASSERT_NE leaves only this lambda, not the test, and needs it to return void.
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(real.TextToSpeech(handle, "\xC7\xD1\xB1\xB9"), 1);  // 한국
    real.DeleteTTSThread(handle);
  };
  run(freeing, [](void* user, SpeakwellChunk* chunk) {
    auto* c = static_cast<Count*>(user);
    ++c->chunks;
    // The size is added before the chunk is freed, since the chunk must not be read afterwards.
    c->bytes += chunk->size;
    FreeSynRes(chunk);
    FreeSynRes(chunk);  // twice is harmless
    return 0;
  });
  run(keeping, [](void* user, SpeakwellChunk* chunk) {
    auto* c = static_cast<Count*>(user);
    ++c->chunks;
    c->bytes += chunk->size;
    return 0;
  });
  // Without this check, two runs that delivered nothing would also compare equal below.
  EXPECT_GT(freeing.chunks, 0);
  EXPECT_EQ(freeing.bytes, keeping.bytes);
}

}  // namespace
}  // namespace qvt::lookup
