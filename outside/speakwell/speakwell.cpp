// libSpeakwell.so over espeak-ng. espeak-ng keeps one global synthesiser,
// so every use of it is serialised by one lock; each synthesis handle runs
// its utterances on a thread of its own while the caller waits.
#include "outside/speakwell/speakwell.h"

#include <espeak-ng/espeak_ng.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "outside/speakwell/speech_attributes.h"
#include "platform/code_page.h"

namespace {

using qvt::speakwell::Resampler;
using qvt::speakwell::VoiceSettings;

constexpr int kOutputRate = 16000;
constexpr std::size_t kChunkSamples = 4096;

std::mutex engine_mutex;  // espeak-ng and the load count
int load_count = 0;
int engine_rate = 22050;
// espeak-ng cannot start again once terminated, so it starts once and stays
// for the life of the process; unloading only marks the engine unusable.
bool engine_started = false;

struct Handle;
Handle* synthesising = nullptr;  // under engine_mutex: whose samples arrive

struct Handle {
  void* user = nullptr;
  SpeakwellCallback callback = nullptr;
  int voice = 0;
  VoiceSettings settings;

  std::mutex mutex;
  std::condition_variable wake;
  std::string job;        // UTF-8 text waiting to be spoken
  bool has_job = false;
  bool done = false;
  bool ok = false;
  bool stopping = false;
  std::thread thread;

  // Delivered chunks: their records and bytes stay until freed or deleted.
  std::deque<std::unique_ptr<SpeakwellChunk>> chunks;
  std::basic_string<short> pending;  // resampled, not yet delivered
  std::unique_ptr<Resampler> resampler;

  void Deliver(bool all) {
    while (pending.size() >= kChunkSamples || (all && !pending.empty())) {
      const std::size_t n = std::min(pending.size(), kChunkSamples);
      auto chunk = std::make_unique<SpeakwellChunk>();
      chunk->size = static_cast<uint32_t>(n * 2);
      chunk->bytes = new unsigned char[chunk->size];
      for (std::size_t i = 0; i < n; ++i) {
        auto v = static_cast<uint16_t>(pending[i]);
        chunk->bytes[2 * i] = static_cast<unsigned char>(v & 0xFF);
        chunk->bytes[2 * i + 1] = static_cast<unsigned char>(v >> 8);
      }
      pending.erase(0, n);
      SpeakwellChunk* delivered = chunk.get();
      chunks.push_back(std::move(chunk));
      if (callback != nullptr) callback(user, delivered);
    }
  }

  bool Speak(const std::string& text) {
    std::lock_guard<std::mutex> engine(engine_mutex);
    if (load_count == 0) return false;
    const char* name = voice == 1 ? "ko+m3" : "ko+f2";
    if (espeak_ng_SetVoiceByName(name) != ENS_OK && espeak_ng_SetVoiceByName("ko") != ENS_OK) return false;
    espeak_ng_SetParameter(espeakVOLUME, settings.amplitude, 0);
    espeak_ng_SetParameter(espeakRATE, settings.rate, 0);
    espeak_ng_SetParameter(espeakPITCH, settings.pitch, 0);
    resampler = std::make_unique<Resampler>(engine_rate, kOutputRate);
    synthesising = this;
    // In synchronous mode the call returns once every sample was delivered.
    espeak_ng_STATUS status = espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                                   espeakCHARS_UTF8, nullptr, this);
    synthesising = nullptr;
    Deliver(true);
    return status == ENS_OK;
  }

  void Run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return has_job || stopping; });
      if (stopping) return;
      std::string text = std::move(job);
      has_job = false;
      lock.unlock();
      bool result = Speak(text);
      lock.lock();
      ok = result;
      done = true;
      wake.notify_all();
    }
  }
};

