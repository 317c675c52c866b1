/*
 * Puts the speech library's C functions behind an abstract class, so that synthesis can run on the
 * real library or on a test's own version. Callers create a handle with a callback and its user
 * pointer, set attributes, speak, and then delete the handle.
 */
#pragma once
// The speech library as the look-up program calls it, so the program's
// speech can be tested on a fake. LinkedSpeakwell calls libSpeakwell.so.
#include <string>

#include "outside/speakwell/speakwell.h"

namespace qvt::lookup {

class SpeakwellApi {
 public:
  virtual ~SpeakwellApi() = default;
  virtual int LoadSAITEngine(const std::string& folder, int sample_rate, int flags) = 0;
  virtual void UnLoadSAITEngine() = 0;
  virtual SpeakwellHandle CreateTTSThread(void* user, SpeakwellCallback callback, int voice) = 0;
  virtual int ChangeTTSAttr(SpeakwellHandle handle, const std::string& attributes) = 0;
  virtual int TextToSpeech(SpeakwellHandle handle, const std::string& cp949_text) = 0;
  virtual void DeleteTTSThread(SpeakwellHandle handle) = 0;
};

// Each call is qualified with :: to reach the library's global function; without it the member of
// the same name would be found and would call itself.
class LinkedSpeakwell final : public SpeakwellApi {
 public:
  int LoadSAITEngine(const std::string& folder, int sample_rate, int flags) override {
    return ::LoadSAITEngine(folder.c_str(), sample_rate, flags);
  }
  void UnLoadSAITEngine() override { ::UnLoadSAITEngine(); }
  SpeakwellHandle CreateTTSThread(void* user, SpeakwellCallback callback, int voice) override {
    return ::CreateTTSThread(user, callback, voice, 0);
  }
  int ChangeTTSAttr(SpeakwellHandle handle, const std::string& attributes) override {
    return ::ChangeTTSAttr(handle, attributes.c_str());
  }
  int TextToSpeech(SpeakwellHandle handle, const std::string& cp949_text) override {
    // The text goes over as a C string without a length, so it ends at its first zero byte.
    return ::TextToSpeech(handle, cp949_text.c_str(), 0);
  }
  void DeleteTTSThread(SpeakwellHandle handle) override { ::DeleteTTSThread(handle); }
};

}  // namespace qvt::lookup
