/*
 * Supplies the Korean generator's spelling table, its Watashi setting and a default word notice.
 * Shared reads the embedded table and the INI file on its first call and returns the same object
 * afterwards, so a later change to the file or environment goes unnoticed.
 */
#include "generate/korean/generator_settings.h"

#include <cstdlib>

#include "generate/korean/engine_literal.h"
#include "platform/library_loader.h"
#include "platform/private_profile.h"
#include "platform/resources.h"

namespace qvt::kgen {

const platform::ResourceTable& resources();

std::span<const char> EmbeddedSpellingTable() {
  auto bytes = resources().find("TEXT", "HANGLYMR");
  if (!bytes) return {};
  return {reinterpret_cast<const char*>(bytes->data()), bytes->size()};
}

std::filesystem::path SettingsFilePath() {
  if (const char* named = std::getenv("QVT_QK_JKN_INI"); named != nullptr && *named != '\0') return named;
  // The function's own address identifies the library it was loaded from; if no folder is found,
  // the file name alone is used, relative to the current directory.
  auto folder = platform::library_folder_of(reinterpret_cast<const void*>(&SettingsFilePath));
  return (folder ? *folder : std::filesystem::path()) / "QK_JKN.INI";
}

int ReadWatashiSetting(const std::filesystem::path& file) {
  return platform::private_profile_int(file, "Parameter", "Watashi", 0);
}

WordNotice DefaultWordNotice() {
  // Twelve full-width characters; the whole surface of one word must match.
  return {std::string("以下は機械翻訳の結果です"_ec), std::string("다음은 기계 번역의 결과입니다"_ec)};
}

const GeneratorSettings& GeneratorSettings::Shared() {
  static const GeneratorSettings settings(HangulSpelling(EmbeddedSpellingTable()),
                                          ReadWatashiSetting(SettingsFilePath()));
  return settings;
}

}  // namespace qvt::kgen