int OnSamples(short* samples, int count, espeak_EVENT*) {
  // Runs inside espeak_ng_Synthesize, under engine_mutex.
  if (synthesising != nullptr && samples != nullptr && count > 0) {
    synthesising->resampler->Feed(samples, count, synthesising->pending);
    synthesising->Deliver(false);
  }
  return 0;
}

bool HasEspeakData(const std::string& folder) {
  std::error_code error;
  return !folder.empty() && std::filesystem::exists(std::filesystem::path(folder) / "espeak-ng-data" / "phontab", error);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int LoadSAITEngine(const char* data_folder, int, int) {
  std::lock_guard<std::mutex> engine(engine_mutex);
  if (load_count > 0) {
    ++load_count;
    return 0;
  }
  if (!engine_started) {
    const std::string folder = data_folder != nullptr ? data_folder : "";
    espeak_ng_InitializePath(HasEspeakData(folder) ? folder.c_str() : nullptr);
    if (espeak_ng_Initialize(nullptr) != ENS_OK) return 1;
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) return 2;
    engine_rate = espeak_ng_GetSampleRate();
    espeak_SetSynthCallback(OnSamples);
    engine_started = true;
  }
  if (espeak_ng_SetVoiceByName("ko") != ENS_OK) return 3;  // no Korean voice
  load_count = 1;
  return 0;
}

__attribute__((visibility("default"))) void UnLoadSAITEngine(void) {
  std::lock_guard<std::mutex> engine(engine_mutex);
  if (load_count > 0) --load_count;
}

__attribute__((visibility("default"))) SpeakwellHandle CreateTTSThread(void* user, SpeakwellCallback callback, int voice, int) {
  {
    std::lock_guard<std::mutex> engine(engine_mutex);
    if (load_count == 0) return nullptr;
  }
  auto handle = std::make_unique<Handle>();
  handle->user = user;
  handle->callback = callback;
  handle->voice = voice == 1 ? 1 : 0;
  try {
    handle->thread = std::thread([h = handle.get()] { h->Run(); });
  } catch (const std::system_error&) {
    return nullptr;
  }
  return handle.release();
}

__attribute__((visibility("default"))) int ChangeTTSAttr(SpeakwellHandle handle, const char* attributes) {
  if (handle == nullptr || attributes == nullptr) return 0;
  auto* h = static_cast<Handle*>(handle);
  std::lock_guard<std::mutex> lock(h->mutex);
  qvt::speakwell::ApplyAttributes(attributes, h->voice, h->settings);
  return 1;
}

__attribute__((visibility("default"))) int TextToSpeech(SpeakwellHandle handle, const char* text, int) {
  if (handle == nullptr || text == nullptr) return 0;
  auto* h = static_cast<Handle*>(handle);
  std::string utf8 = qvt::platform::convert(text, qvt::platform::CodePage::Cp949, qvt::platform::CodePage::Utf8).bytes;
  std::unique_lock<std::mutex> lock(h->mutex);
  h->job = std::move(utf8);
  h->has_job = true;
  h->done = false;
  h->wake.notify_all();
  h->wake.wait(lock, [&] { return h->done; });
  return h->ok ? 1 : 0;
}

__attribute__((visibility("default"))) void DeleteTTSThread(SpeakwellHandle handle) {
  if (handle == nullptr) return;
  std::unique_ptr<Handle> h(static_cast<Handle*>(handle));
  {
    std::lock_guard<std::mutex> lock(h->mutex);
    h->stopping = true;
    h->wake.notify_all();
  }
  if (h->thread.joinable()) h->thread.join();
  for (auto& chunk : h->chunks) delete[] chunk->bytes;
}

__attribute__((visibility("default"))) void FreeSynRes(SpeakwellChunk* chunk) {
  // The record stays with its handle until the handle goes; only the bytes
  // are released now, so freeing twice is harmless.
  if (chunk == nullptr) return;
  delete[] chunk->bytes;
  chunk->bytes = nullptr;
  chunk->size = 0;
}

}  // extern "C"
