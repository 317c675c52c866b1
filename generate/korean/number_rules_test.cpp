/*
 * Runs ApplyNumberRules on sentences built by hand and then looks at single slots. The cases cover
 * three results: numeral translations rewritten as digits, the Korean counter picked from the
 * counted noun, and the rule state left on a polite auxiliary before an ending. A fresh sentence
 * is built for each case, because the rules change it in place. Slots are numbered from 1 across
 * phrase borders, so an expected index depends on how many words stand before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate/korean/engine_literal.h"
#include "generate/korean/hand_built_sentence.h"

namespace qvt::kgen {
namespace {

using test::HandBuiltSentence;
using test::Morph;

Morph Numeral(std::string_view korean) { return {"三"_ec, "三"_ec, "06070000", korean}; }

struct NumeralCase {
  std::string_view korean;
  std::string_view expected;
};

TEST(ApplyNumberRules, NumeralsAreWrittenInDigits) {
  // The leading zeros lengthen the text while its value stays 30, so these two strings differ only
  // in length, and the longer one must come back unchanged.
  const std::string longText = std::string(61, '0') + std::string("3십"_ec);  // 64 bytes
  const std::string tooLong = std::string(62, '0') + std::string("3십"_ec);  // 65 bytes
  const NumeralCase cases[] = {
      {"3백5십"_ec, "350"},
      {"십"_ec, "10"},
      {"2천5백만"_ec, "2500만"_ec},
      {"백"_ec, "100"},
      {"1만2천"_ec, "1만 2000"_ec},  // spaced by its unit of ten thousand
      {"3십.5"_ec, "30.5"},
      {"3십.오"_ec, "3십.오"_ec},   // a mark followed by anything but digits
      {"몇십"_ec, "수십"_ec},       // some tens (何十), not a number
      {"零백"_ec, "零백"_ec},
      {"3백원"_ec, "3백원"_ec},     // not a number text
      {"35", "35"},                 // no number word: nothing to do
      {tooLong, tooLong},
      {"99999999999999999999십", "99999999999999999999십"},  // beyond 64 bits
  };
  for (const NumeralCase& c : cases) {
    SCOPED_TRACE(c.expected);
    HandBuiltSentence s({{{Numeral(c.korean)}}});
    s->ApplyNumberRules();
    EXPECT_EQ(s[1].korean.view(), c.expected);
  }
  HandBuiltSentence s({{{Numeral(longText)}}});
  s->ApplyNumberRules();
  EXPECT_EQ(s[1].korean.view(), "30");
}

TEST(ApplyNumberRules, OnlyNumeralsAreConverted) {
  // 백화점 begins with the number word 백, but its code is 06010000 and not the 06070000 of a numeral,
  // so the text must stay.
  HandBuiltSentence s({{{{"百貨店"_ec, "百貨店"_ec, "06010000", "백화점"_ec}}}});
  s->ApplyNumberRules();
  EXPECT_EQ(s[1].korean.view(), "백화점"_ec);
}

TEST(ApplyNumberRules, CounterForHonFollowsTheCountedNoun) {
  const Morph hon{"本"_ec, "本"_ec, "14030000", "자루"_ec};
  const Morph wo{"を"_ec, "を"_ec, "09010000", "|1을|0를"_ec};
  const Morph wine{"ワイン"_ec, "ワイン"_ec, "06010000", "와인"_ec, "14350"};
  const Morph cigarette{"たばこ"_ec, "たばこ"_ec, "06010000", "담배"_ec, "11000/14351"};
  const Morph pencil{"鉛筆"_ec, "鉛筆"_ec, "06010000", "연필"_ec, "14200"};
  struct Case {
    std::vector<test::TestPhrase> phrases;
    // With を, the words before 本 fill slots 1 to 3 and the counter is slot 4; without を it is slot
    // 3.
    int counter;
    std::string_view expected;
  };
  const Case cases[] = {
      {{{{wine, wo}}, {{Numeral("3"), hon}}}, 4, "병"_ec},
      {{{{wine}}, {{Numeral("3"), hon}}}, 3, "병"_ec},
      {{{{cigarette, wo}}, {{Numeral("2"), hon}}}, 4, "개피"_ec},
      {{{{pencil, wo}}, {{Numeral("3"), hon}}}, 4, "자루"_ec},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    HandBuiltSentence s(c.phrases);
    s->ApplyNumberRules();
    EXPECT_EQ(s[c.counter].korean.view(), c.expected);
  }
}

TEST(ApplyNumberRules, EndingOfClassROrAAbsorbsMasu) {
  const Morph stem{"行き"_ec, "行く"_ec, "02010107", "가다"_ec};
  const Morph masu{"ます"_ec, "ます"_ec, "14073102", "||"};
  const Morph desu{"です"_ec, "です"_ec, "14002602", "||"};
  auto ending = [](std::string_view base, std::string_view code) {
    // The surface stays から for all bases, so a result that differs between から, ぬ and が can only
    // come from the base form.
    return Morph{"から"_ec, base, "09030000", "기 때문에"_ec, "", code};
  };
  struct Case {
    Morph polite;
    Morph ending;
    int state;
  };
  // Absorbing needs both conditions at once: から with class D stays open, and so do ぬ and が with
  // class R.
  const Case cases[] = {
      {masu, ending("から"_ec, "00R"), kStateAbsorbed},
      {masu, ending("から"_ec, "00A"), kStateAbsorbed},
      {desu, ending("から"_ec, "00R"), kStateAbsorbed},
      {masu, ending("から"_ec, "00D"), kStateOpen},
      {masu, ending("ぬ"_ec, "00R"), kStateOpen},
      {masu, ending("が"_ec, "00R"), kStateOpen},
  };
  for (const Case& c : cases) {
    HandBuiltSentence s({{{stem, c.polite, c.ending}}});
    s->ApplyNumberRules();
    EXPECT_EQ(s[2].ruleState, c.state) << c.ending.korCode << " " << c.polite.korean;
  }
}

}  // namespace
}  // namespace qvt::kgen
