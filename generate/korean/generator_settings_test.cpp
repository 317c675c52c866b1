/*
 * Checks that the settings file is parsed leniently and falls back to 0, that its path follows the
 * environment, and that the shared settings are one object. The cases write real files and change
 * the process environment.
 */
#include "generate/korean/generator_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qvt::kgen {
namespace {

TEST(GeneratorSettings, WatashiIsReadFromTheParameterSection) {
  auto dir = std::filesystem::path(testing::TempDir()) / "kgen_settings";
  std::filesystem::create_directories(dir);
  struct Case {
    const char* text;
    int value;
  };
  // The second case shows that letter case and blanks around the equals sign do not matter; the
  // third, that the key counts in its own section alone.
  const Case cases[] = {{"[Parameter]\nWatashi=1\n", 1},
                        {"[parameter]\nwatashi = 2\n", 2},
                        {"[Other]\nWatashi=1\n", 0},
                        {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(dir / "QK_JKN.INI") << c.text;
    EXPECT_EQ(ReadWatashiSetting(dir / "QK_JKN.INI"), c.value);
  }
  EXPECT_EQ(ReadWatashiSetting(dir / "missing.ini"), 0);
  std::filesystem::remove_all(dir);
}

TEST(GeneratorSettings, SettingsFileIsBesideTheLibraryUnlessNamed) {
  ::unsetenv("QVT_QK_JKN_INI");
  EXPECT_EQ(SettingsFilePath().filename(), "QK_JKN.INI");
  EXPECT_TRUE(SettingsFilePath().is_absolute());
  ::setenv("QVT_QK_JKN_INI", "/tmp/elsewhere.ini", 1);
  // The path is looked up afresh on a call, so the new value takes effect at once.
  EXPECT_EQ(SettingsFilePath(), "/tmp/elsewhere.ini");
  ::unsetenv("QVT_QK_JKN_INI");
}

TEST(GeneratorSettings, SharedSettingsAreMadeOnce) {
  EXPECT_EQ(&GeneratorSettings::Shared(), &GeneratorSettings::Shared());
}

}  // namespace
}  // namespace qvt::kgen
