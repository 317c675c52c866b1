/*
 * Speaks text by way of a WAVE file: synthesis writes the file, which is then read back, checked
 * and handed to the sound player. The library delivers samples through a callback that appends
 * them to the open file and counts them, and the count is written into the header once the speech
 * handle is gone. LookupSpeech ties the two halves together through the one path held by
 * SpeechPlayer. Failures are mostly reported in a message box where they are found, and callers
 * above see only a 0, -1 or false.
 */
#include "lookup/speech/speech_output.h"

#include "platform/binary_io.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qvt::lookup {
namespace {

constexpr std::string_view kThreadFailed = "音声合成エンジンスレッドの作成に失敗しました。";
constexpr std::string_view kSpeechFailed = "読み上げに失敗しました";
constexpr std::string_view kCannotOpen = "音声ファイルがオープンできませんでした。";
constexpr std::string_view kCannotPlay = "音声合成に失敗しました。";
constexpr std::string_view kCannotStop = "音声停止に失敗しました";


// What the sample callback writes to: the open file and the running size.
struct WaveSink {
  std::FILE* file = nullptr;
  std::uint32_t data_size = 0;
};

// Counts the bytes that fwrite took rather than the chunk's size, so a short write is not counted
// as data. A null chunk or one without bytes is skipped.
int OnChunk(void* user, SpeakwellChunk* chunk) {
  auto* sink = static_cast<WaveSink*>(user);
  if (chunk == nullptr || chunk->bytes == nullptr) return 0;
  std::size_t written = std::fwrite(chunk->bytes, 1, chunk->size, sink->file);
  sink->data_size += static_cast<std::uint32_t>(written);
  return 0;
}

}  // namespace

std::vector<std::uint8_t> SpeechWaveHeader(std::uint32_t data_size) {
  std::vector<std::uint8_t> h(kWaveHeaderSize, 0);
  auto text = [&](std::size_t at, std::string_view s) { std::copy(s.begin(), s.end(), h.begin() + at); };
  text(0, "RIFF");
  // The RIFF size leaves out its own 8-byte chunk head: 44 - 8 = 36 bytes of header plus the
  // samples, so 300 bytes of data give 336.
  platform::store_u32(h, 4, data_size + 36);
  text(8, "WAVEfmt ");
  platform::store_u32(h, 16, 16);
  h[20] = 1;  // PCM
  h[22] = 1;  // mono
  platform::store_u32(h, 24, 16000);
  // Bytes per second: 16000 samples of 2 bytes each. The 2 and 16 below are the bytes per sample
  // frame and the bits per sample.
  platform::store_u32(h, 28, 32000);
  h[32] = 2;
  h[34] = 16;
  text(36, "data");
  platform::store_u32(h, 40, data_size);
  return h;
}

std::string SpeechAttributeText(int volume, int speed, int pitch) {
  // Three ints of up to 11 characters, 18 fixed characters and the terminator need 52 bytes, so
  // the text is never cut.
  char text[96];
  std::snprintf(text, sizeof text, "\\vol=%d\\\\spd=%d\\\\pit=%d\\", volume, speed, pitch);
  return text;
}

std::string SpeechFilePath() {
  std::filesystem::path base;
  // Only an absolute XDG_CACHE_HOME is used; otherwise the choice falls to .cache under HOME, then
  // to the temporary folder.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && cache[0] == '/')
    base = cache;
  else if (const char* home = std::getenv("HOME"); home != nullptr)
    base = std::filesystem::path(home) / ".cache";
  else
    base = std::filesystem::temp_directory_path();
  std::filesystem::path folder = base / "qvt" / "lexora";
  std::error_code error;
  // An error here is not reported; a folder that is still missing shows up when the file cannot be
  // opened for writing.
  std::filesystem::create_directories(folder, error);
  return (folder / ("speech-" + std::to_string(::getpid()) + ".wav")).string();
}

