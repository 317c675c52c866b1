/*
 * Runs the parser over one INI text full of edge cases, first in memory and then through a real
 * file. Tables of cases pair each key with its expected value, and the fallbacks are chosen so
 * that they cannot be mistaken for a stored value.
 */
#include "platform/private_profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>

#include <unistd.h>

namespace qvt::platform {
namespace {

// "Watashi" appears with 2, 9 and 5 to tell apart the first key, a later duplicate and another
// section. The second "[parameter]" differs from the first in case alone, so its key must stay
// hidden.
constexpr std::string_view kProfile =
    "stray=1\r\n"
    "; a comment\r\n"
    "[Parameter]\r\n"
    "Watashi = 2\r\n"
    "Name = \"  quoted  \"\r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    "Empty=\r\n"
    "Word=abc\r\n"
    "Mixed=12ab\r\n"
    "Negative= -7\r\n"
    "Huge=99999999999999999999\r\n"
    "Tiny=-99999999999999999999\r\n"
    "watashi=9\r\n"
    "[ Other ]\r\n"
    "Watashi=5\r\n"
    "[parameter]\r\n"
    "Late=1\r\n";

TEST(PrivateProfile, IntegerValues) {
  struct Case { const char* section; const char* key; std::int32_t expected; };
  constexpr Case cases[] = {
      {"Parameter", "Watashi", 2},    // first of two spellings wins
      {"PARAMETER", "WATASHI", 2},    // names ignore case
      {"Other", "watashi", 5},        // blanks around the section name
      {"Parameter", "Mixed", 12},     // leading digits only
      {"Parameter", "Word", 0},       // no digits
      {"Parameter", "Negative", -7},
      {"Parameter", "Empty", -1},     // empty value: the default
      {"Parameter", "Missing", -1},
      {"Missing", "Watashi", -1},
      {"Parameter", "Late", -1},      // only the first section of a name is read
      {"", "stray", -1},              // lines before any section are not found
      {"Parameter", "Huge", std::numeric_limits<std::int32_t>::max()},
      {"Parameter", "Tiny", std::numeric_limits<std::int32_t>::min()},
  };
  const PrivateProfile profile = PrivateProfile::parse(kProfile);
  // The fallback -1 is no stored value, which separates "not found" from the 0 that "Word" gives.
  for (const Case& c : cases)
    EXPECT_EQ(profile.get_int(c.section, c.key, -1), c.expected) << c.section << "/" << c.key;
}

// The section is asked for in lower case, so these lookups depend on case-blind matching too.
TEST(PrivateProfile, TextValues) {
  struct Case { const char* key; const char* expected; };
  constexpr Case cases[] = {
      {"Name", "  quoted  "},  // quotes removed, what they hold kept
      {"Single", "x"},
      {"Half", "\"open"},      // an unmatched quote stays
      {"Empty", ""},
      {"Missing", "fallback"},
  };
  const PrivateProfile profile = PrivateProfile::parse(kProfile);
  for (const Case& c : cases) EXPECT_EQ(profile.get_string("parameter", c.key, "fallback"), c.expected) << c.key;
}

TEST(PrivateProfile, ReadsFilesAndToleratesMissingOnes) {
  // The process id keeps test runs going on at the same time from sharing a file.
  const auto file = std::filesystem::temp_directory_path() / ("qvt_profile_test_" + std::to_string(::getpid()) + ".ini");
  {
    // The stream closes at the end of this block, so the text is flushed before the readers open
    // the file.
    std::ofstream out(file, std::ios::binary);
    out << kProfile;
  }
  EXPECT_EQ(private_profile_int(file, "Parameter", "Watashi", 0), 2);
  EXPECT_EQ(private_profile_string(file, "Parameter", "Word", ""), "abc");
  std::filesystem::remove(file);
  // The same call gave 2 before the removal; 3 now shows that no earlier content is kept.
  EXPECT_EQ(private_profile_int(file, "Parameter", "Watashi", 3), 3);
  EXPECT_EQ(private_profile_string(file, "Parameter", "Word", "none"), "none");
}

}  // namespace
}  // namespace qvt::platform
