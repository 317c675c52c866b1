#include "generate/korean/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "generate/korean/engine_literal.h"

namespace qvt::kgen {
namespace {

// ン is 0x83 0x93 and 的 is 0x93 0x49: the bytes of "ンI" hold 的 across the
// character boundary.
TEST(TextHelpers, AlignedSearchIgnoresMatchesAcrossCharacters) {
  const std::string straddling = std::string("ン"_ec) + "I";
  ASSERT_TRUE(straddling.ends_with("的"_ec));
  EXPECT_FALSE(EndsWithText(straddling, "的"_ec));
  EXPECT_FALSE(ContainsText(straddling, "的"_ec));
  EXPECT_TRUE(EndsWithText(std::string("ン的"_ec), "的"_ec));
  EXPECT_TRUE(ContainsText(std::string("A的B"_ec), "的"_ec));
  EXPECT_EQ(FindText(std::string("A的B的"_ec), "的"_ec), 1u);
  EXPECT_EQ(FindText("abc", "d"), std::string_view::npos);
  EXPECT_TRUE(EndsWithText("abc", ""));
  EXPECT_FALSE(EndsWithText("ab", "abc"));
}

}  // namespace
}  // namespace qvt::kgen
