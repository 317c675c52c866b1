#pragma once
// What every generation of the process shares: the Hangul spelling table,
// the first-person form chosen in the settings file, and the notice that
// replaces a fixed trigger word of the source.
//
// Both are loaded together by the first generation call of the process and
// kept until the library is unloaded (a changed settings file is seen by the
// next process). The shared object is immutable once made; Shared() makes it
// exactly once even when the first calls arrive on several threads together.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "generate/korean/hangul_spelling.h"

namespace qvt::kgen {

// A source word (Japanese, code page 932) whose whole translation is a fixed
// Korean notice (engine code). An empty trigger matches nothing.
struct WordNotice {
  std::string trigger;
  std::string notice;
};

// The notice the library ships with.
WordNotice DefaultWordNotice();

class GeneratorSettings {
 public:
  GeneratorSettings(HangulSpelling spelling, int watashi, WordNotice notice = DefaultWordNotice())
      : spelling_(spelling), watashi_(watashi), notice_(std::move(notice)) {}

  // The process-wide settings.
  static const GeneratorSettings& Shared();

  const HangulSpelling& spelling() const { return spelling_; }
  // 0: plain first-person form; any other value: the humble form.
  int watashi() const { return watashi_; }
  const WordNotice& notice() const { return notice_; }

 private:
  HangulSpelling spelling_;
  int watashi_;
  WordNotice notice_;
};

// The settings file "QK_JKN.INI": the file named by the environment variable
// QVT_QK_JKN_INI when it is set, else the one beside this library.
std::filesystem::path SettingsFilePath();

// The value of "Watashi" in section "Parameter" of `file`, 0 by default.
int ReadWatashiSetting(const std::filesystem::path& file);

// The library's own spelling table (empty when the library carries none).
std::span<const char> EmbeddedSpellingTable();

}  // namespace qvt::kgen