int SynthesizeToWave(SpeakwellApi& api, platform::Notifier& notifier, std::string_view cp949_text,
                     const std::string& path, const SpeechSettings& settings) {
  WaveSink sink;
  sink.file = std::fopen(path.c_str(), "wb");
  if (sink.file == nullptr) return -1;
  // Both sizes are 0 until the end.
  std::vector<std::uint8_t> header = SpeechWaveHeader(0);
  platform::store_u32(header, 4, 0);
  std::fwrite(header.data(), 1, header.size(), sink.file);

  SpeakwellHandle handle = api.CreateTTSThread(&sink, OnChunk, settings.voice);
  if (handle == nullptr) {
    notifier.message_box(kSpeechTitle, kThreadFailed, platform::NotifyIcon::Warning);
    std::fclose(sink.file);
    return -1;
  }
  api.ChangeTTSAttr(handle, SpeechAttributeText(settings.volume, settings.speed, settings.pitch));
  const bool spoken = api.TextToSpeech(handle, std::string(cp949_text)) != 0;
  if (!spoken) notifier.message_box(kSpeechTitle, kSpeechFailed, platform::NotifyIcon::Warning);
  // The handle was given a pointer to the local sink, so it is deleted before the count is read
  // and the file closed.
  api.DeleteTTSThread(handle);

  std::vector<std::uint8_t> size(4);
  platform::store_u32(size, 0, sink.data_size + 36);
  // Goes back to the two size fields, at bytes 4 and 40, and overwrites them in place; the samples
  // after the header are untouched.
  std::fseek(sink.file, 4, SEEK_SET);
  std::fwrite(size.data(), 1, 4, sink.file);
  platform::store_u32(size, 0, sink.data_size);
  std::fseek(sink.file, 40, SEEK_SET);
  std::fwrite(size.data(), 1, 4, sink.file);
  // Buffered bytes may reach the disk only at the close, so a failed close counts as a failed
  // file.
  const bool closed = std::fclose(sink.file) == 0;
  // A failed synthesis leaves a file with true sizes that is not played.
  return spoken && closed ? 0 : -1;
}

std::optional<WaveSound> ReadWaveFile(const std::string& path, int loops) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Keeps the header loads in range, and keeps the unsigned subtraction below from wrapping.
  if (bytes.size() < kWaveHeaderSize) return std::nullopt;
  WaveSound sound;
  sound.format.channels = platform::load_u16(bytes, 22);
  sound.format.sample_rate = static_cast<int>(platform::load_u32(bytes, 24));
  sound.format.bits = platform::load_u16(bytes, 34);
  const std::uint32_t data_size = platform::load_u32(bytes, 40);
  const std::uint32_t byte_rate = platform::load_u32(bytes, 28);
  if (byte_rate == 0 || sound.format.channels == 0 || sound.format.bits == 0 ||
      data_size > bytes.size() - kWaveHeaderSize)
    return std::nullopt;
  sound.data.assign(bytes.begin() + kWaveHeaderSize, bytes.begin() + kWaveHeaderSize + data_size);
  // The time is taken from the RIFF size, which includes 36 header bytes: 32036 * 1000 / 32000
  // gives 1001 ms for one second of samples. The long long product avoids int overflow, and the
  // result is capped to fit an int.
  const long long ms = static_cast<long long>(loops) * platform::load_u32(bytes, 4) * 1000 / byte_rate;
  sound.duration_ms = static_cast<int>(std::min<long long>(ms, INT32_MAX));
  return sound;
}

int SpeechPlayer::PlayWaveFile(int loops, std::optional<WaveSound>& sound) {
  sound = ReadWaveFile(path_, loops);
  if (!sound) {
    notifier_.message_box(kSpeechTitle, kCannotOpen, platform::NotifyIcon::Warning);
    return 0;
  }
  return sound->duration_ms;
}

int SpeechPlayer::SpeakText(int loops, bool wait) {
  std::optional<WaveSound> sound;
  const int duration = PlayWaveFile(loops, sound);
  // PlayWaveFile has already shown its message, so nothing more is reported here.
  if (!sound) return 0;
  switch (player_.Play(sound->format, std::move(sound->data), loops, wait)) {
    case platform::PlayResult::Ok:
      return duration;
    case platform::PlayResult::OpenFailed:
      notifier_.message_box(kSpeechTitle, kCannotOpen, platform::NotifyIcon::Warning);
      return 0;
    case platform::PlayResult::WriteFailed:
      notifier_.message_box(kSpeechTitle, kCannotPlay, platform::NotifyIcon::Warning);
      return 0;
  }
  return 0;
}

void SpeechPlayer::StopWave() {
  // Stopping while nothing plays is no error and shows no message.
  if (!player_.playing()) return;
  if (!player_.Stop()) notifier_.message_box(kSpeechTitle, kCannotStop, platform::NotifyIcon::Warning);
}

bool LookupSpeech::Speak(std::string_view cp949_text) {
  if (!loaded_) return false;
  if (SynthesizeToWave(api_, notifier_, cp949_text, player_.path(), settings_) != 0) return false;
  // Waits until playing ends. Even a file without samples lasts 36 * 1000 / 32000 = 1 ms by the
  // reader's sum, so 0 here means a failure.
  return player_.SpeakText(1, true) > 0;
}

}  // namespace qvt::lookup
