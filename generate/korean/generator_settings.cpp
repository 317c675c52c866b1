#include "generate/korean/generator_settings.h"

#include <cstdlib>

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
  auto folder = platform::library_folder_of(reinterpret_cast<const void*>(&SettingsFilePath));
  return (folder ? *folder : std::filesystem::path()) / "QK_JKN.INI";
}

int ReadWatashiSetting(const std::filesystem::path& file) {
  return platform::private_profile_int(file, "Parameter", "Watashi", 0);
}

const GeneratorSettings& GeneratorSettings::Shared() {
  static const GeneratorSettings settings(HangulSpelling(EmbeddedSpellingTable()),
                                          ReadWatashiSetting(SettingsFilePath()));
  return settings;
}

}  // namespace qvt::kgen
