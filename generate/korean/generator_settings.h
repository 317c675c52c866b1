#pragma once
// What every generation of the process shares: the Hangul spelling table and
// the first-person form chosen in the settings file.
//
// Both are loaded together by the first generation call of the process and
// kept until the library is unloaded (a changed settings file is seen by the
// next process). The shared object is immutable once made; Shared() makes it
// exactly once even when the first calls arrive on several threads together.
#include <filesystem>
#include <span>

#include "generate/korean/hangul_spelling.h"

namespace qvt::kgen {

class GeneratorSettings {
 public:
  GeneratorSettings(HangulSpelling spelling, int watashi) : spelling_(spelling), watashi_(watashi) {}

  // The process-wide settings.
  static const GeneratorSettings& Shared();

  const HangulSpelling& spelling() const { return spelling_; }
  // 0: plain first-person form; any other value: the humble form.
  int watashi() const { return watashi_; }

 private:
  HangulSpelling spelling_;
  int watashi_;
};

// The settings file "QK_JKN.INI": the file named by the environment variable
// QVT_QK_JKN_INI when it is set, else the one beside this library.
std::filesystem::path SettingsFilePath();

// The value of "Watashi" in section "Parameter" of `file`, 0 by default.
int ReadWatashiSetting(const std::filesystem::path& file);

// The library's own spelling table (empty when the library carries none).
std::span<const char> EmbeddedSpellingTable();

}  // namespace qvt::kgen
