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
      {"abcd", "abcd", true},   {"abc", "abd", false},     {"ab", "xb", false},
      {"a", "a", true},         {"", "\0"sv, false},        {"a", "ab", false},
      {"ab", "ac", false},      {"abc", "abd", false},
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
  const char expected[] = {'a', 'b', '\0', '\0', '\0', '\0', '\0'};
  for (std::size_t i = 0; i < sizeof expected; ++i) EXPECT_EQ(field.at(i), expected[i]) << i;
}

// A field set from a part of itself keeps that text, and an assignment
// leaves nothing of the old text behind its terminator.
TEST(FixedText, AssignTakesAPartOfItselfAndClearsTheRest) {
  FixedText<6> field;
  field.assign("abcde");
  field.assign(field.view().substr(2));
  EXPECT_EQ(field.view(), "cde");
  field.assign(field.view().substr(0, 1));
  EXPECT_EQ(field.view(), "c");
  for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(field.byte(i), '\0') << i;
  EXPECT_TRUE(field.assign("x\0yz"sv));
  EXPECT_EQ(field.view(), "x");
  EXPECT_FALSE(field.assign("abcdefg"));
  EXPECT_EQ(field.view(), "abcde");
}

}  // namespace
}  // namespace qvt::gen
