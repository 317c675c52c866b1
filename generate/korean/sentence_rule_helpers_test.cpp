/*
 * Checks how a polite negative is reshaped, by building a short sentence from ready-made words,
 * reading it in and calling RewriteMasen directly. A table covers the branches by comparing three
 * slots from the word before ませ onwards, along with the returned number. Two separate tests then
 * look at effects outside that table: the join mark on a phrase slot, and a potential verb whose
 * Korean must survive.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_test_words.h"
#include "generate/korean/test_support.h"

namespace qvt::kgen {
namespace {

using test::Loaded;
using test::Make;
using test::Word;
using namespace test::words;

TEST(RewriteMasen, EachKindOfPoliteNegative) {
  struct Case {
    std::string name;
    std::vector<Word> words;
    int s;  // the word before ませ + ん
    int result;
    // The Korean, state, code and surface of s, s + 1 and s + 2 afterwards.
    std::vector<std::optional<std::string_view>> korean;
    // These are RuleState values: 0 open, 1 set, 2 absorbed. Each row lists three, so states are
    // compared for every slot.
    std::vector<int> states;
    std::vector<std::optional<std::string_view>> code;
    std::vector<std::optional<std::string_view>> surface;
  };
  // The two でございません rows differ in how で was analysed: the particle leads to 없다 and a result of 3,
  // the copula to 아니다 and 4.
  const Case cases[] = {
      {"本でございません",
       {kHon, kDe, kGozaimase, kN},
       2,
       3,
       {{}, "없다"_ec, {}},
       {0, 0, 2},
       {{}, "3A", {}},
       {{}, "ない"_ec, {}}},
      {"高くありません",
       {kTakaku, kAri, kMase, kN},
       2,
       4,
       {"지 않다"_ec, {}, {}},
       {0, 2, 2},
       {"30R", {}, {}},
       {"ない"_ec, {}, {}}},
      {"本がありません", {kHon, kGa, kAri, kMase, kN}, 3, 4, {"없다"_ec, {}, {}}, {0, 2, 2}, {"1", {}, {}}, {"ない"_ec, {}, {}}},
      {"学生でありません",
       {kGakusei, kCopulaDeari, kMase, kN},
       2,
       4,
       {{}, " 아니다"_ec, {}},
       {0, 1, 2},
       {{}, "30R", {}},
       {{}, "ない"_ec, {}}},
      {"学生でございません (copula)",
       {kGakusei, kCopulaDe, kGozaimase, kN},
       2,
       4,
       {{}, " 아니다"_ec, {}},
       {0, 1, 2},
       {{}, "50R", {}},
       {{}, "ない"_ec, {}}},
      {"分かりません", {kWakari, kMase, kN}, 1, 3, {{}, {}, "모르다"_ec}, {2, 2, 0}, {{}, {}, "120"}, {}},
      {"行きません", {kIki, kMase, kN}, 1, 3, {"가다"_ec, "||", "||"}, {0, 2, 0}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded l = Make(c.words, {static_cast<int>(c.words.size())});
    ASSERT_GT(l.Read(), 0);
    const int span = 3;
    // Adding span to s gives the k that the method subtracts it from again; for s = 2 that is 5.
    EXPECT_EQ(l.sentence->RewriteMasen(c.s + span, span), c.result);
    for (int i = 0; i < 3; ++i) {
      const Slot& slot = l.sentence->At(c.s + i);
      SCOPED_TRACE(i);
      const auto at = static_cast<std::size_t>(i);
      // An empty entry, or a list shorter than three, leaves that field of the slot unchecked.
      if (at < c.korean.size() && c.korean[at]) {
        EXPECT_EQ(slot.korean.view(), *c.korean[at]);
      }
      if (at < c.states.size()) {
        EXPECT_EQ(slot.ruleState, c.states[at]);
      }
      if (at < c.code.size() && c.code[at]) {
        EXPECT_EQ(slot.korCode.view(), *c.code[at]);
      }
      if (at < c.surface.size() && c.surface[at]) {
        EXPECT_EQ(slot.surface.view(), *c.surface[at]);
      }
    }
  }
}

TEST(RewriteMasen, AdjectiveBeforeAriJoinsThePhrase) {
  // The adjective is a phrase of its own here, so the join has an earlier phrase to attach to.
  Loaded l = Make({kTakaku, kAri, kMase, kN}, {1, 3});
  ASSERT_GT(l.Read(), 0);
  l.sentence->RewriteMasen(5, 3);
  // Four morphemes fill slots 1 to 4, so the phrases are slots 5 and 6, and 6 is the one holding
  // あり.
  EXPECT_EQ(l.sentence->At(6).joinPrev, 1);
}

TEST(RewriteMasen, PotentialBeforeMasenKeepsItsKorean) {
  // The potential negation looks at ませ, which the rule has just absorbed,
  // so the potential is left as it was.
  Loaded l = Make({kKake, kMase, kN}, {3});
  ASSERT_GT(l.Read(), 0);
  EXPECT_EQ(l.sentence->RewriteMasen(4, 3), 3);
  EXPECT_EQ(l.sentence->At(1).korean, "쓸 수 있다"_ec);
  EXPECT_EQ(l.sentence->At(3).korean, "||");
}

}  // namespace
}  // namespace qvt::kgen
