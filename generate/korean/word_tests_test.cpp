/*
 * Checks the morpheme tests on small sentences built by the test support. Most cases fill one slot
 * of a sentence of plain nouns by hand and compare several answers at once, so that neighbouring
 * classes or forms are told apart. The others build sentences with phrases or verbs to check the
 * returned positions.
 */
#include <gtest/gtest.h>

#include "generate/korean/korean_sentence.h"
#include "generate/korean/test_support.h"

namespace qvt::kgen {
namespace {

using test::Loaded;
using test::Make;
using test::Word;


// A sentence of `n` nouns in one phrase, the semantic codes set afterwards.
Loaded Nouns(int n) {
  Loaded l = Make(std::vector<Word>(static_cast<std::size_t>(n), test::kNoun), {n});
  l.Read();
  return l;
}

TEST(WordTests, SemanticClasses) {
  struct Case {
    const char* codes;
    bool person, place, time;
  };
  // 12100 gives person, 11700 place and 11600 time. The first two cases need one answer from each
  // code, so they fail if the code after the slash is not read.
  const Case cases[] = {{"12100/11700", true, true, false},
                        {"11600/12100", true, false, true},
                        {"12500", false, true, false},
                        {"", false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    Loaded l = Nouns(1);
    l.sentence->slot(1).semanticCodes.assign(c.codes);
    EXPECT_EQ(IsPersonNoun(*l.sentence, 1), c.person);
    EXPECT_EQ(IsPlaceNoun(*l.sentence, 1), c.place);
    EXPECT_EQ(IsTimeNoun(*l.sentence, 1), c.time);
  }
}

TEST(WordTests, CompanionVerbs) {
  struct Case {
    const char* codes;
    bool companion;
  };
  // The first two pass because no first code begins with 2. "21600" fails alone, and the last case
  // shows the second code saving it.
  for (Case c : {Case{"", true}, Case{"11000", true}, Case{"21521", true}, Case{"23599", true},
                 Case{"21600", false}, Case{"21600/21700", true}}) {
    SCOPED_TRACE(c.codes);
    Loaded l = Nouns(1);
    l.sentence->slot(1).semanticCodes.assign(c.codes);
    EXPECT_EQ(IsCompanionVerb(*l.sentence, 1), c.companion);
  }
}

TEST(WordTests, PastAndTerminalForms) {
  struct Case {
    const char* type;
    const char* form;
    bool past, plainPast, terminal;
  };
  // 21/29 separates past from plain past, and 5/11, a te-form, is none of the three. The empty
  // pair makes sure that a slot without conjugation answers no throughout.
  const Case cases[] = {
      {"5", "8", true, true, false},   {"5", "11", false, false, false}, {"25", "19", true, true, false},
      {"21", "29", true, false, false}, {"27", "6", true, false, false},  {"5", "2", false, false, true},
      {"21", "26", false, false, true}, {"28", "4", false, false, true},  {"", "", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "/" + c.form);
    Loaded l = Nouns(1);
    l.sentence->slot(1).conjType.assign(c.type);
    l.sentence->slot(1).conjForm.assign(c.form);
    EXPECT_EQ(IsPastForm(*l.sentence, 1), c.past);
    EXPECT_EQ(IsPlainPastForm(*l.sentence, 1), c.plainPast);
    EXPECT_EQ(IsTerminalForm(*l.sentence, 1), c.terminal);
  }
}

TEST(WordTests, FixedAndAbsorbedMorphemesAreInvisibleToTextTests) {
  Loaded l = Nouns(1);
  KoreanSentence& s = *l.sentence;
  EXPECT_TRUE(MorphemeIs(s, 1, "本"_ec));
  EXPECT_TRUE(MorphemeReadingIs(s, 1, "本"_ec));
  for (int state : {kStateFixed, kStateAbsorbed}) {
    s.slot(1).ruleState = state;
    EXPECT_FALSE(MorphemeIs(s, 1, "本"_ec));
    EXPECT_FALSE(MorphemeReadingIs(s, 1, "本"_ec));
  }
  // Empty text would equal the text of an empty slot, so the position check has to refuse 0.
  EXPECT_FALSE(MorphemeReadingIs(s, 0, ""));
  EXPECT_FALSE(MorphemeIs(s, 400, ""));  // outside the slots: an empty slot, never matched by text
  // The slot is still absorbed from the loop above, yet the part-of-speech test sees it.
  EXPECT_TRUE(MorphemeHasForm(s, 1, "6", "1"));
}

TEST(WordTests, PredicateStartAndPreviousOpenMorpheme) {
  Word study{"勉強"_ec, "勉強"_ec, "06020000", "공부"_ec};
  Word book = test::kNoun;
  Word suru{"する"_ec, "する"_ec, "02011602", "하다"_ec};
  Loaded a = Make({study, suru}, {2});
  a.Read();
  // 勉強 has entry 2 and draws the start back to 1; 本 has entry 1, so the second sentence starts at
  // する.
  EXPECT_EQ(PredicateStart(*a.sentence, 2), 1);
  Loaded b = Make({book, suru}, {2});
  b.Read();
  EXPECT_EQ(PredicateStart(*b.sentence, 2), 2);

  Loaded l = Nouns(5);
  for (int k : {3, 4, 5}) l.sentence->slot(k).ruleState = kStateAbsorbed;
  EXPECT_EQ(PreviousOpenMorpheme(*l.sentence, 5), 2);
  EXPECT_EQ(PreviousOpenMorpheme(*l.sentence, 2), 2);
}

TEST(WordTests, PhraseStartAndJoin) {
  Loaded l = Make({test::kNoun, test::kParticleWo, test::kVerb, test::kPeriod}, {2, 2});
  l.Read();
  KoreanSentence& s = *l.sentence;
  // Four morphemes take slots 1 to 4 and the two phrases 5 and 6. Morpheme 3 opens the second
  // phrase, while 4 lies inside it.
  EXPECT_EQ(PhraseStartingAt(s, 3), 6);
  EXPECT_EQ(PhraseStartingAt(s, 4), 0);
  EXPECT_EQ(s.JoinPhraseAt(3), 6);
  EXPECT_EQ(s.At(6).joinPrev, 1);
  EXPECT_EQ(s.JoinPhraseAt(4), 0);
}

TEST(WordTests, EndsWithHadaAndConjugationKinds) {
  Loaded l = Nouns(2);
  l.sentence->slot(1).korean.assign("공부하다"_ec);
  l.sentence->slot(2).korean.assign("먹다"_ec);
  EXPECT_TRUE(EndsWithHada(*l.sentence, 1));
  EXPECT_FALSE(EndsWithHada(*l.sentence, 2));
  // 17 is the last of the verb types, so this also checks the upper end of the range.
  l.sentence->slot(1).conjType.assign("17");
  l.sentence->slot(2).conjType.assign("19");
  EXPECT_TRUE(IsVerbType(*l.sentence, 1));
  EXPECT_TRUE(IsAdjectiveType(*l.sentence, 2));
  EXPECT_TRUE(HasConjugation(*l.sentence, 2));
  EXPECT_FALSE(HasConjugation(*l.sentence, 3));
}

}  // namespace
}  // namespace qvt::kgen
