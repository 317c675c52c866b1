/*
 * Checks the conversion between two-byte engine-code characters and their Latin spellings, the
 * final-consonant classes of Hangul and Hanja, and the helpers that walk mixed text. Spelling and
 * class lookups go through the one settings object that Sp() returns, which no test changes, so
 * the tests can run in any order. Malformed input, such as a lone lead byte, is tested beside good
 * input, because a lookup must answer it with blanks, -1 or no value.
 */
#include <gtest/gtest.h>

#include "generate/korean/engine_literal.h"
#include "generate/korean/hangul_spelling.h"
#include "generate/korean/hanja_reading.h"
#include "generate/korean/test_support.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

const HangulSpelling& Sp() { return test::TestSettings().spelling(); }

// Keeps the padding blanks, so an expectation compares all five positions and not just the
// letters.
std::string Spell(std::string_view c) {
  Spelling s = Sp().SpellHangul(c);
  return std::string(s.begin(), s.end());
}

TEST(HangulSpelling, SpellsSyllablesLettersAndNothingElse) {
  EXPECT_EQ(Spell("가"_ec), "ka   ");
  EXPECT_EQ(Spell("각"_ec), "kak  ");
  EXPECT_EQ(Spell("힝"_ec), "hif  ");
  EXPECT_EQ(Spell("ㄱ"_ec), "k    ");
  // A lone vowel is spelled from the first position, not from the second one it takes inside a
  // syllable.
  EXPECT_EQ(Spell("ㅣ"_ec), "i    ");
  EXPECT_EQ(Spell("A"), "     ");
  EXPECT_EQ(Spell("本"_ec), "     ");
  EXPECT_EQ(Spell("\x95"), "     ");       // a lead byte without its trail
  EXPECT_EQ(Spell("\xFC\xFC"), "     ");   // beyond the table
  EXPECT_EQ(HangulSpelling().SpellHangul("가"_ec)[0], ' ');  // no table at all
}

TEST(HangulSpelling, ReverseLookUpFindsSyllablesAndTheLetterRow) {
  // Receives the two bytes of one character and no terminator, hence the explicit length in the
  // comparisons.
  char out[2];
  ASSERT_TRUE(Sp().HangulFromSpelling("kak", out));
  EXPECT_EQ(std::string_view(out, 2), "각"_ec);
  ASSERT_TRUE(Sp().HangulFromSpelling("k", out));
  EXPECT_EQ(std::string_view(out, 2), "ㄱ"_ec);
  // The letter f stands both for the silent initial ㅇ and for the final one.
  ASSERT_TRUE(Sp().HangulFromSpelling("faf", out));
  EXPECT_EQ(std::string_view(out, 2), "앙"_ec);
  EXPECT_FALSE(Sp().HangulFromSpelling("zzzzz", out));
  EXPECT_FALSE(Sp().HangulFromSpelling("toolong", out));
}

TEST(HangulSpelling, FinalConsonantClasses) {
  struct Case {
    std::string_view c;
    int cls;
  };
  // Class 0 has no final, 2 ends in ㄹ, 1 in another consonant, and -1 is no Hangul, which includes
  // Hanja.
  const Case cases[] = {{"가"_ec, 0}, {"각"_ec, 1}, {"갈"_ec, 2}, {"책"_ec, 1},
                        {"나"_ec, 0}, {"말"_ec, 2}, {"A", -1},    {"\x95\x9F", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.c)));
    EXPECT_EQ(Sp().FinalConsonantClass(c.c), c.cls);
  }
}

// KS 0xCAA1 (伽, 가) sits at row 42 cell 1: engine code 0x959F.
TEST(HanjaReading, FirstAndLastHanjaAndRowsMovedInTheEngineCode) {
  EXPECT_EQ(HanjaReading("\x95\x9F").value_or(""), "가"_ec);
  // KS 0xFDFE (詰, 힐): row 93 cell 94 sits in engine row 105.
  EXPECT_EQ(HanjaReading("\xF5\x9E").value_or(""), "힐"_ec);
  // KS 0xCFA1, the first Hanja of row 47, sits in engine row 95.
  EXPECT_TRUE(HanjaReading("\xF0\x40").has_value());
  EXPECT_FALSE(HanjaReading("\x98\x40").has_value());  // engine row 47 holds no Hanja
  EXPECT_FALSE(HanjaReading("가"_ec).has_value());
  EXPECT_FALSE(HanjaReading("A").has_value());
  // FinalConsonantClass gives -1 for these same bytes; here the class comes from the reading 가,
  // which has no final.
  EXPECT_EQ(Sp().HanjaFinalClass("\x95\x9F"), 0);
  EXPECT_EQ(Sp().HanjaFinalClass("\xF5\x9E"), 2);
}

TEST(HangulSpelling, WordFinalClassLooksInsideRoundBrackets) {
  std::string sky = "(" + std::string("하늘"_ec) + ")";
  EXPECT_EQ(Sp().WordFinalClass(sky, LastChar(sky)), 2);
  EXPECT_EQ(Sp().WordFinalClass("ABC)", 3), -1);
  // The brackets hold no Korean, so the class is that of 책 before them.
  std::string noun = std::string("책"_ec) + "(A)";
  EXPECT_EQ(Sp().WordFinalClass(noun, LastChar(noun)), 1);
}

TEST(TextHelpers, WalkCharactersOfMixedText) {
  // Characters start at bytes 0, 1, 3 and 5.
  std::string s = "A" + std::string("가나"_ec) + "B";
  EXPECT_EQ(LastChar(s), 5u);
  EXPECT_EQ(PrevChar(s, 5), 3u);
  EXPECT_EQ(PrevChar(s, 0), 0u);
  EXPECT_EQ(LastChar(""), 0u);
  char blanks[] = "ab   ";
  EXPECT_EQ(TrimRightBlanks(blanks, 4), 1);
  EXPECT_STREQ(blanks, "ab");
  char all[] = "   ";
  EXPECT_EQ(TrimRightBlanks(all, 2), -1);
  EXPECT_TRUE(IsJamo("ㄱ"_ec));
  EXPECT_TRUE(IsJamo("ㅣ"_ec));
  EXPECT_FALSE(IsJamo("가"_ec));
  EXPECT_EQ(LatinLetterOf("b"), 'B');
  EXPECT_EQ(LatinLetterOf("Ｚ"_ec), 'Z');
  EXPECT_EQ(LatinLetterOf("ａ"_ec), 'A');
  EXPECT_EQ(LatinLetterOf("가"_ec), 0);
  EXPECT_TRUE(IsAEoSyllableSpelling("ka   "));
  // Here r is ㅓ, and a following i turns it into ㅔ.
  EXPECT_TRUE(IsAEoSyllableSpelling("kri  "));
  EXPECT_FALSE(IsAEoSyllableSpelling("kak  "));
  EXPECT_FALSE(IsAEoSyllableSpelling("ko   "));
}

}  // namespace
}  // namespace qvt::kgen
