#include "generate/korean/number_words.h"

#include <gtest/gtest.h>

#include <string>

#include "generate/korean/engine_literal.h"

namespace qvt::kgen {
namespace {

struct NumberCase {
  std::string_view text;
  std::string_view expected;  // empty: not a number text
};

TEST(ParseNumberWords, NumberWordsBecomeDigits) {
  const NumberCase cases[] = {
      {"3백5십"_ec, "350"},
      {"십"_ec, "10"},
      {"백"_ec, "100"},
      {"천"_ec, "1000"},
      {"2천5백만"_ec, "2500만"_ec},
      {"1만2천"_ec, "1만2000"_ec},
      {"3억2천만5백"_ec, "3억2000만500"_ec},
      {"만"_ec, "1만"_ec},
      {"12백"_ec, "1200"},
      {"1천2백3십4"_ec, "1234"},
      {"3십.5"_ec, "30.5"},
      {"2백,5"_ec, "200,5"},
      {"5십・3"_ec, "50・3"_ec},
      {"3십.x"_ec, "30.x"},  // the caller checks what follows a mark
  };
  for (const NumberCase& c : cases) {
    std::string out;
    EXPECT_TRUE(ParseNumberWords(c.text, out)) << c.expected;
    EXPECT_EQ(out, c.expected);
  }
}

TEST(ParseNumberWords, TextsThatAreNotNumbersAreRefused) {
  const std::string_view cases[] = {"3백원"_ec, "3백a", "몇십"_ec, "백 "_ec, "百"_ec};
  for (std::string_view text : cases) {
    std::string out;
    EXPECT_FALSE(ParseNumberWords(text, out));
  }
}

// Twenty digits do not fit 64 bits; the text must be refused, never wrapped.
TEST(ParseNumberWords, ValueBeyondSixtyFourBitsIsRefusedNotWrapped) {
  std::string out;
  EXPECT_FALSE(ParseNumberWords(std::string("99999999999999999999") + std::string("십"_ec), out));
  EXPECT_FALSE(ParseNumberWords(std::string("9999999999999999") + std::string("천"_ec), out));
  EXPECT_TRUE(ParseNumberWords(std::string("999999999999999") + std::string("천"_ec), out));
  EXPECT_EQ(out, "999999999999999000");
}

// Each 천만 of four bytes writes six; sixty-four bytes of them would
// overrun the result buffer.
TEST(ParseNumberWords, ResultLongerThanItsBufferIsRefused) {
  std::string text;
  while (text.size() + 4 <= 64) text += std::string("천만"_ec);
  std::string out;
  EXPECT_FALSE(ParseNumberWords(text, out));
  EXPECT_LE(out.size(), kMaxNumberTextBytes);
  std::string shorter;
  for (int i = 0; i < 11; ++i) shorter += std::string("천만"_ec);
  EXPECT_TRUE(ParseNumberWords(shorter, out));
  EXPECT_EQ(out.size(), 66u);
}

TEST(ParseNumberWords, AllDigits) {
  EXPECT_TRUE(IsAllDigits(""));
  EXPECT_TRUE(IsAllDigits("0123456789"));
  EXPECT_FALSE(IsAllDigits("12a"));
  EXPECT_FALSE(IsAllDigits("1 2"));
}

}  // namespace
}  // namespace qvt::kgen
