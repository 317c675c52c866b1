#include "generate/common/fixed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace qvt::gen {
namespace {

using namespace std::string_view_literals;

TEST(FixedText, EqualsOnlyTheWholeText) {
  struct Case {
    std::string_view held, other;
    bool equal;
  };
  const Case cases[] = {
      {"", "", true},           {"", "a", false},          {"ab", "", false},
      {"ab", "ab", true},       {"ab", "a", false},        {"a", "ab", false},
      {"ab", "ab\0"sv, false},  {"ab", "a\0"sv, false},    {"abcd", "abcde", false},
      {"abcd", "abcd", true},   {"abc", "abd", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.held) + " / " + std::string(c.other));
    FixedText<5> field;
    field.assign(c.held);
    EXPECT_EQ(field == c.other, c.equal);
    EXPECT_EQ(field == c.other, field.view() == c.other);
  }
}

// A text cut short by a rule keeps its later bytes behind the terminator;
// they take no part in a comparison.
TEST(FixedText, BytesBehindTheTerminatorDoNotCount) {
  FixedText<5> field;
  field.assign("abcd");
  field.set_byte(2, '\0');
  EXPECT_TRUE(field == "ab");
  EXPECT_FALSE(field == "ab\0d"sv);
  EXPECT_FALSE(field == "abcd");
}

}  // namespace
}  // namespace qvt::gen
