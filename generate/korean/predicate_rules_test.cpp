// The predicate rule pass on whole sentences: each case reads a sentence,
// runs the pass alone and looks at the slots it decided on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_test_words.h"
#include "generate/korean/rule_test_support.h"
#include "generate/korean/test_support.h"

namespace qvt::kgen {
namespace {

using test::Loaded;
using test::Make;
using test::Word;
using namespace test::words;

// The predicate pass alone on each case; a joinPrev expectation names the
// morpheme that begins the phrase.
void RunCases(const std::vector<test::RuleCase>& cases) {
  // Only ApplyPredicateRules runs here, so the expected text may be half finished: Korean can
  // still be in its dictionary shape (안 되다), a particle can still list both its shapes (|1이|0가),
  // and the code and form tell what is left to conjugate. Slots are numbered from 1 through the
  // whole sentence, whatever phrase they belong to.
  test::RunCases(cases, [](KoreanSentence& s) { s.ApplyPredicateRules(); });
}

// A negative ending spread over several morphemes is gathered into fewer of them. In 行かなくてはいけません
// slot 4 (いけ) holds 안 되다, slot 5 is rewritten from ませ to ます, form 2, and ん in slot 6 is absorbed
// (state 2). With でした behind it slot 5 becomes ました, form 5, instead: the past lives in that
// rewritten ending, so slots 6 and 7 can both be absorbed.
TEST(NegationRules, ProhibitiveObligationAndPotential) {
  // Potentials are split by what the dictionary gives. でき brings only 수 있다, so it is absorbed and
  // ない says 수 없다, code 3AL; 書け brings 쓸 수 있다, so it keeps the stem as 쓸다 and ない takes the rest,
  // code 3AR. Before まい the verb itself turns to 쓸 수 없다, as the slot of まい holds 을 것이다. The two と
  // cases differ in the word: kToParticle (와) is absorbed and the last ない becomes 야 하다, while kTo
  // (고) is left as it is.
  RunCases({
      {"行くな", {kIku, kNa}, {2}, {{.k = 2, .korean = "지 마라"_ec, .state = -1, .ending = 'R'}}},
      {"それはな", {kSore, kWa, kNa}, {3}, {{.k = 3, .korean = "", .state = 0}}},
      {"行かなくてはいけません",
       {kIka, kNakute, kWa, kIke, kMase, kN, kPeriod},
       {3, 4},
       {{.k = 3, .state = 0},
        {.k = 4, .korean = "안 되다"_ec, .code = "100"},
        {.k = 5, .surface = "ます"_ec, .form = "2"},
        {.k = 6, .state = 2}}},
      {"行かなくてはいけませんでした",
       {kIka, kNakute, kWa, kIke, kMase, kN, kDeshita},
       {3, 4},
       {{.k = 4, .korean = "안 되다"_ec},
        {.k = 5, .surface = "ました"_ec, .form = "5"},
        {.k = 6, .state = 2},
        {.k = 7, .state = 2}}},
      {"行かないといけない",
       {kIka, kNaiSuffix, kToParticle, kIke, kNai},
       {3, 2},
       {{.k = 2, .state = 2},
        {.k = 3, .state = 2},
        {.k = 4, .state = 2},
        {.k = 5, .korean = "야 하다"_ec, .state = -1, .code = "10Y"}}},
      {"行かないと with Korean 고",
       {kIka, kNaiSuffix, kTo, kIke, kNai},
       {3, 2},
       {{.k = 3, .korean = "고"_ec, .state = 0}, {.k = 5, .korean = "없다"_ec}}},
      {"行かないでほしい",
       {kIka, kNaide, kHoshii},
       {3},
       {{.k = 2, .korean = "지 않기를"_ec, .state = 1}, {.k = 3, .korean = "바라다"_ec}}},
      {"potential of its own + ない",
       {kDekiPotential, kNaiSuffix},
       {2},
       {{.k = 1, .state = 2}, {.k = 2, .korean = " 수 없다"_ec, .code = "3AL"}}},
      {"longer potential + ない",
       {kKake, kNaiSuffix},
       {2},
       {{.k = 1, .korean = "쓸다"_ec, .state = 0}, {.k = 2, .korean = " 수 없다"_ec, .code = "3AR"}}},
      {"まい after a potential",
       {kKake, kMai},
       {2},
       {{.k = 1, .korean = "쓸 수 없다"_ec}, {.k = 2, .korean = "을 것이다"_ec}}},
  });
}

TEST(NegationRules, QuotingVerbAfterNaiToStopsTheRule) {
  // Stands in slot 4, in a phrase of its own; 行か, ない and と take slots 1 to 3.
  Word say{"言う"_ec, "言う"_ec, "02011202", "말하다"_ec, "1"};
  Loaded l = Make({kIka, kNaiSuffix, kTo, say}, {3, 1});
  ASSERT_GT(l.Read(), 0);
  // The word above gives no semantic codes, so 言う gets its code by hand. This has to wait for
  // Read, which puts the words into the slots.
  l.sentence->slot(4).semanticCodes.assign("23100");
  // The negation rule alone: in the whole pass the quotation rule then
  // gives と its quoting form.
  l.sentence->ApplyNegation(2);
  // 고 is what kTo brings from the dictionary, and state 0 below means that no rule has fixed or
  // absorbed と.
  EXPECT_EQ(l.sentence->At(3).korean, "고"_ec);
  EXPECT_EQ(l.sentence->At(3).ruleState, 0);
}

// Negation after adjectives and in tag questions. In 静かじゃありませんか the じゃ step at slot 1 finds あり in
// slot 2, hands that slot to ApplyAdjectiveMasen, then absorbs it and joins the phrase that begins
// there. Slot 3 ends as 지 않습니까, か in slot 5 is absorbed, and the full stop in slot 6 becomes a
// question mark. With ございませ the ending takes two slots: 高くございませんでしたか gives 지 않았 in slot 2 and 습니까
// in slot 3.
TEST(NegationRules, TagQuestionsAndAdverbialNegation) {
  // What follows decides the ending: 人 after ません gives the noun-modifying 지 않은, and ね after でした
  // gives 지 않았네요. 高く gets form 7 before あり but form 8 before はあった. A slot can be listed twice, as
  // k = 3 in 静かではない: once for the morpheme itself and once for the phrase that starts at it.
  RunCases({
      {"書こうではないか。",
       {kKakou, kCopulaDe, kWa, kNaiSuffix, kKa, kPeriod},
       {1, 5},
       {{.k = 2, .state = 2},
        {.k = 3, .korean = "는 것이"_ec, .state = -1},
        {.k = 4, .korean = " 아니다"_ec, .state = -1},
        {.k = 5, .korean = "가"_ec, .state = -1, .ending = 'P'},
        {.k = 6, .korean = "?"}}},
      {"高いじゃない", {kTakai, kJa, kNaiSuffix}, {3}, {{.k = 2, .state = 2}, {.k = 3, .korean = "지 않니"_ec, .state = -1, .ending = 'R'}}},
      {"高かったじゃないか",
       {kTakakatta, kJa, kNaiSuffix, kKa},
       {4},
       {{.k = 3, .korean = "지 않다"_ec, .ending = 'D'}, {.k = 4, .korean = "가"_ec, .state = -1, .ending = 'P'}}},
      {"行くではありませんか。",
       {kIku, kCopulaDe, kWa, kAri, kMase, kN, kKa, kPeriod},
       {1, 7},
       {{.k = 4, .korean = "지 않습니까"_ec, .state = 1, .ending = 'R'},
        {.k = 5, .state = 2},
        {.k = 6, .state = 2},
        {.k = 7, .state = 2},
        {.k = 8, .korean = "?"}}},
      {"静かではない",
       {kShizukaDe, kWa, kNaiSuffix},
       {2, 1},
       {{.k = 2, .state = 2}, {.k = 3, .korean = "지 않다"_ec, .code = "30R"}, {.k = 3, .joinPrev = 1}}},
      {"高くはあった",
       {kTakaku, kWa, kAtta},
       {2, 1},
       {{.k = 1, .form = "8"}, {.k = 2, .state = 2}, {.k = 3, .state = 2}, {.k = 3, .joinPrev = 1}}},
      {"高くありません",
       {kTakaku, kAri, kMase, kN},
       {1, 3},
       {{.k = 1, .form = "7"},
        {.k = 2, .state = 2},
        {.k = 3, .korean = "지 않습니다"_ec, .state = 1, .code = "1aR"},
        {.k = 4, .state = 2},
        {.k = 2, .joinPrev = 1}}},
      {"高くはございません",
       {kTakaku, kWa, kGozaimase, kN, kPeriod},
       {2, 3},
       {{.k = 2, .state = 2},
        {.k = 3, .korean = "지 않"_ec, .state = 1, .ending = 'R'},
        {.k = 4, .korean = "습니다"_ec, .state = 1}}},
      {"高くございませんでしたか。",
       {kTakaku, kGozaimase, kN, kDeshita, kKa, kPeriod},
       {1, 5},
       {{.k = 2, .korean = "지 않았"_ec},
        {.k = 3, .korean = "습니까"_ec},
        {.k = 4, .state = 2},
        {.k = 5, .state = 2},
        {.k = 6, .korean = "?"}}},
      {"静かでありません",
       {kShizukaDeari, kMase, kN, kPeriod},
       {3, 1},
       {{.k = 2, .korean = "지 않습니다"_ec, .state = 1, .code = "3aR"}, {.k = 3, .state = 2}}},
      {"静かでありませんでしたね",
       {kShizukaDeari, kMase, kN, kDeshita, kNe},
       {5},
       {{.k = 2, .korean = "지 않았네요"_ec}, {.k = 4, .state = 2}, {.k = 5, .state = 2}}},
      {"静かでありません人",
       {kShizukaDeari, kMase, kN, kHito},
       {3, 1},
       {{.k = 2, .korean = "지 않은"_ec, .code = "30R"}}},
      {"静かじゃありませんか",
       {kShizukaJa, kAri, kMase, kN, kKa, kPeriod},
       {1, 5},
       {{.k = 2, .state = 2},
        {.k = 3, .korean = "지 않습니까"_ec},
        {.k = 5, .state = 2},
        {.k = 6, .korean = "?"},
        {.k = 2, .joinPrev = 1}}},
  });
}

// ApplyCopulaNegation is called at the noun, before the pass reaches で, and writes ahead. In
// 学生ではない, で (에서) turns into the subject particle |1이|0가, は is absorbed and 없다 becomes 아니다. The
// marks hold both shapes of the particle: the 1 part follows a final consonant, the 0 part a
// vowel, so 학생 gets 이. Without a negation no particle is wanted: in 学生である, で is absorbed, ある
// itself becomes |1이다|0다 and its phrase is joined, since the Korean copula is written onto its
// noun.
TEST(CopulaRules, NegationAfterNouns) {
  // も changes the pair: でもない gives 도 and 아니다, でもある gives 이기도 and 하다. であった has the same Korean as
  // である, and only form 19 against form 2 keeps the past. でございません is rewritten as であり, form 18,
  // followed by ませ, while ではございません gets the particle choice with a blank in each part.
  RunCases({
      {"学生ではない",
       {kGakusei, kDe, kWa, kNai},
       {3, 1},
       {{.k = 2, .korean = "|1이|0가"_ec, .state = -1},
        {.k = 3, .state = 2},
        {.k = 4, .korean = "아니다"_ec, .code = "30R"}}},
      {"学生じゃない", {kGakusei, kJa, kNai}, {2, 1}, {{.k = 2, .korean = "|1이|0가"_ec}, {.k = 3, .korean = "아니다"_ec, .code = "30R"}}},
      {"学生でもない", {kGakusei, kDemo, kNai}, {2, 1}, {{.k = 2, .korean = "도"_ec}, {.k = 3, .korean = "아니다"_ec}}},
      {"学生でもある", {kGakusei, kDemo, kAru}, {2, 1}, {{.k = 2, .korean = "이기도"_ec}, {.k = 3, .korean = "하다"_ec}}},
      {"学生である",
       {kGakusei, kDe, kAru},
       {2, 1},
       {{.k = 2, .state = 2},
        {.k = 3, .korean = "|1이다|0다"_ec, .code = "30", .form = "2"},
        {.k = 3, .joinPrev = 1}}},
      {"学生であった", {kGakusei, kDe, kAtta}, {2, 1}, {{.k = 3, .korean = "|1이다|0다"_ec, .form = "19"}}},
      {"学生ではあった", {kGakusei, kDe, kWa, kAtta}, {3, 1}, {{.k = 2, .state = 2}, {.k = 3, .state = 2}, {.k = 4, .form = "19"}}},
      {"学生ではありません",
       {kGakusei, kDe, kWa, kAri, kMase, kN, kPeriod},
       {3, 4},
       {{.k = 2, .korean = "|1이|0가"_ec, .state = -1},
        {.k = 3, .state = 2},
        {.k = 4, .state = 2},
        {.k = 5, .korean = "아닙니다"_ec, .state = 1, .code = "3bS"},
        {.k = 6, .state = 2}}},
      {"学生ではありません人",
       {kGakusei, kDe, kWa, kAri, kMase, kN, kHito},
       {3, 3, 1},
       {{.k = 5, .korean = "아닌"_ec, .code = "30S"}}},
      {"学生ではありませんでしたか。",
       {kGakusei, kDe, kWa, kAri, kMase, kN, kDeshita, kKa, kPeriod},
       {3, 6},
       {{.k = 5, .korean = "아니었습니까"_ec}, {.k = 7, .state = 2}, {.k = 8, .state = 2}, {.k = 9, .korean = "?"}}},
      {"学生ではありませんでした。",
       {kGakusei, kDe, kWa, kAri, kMase, kN, kDeshita, kPeriod},
       {3, 5},
       {{.k = 5, .korean = "아니었습니다"_ec, .code = "3aS"}, {.k = 8, .korean = "."}}},
      {"学生でありませんよ",
       {kGakusei, kDe, kAri, kMase, kN, kYo},
       {2, 4},
       {{.k = 2, .korean = "|1이|0가"_ec, .state = 0}, {.k = 3, .state = 2}, {.k = 4, .korean = "아닌데요"_ec}, {.k = 6, .state = 2}}},
      {"学生でございます",
       {kGakusei, kCopulaDe, kGozaimasu},
       {2, 1},
       {{.k = 2, .korean = "|1이다|0다"_ec, .code = "30"}, {.k = 3, .code = "50S"}}},
      {"学生でございません",
       {kGakusei, kDe, kGozaimase, kN, kPeriod},
       {2, 3},
       {{.k = 2, .korean = "|1이다|0다"_ec, .surface = "であり"_ec, .form = "18"},
        {.k = 3, .korean = " 아닙니다"_ec, .state = 1, .code = "3bR", .surface = "ませ"_ec},
        {.k = 4, .state = 2}}},
      {"学生ではございません",
       {kGakusei, kDe, kWa, kGozaimase, kN, kPeriod},
       {3, 3},
       {{.k = 2, .korean = "|1이 |0가 "_ec, .state = -1},
        {.k = 3, .state = 2},
        {.k = 4, .korean = "아닙니다"_ec, .state = 1},
        {.k = 5, .state = 2}}},
  });
}

// で can be parsed as a particle (kDe) or as a form of the copula (kCopulaDe), and the result
// differs. Before ない the copula ends in state 1 and the negation brings its own leading blank and
// code 30; 学生ではない with the particle gave state -1, no blank and code 30R. であってほしい absorbs the
// copula and puts the whole wish, 이었으면 싶다, into the slot of ほしい.
TEST(CopulaRules, CopulaFormsAndConjecture) {
  // あろう carries its conjecture in the Korean, 있을 것이다, so its surface becomes あるだろう and its form
  // goes from 4 to 2, the form of plain ある. Its case also shows that code and ending are separate
  // checks: the code reads 3 while the ending is R.
  RunCases({
      {"学生でありませんか。",
       {kGakusei, kCopulaDeari, kMase, kN, kKa, kPeriod},
       {2, 4},
       {{.k = 3, .korean = " 아닙니까"_ec, .state = 1, .ending = 'R'}, {.k = 4, .state = 2}, {.k = 5, .state = 2}, {.k = 6, .korean = "?"}}},
      {"学生でございませんでした",
       {kGakusei, kCopulaDe, kGozaimase, kN, kDeshita},
       {2, 3},
       {{.k = 2, .surface = "であり"_ec, .form = "18"},
        {.k = 3, .korean = " 아니었습니다"_ec, .code = "5aR"},
        {.k = 5, .state = 2}}},
      {"学生で(copula)ない",
       {kGakusei, kCopulaDe, kNai},
       {2, 1},
       {{.k = 2, .korean = "|1이|0가"_ec, .state = 1}, {.k = 3, .korean = " 아니다"_ec, .code = "30"}}},
      {"学生であってほしい",
       {kGakusei, kCopulaDeatte, kHoshii},
       {2, 1},
       {{.k = 2, .state = 2}, {.k = 3, .korean = "이었으면 싶다"_ec, .code = "3"}}},
      {"あろう",
       {kAroU},
       {1},
       {{.k = 1, .korean = "있을 것이다"_ec, .code = "3", .ending = 'R', .surface = "あるだろう"_ec, .form = "2"}}},
  });
}

// ApplyVerbStemRules starts this at the verb. An ordinary verb keeps its Korean and ませ takes the
// ending: 行きませんでした leaves 지 않았습니다 in slot 2, with ん and でした absorbed. あり, い and 分かり differ,
// because Korean negates 있다 and 알다 with other verbs, 없다 and 모르다: there the result goes into slot 1
// and ませ is absorbed too. よ, ね or a following noun each select another ending: 없었는데요, 모르겠네요, 없는.
TEST(PoliteRules, VerbMasen) {
  // か directly behind ません moves the work: slot 2 is absorbed and か in slot 4 says 지 않겠습니까. With
  // でした in between, ませ keeps 지 않았습니다 and か adds only 까, in state -1 and with ending r.
  RunCases({
      {"行きません",
       {kIki, kMase, kN, kPeriod},
       {4},
       {{.k = 2, .korean = "지 않습니다"_ec, .state = 1, .code = "1aR"}, {.k = 3, .state = 2}}},
      {"行きませんでした",
       {kIki, kMase, kN, kDeshita, kPeriod},
       {5},
       {{.k = 2, .korean = "지 않았습니다"_ec, .code = "1aR"}, {.k = 4, .state = 2}}},
      {"行きませんよ", {kIki, kMase, kN, kYo}, {4}, {{.k = 2, .korean = "지 않는데요"_ec, .code = "30R"}, {.k = 4, .state = 2}}},
      {"行きませんでしたか",
       {kIki, kMase, kN, kDeshita, kKa},
       {5},
       {{.k = 2, .korean = "지 않았습니다"_ec}, {.k = 5, .korean = "까"_ec, .state = -1, .ending = 'r'}}},
      {"行きませんか is left to the question rules",
       {kIki, kMase, kN, kKa},
       {4},
       {{.k = 2, .korean = "||", .state = 2}, {.k = 4, .korean = "지 않겠습니까"_ec}}},
      {"書けません",
       {kKake, kMase, kN},
       {3},
       {{.k = 1, .korean = "쓸다"_ec}, {.k = 2, .korean = " 수 없습니다"_ec, .code = "1aR"}}},
      {"できませんね",
       {kDekiPotential, kMase, kN, kNe},
       {4},
       {{.k = 1, .state = 2}, {.k = 2, .korean = " 수 없네요"_ec, .code = "3AL"}, {.k = 4, .state = 2}}},
      {"ありません",
       {kAri, kMase, kN, kPeriod},
       {4},
       {{.k = 1, .korean = "없습니다"_ec, .state = 1, .code = "1a"}, {.k = 2, .state = 2}, {.k = 3, .state = 2}}},
      {"ありません人", {kAri, kMase, kN, kHito}, {3, 1}, {{.k = 1, .korean = "없는"_ec, .code = "1"}}},
      {"いませんでしたよ",
       {kI, kMase, kN, kDeshita, kYo},
       {5},
       {{.k = 1, .korean = "없었는데요"_ec}, {.k = 4, .state = 2}, {.k = 5, .state = 2}}},
      {"ありませんでした", {kAri, kMase, kN, kDeshita}, {4}, {{.k = 1, .korean = "없었습니다"_ec, .code = "1a"}}},
      {"分かりませんでした",
       {kWakari, kMase, kN, kDeshita, kPeriod},
       {5},
       {{.k = 1, .korean = "몰랐습니다"_ec, .state = 1}, {.k = 2, .state = 2}, {.k = 3, .state = 2}, {.k = 4, .state = 2}}},
      {"分かりませんね", {kWakari, kMase, kN, kNe}, {4}, {{.k = 1, .korean = "모르겠네요"_ec}, {.k = 4, .state = 2}}},
  });
}

// After が, ございませ and ん share the ending: 本がございませんでしたね gives 없었 in slot 3 and 네요 in slot 4. The
// blank in front of 있습니다 or 없 is part of the slot's text; the phrase is joined to the one before
// it, so this is the blank that gets printed in 책이 있습니다.
TEST(PoliteRules, GozaimasuAndZonjimasu) {
  // で and も as two morphemes keep the rule away: slot 4 still has 있다 and code 50 from the
  // dictionary. 存じません puts 모르겠습니다 into slot 1 and absorbs ん, as the negative of 알다 is a verb of
  // its own; a か behind it only changes the end to 모르겠습니까.
  RunCases({
      {"本がございます",
       {kHon, kGa, kGozaimasu, kPeriod},
       {2, 2},
       {{.k = 3, .korean = " 있습니다"_ec, .code = "5a"}, {.k = 3, .joinPrev = 1}}},
      {"本がございません",
       {kHon, kGa, kGozaimase, kN, kPeriod},
       {2, 3},
       {{.k = 3, .korean = " 없"_ec, .code = "5"}, {.k = 4, .korean = "습니다"_ec, .state = 1, .code = " a"}}},
      {"本がございませんでしたね",
       {kHon, kGa, kGozaimase, kN, kDeshita, kNe},
       {2, 4},
       {{.k = 3, .korean = " 없었"_ec}, {.k = 4, .korean = "네요"_ec}, {.k = 5, .state = 2}, {.k = 6, .state = 2}}},
      {"本でもございます: で before the particle", {kHon, kDe, kMo, kGozaimasu}, {3, 1}, {{.k = 4, .korean = "있다"_ec, .code = "50"}}},
      {"行きございません",
       {kIki, kGozaimase, kN},
       {1, 2},
       {{.k = 2, .korean = "지 않았"_ec, .state = 1, .code = "50R"}, {.k = 3, .korean = "습니다"_ec, .state = 1}}},
      {"存じません。",
       {kZonjimase, kN, kPeriod},
       {3},
       {{.k = 1, .korean = "모르겠습니다"_ec, .code = "50L"}, {.k = 2, .state = 2}}},
      {"存じませんか。",
       {kZonjimase, kN, kKa, kPeriod},
       {4},
       {{.k = 1, .korean = "모르겠습니까"_ec}, {.k = 3, .state = 2}, {.k = 4, .korean = "?"}}},
      {"存じます", {kZonjimasu}, {1}, {{.k = 1, .korean = " 압니다"_ec, .code = "50L"}}},
  });
}

// In Korean the negation has to stand in front of the causative. In 行かせない, せ is absorbed and ない
// holds 하게 하다 with 지 못 as its prefix text; after the stem 가 this reads 가지 못하게 하다. In 行かせられる the
// causative 게 하다 moves from せ to られる, and せ gets 지다 with ending Y. After a サ変 noun させる stays 시키다
// and only its ending is set, to h.
TEST(AuxiliaryRules, Causative) {
  RunCases({
      {"行かせない",
       {kIka, kSe, kNaiSuffix},
       {3},
       {{.k = 2, .state = 2}, {.k = 3, .korean = "하게 하다"_ec, .code = "10R", .prefix = "지 못"_ec}}},
      {"行かせられる",
       {kIka, kSe, kRareru},
       {3},
       {{.k = 2, .korean = "지다"_ec, .state = -1, .code = "10Y"}, {.k = 3, .korean = "게 하다"_ec, .state = -1, .code = "1"}}},
      {"勉強させる",
       {kBenkyou, kShiMizen, kSaseru},
       {3},
       {{.k = 3, .korean = "시키다"_ec, .state = 0, .ending = 'h'}}},
  });
}

TEST(PredicateRules, PoliteMorphemeJoinsItsPhrase) {
  Loaded l = Make({kIki, kMase, kN}, {1, 2});
  ASSERT_GT(l.Read(), 0);
  l.sentence->ApplyPredicateRules();
  // Three morphemes fill slots 1 to 3 and the phrases come after them, so slot 5 is the second
  // phrase, the one that begins with ませ.
  EXPECT_EQ(l.sentence->At(5).joinPrev, 1);
}

TEST(PredicateRules, FixedAndAbsorbedMorphemesAreInvisibleToLaterSteps) {
  // な after a verb is fixed by the prohibitive; the tag-question step at
  // the same morpheme no longer sees it.
  Loaded l = Make({kIku, kNa}, {2});
  ASSERT_GT(l.Read(), 0);
  l.sentence->ApplyPredicateRules();
  // The same check let the prohibitive step in, so it held when the pass reached な; the state
  // written there, -1, is what turns it off.
  EXPECT_FALSE(MorphemeReadingIs(*l.sentence, 2, "な"_ec));
  EXPECT_FALSE(MorphemeIs(*l.sentence, 2, "な"_ec));
  // Lookup by group and entry ignores the state, so a step that asks for codes still sees a fixed
  // morpheme. Codes are compared without their leading zeros: 0904 is 9 and 4.
  EXPECT_TRUE(MorphemeHasForm(*l.sentence, 2, "9", "4"));
}

TEST(PredicateRules, EmptySentenceIsLeftAlone) {
  // Nothing is read into this sentence, so the pass finds no morpheme to work on and has to return
  // without adding a slot.
  KoreanSentence s(test::TestSettings());
  s.ApplyPredicateRules();
  EXPECT_EQ(s.lastSlot(), 0);
}

}  // namespace
}  // namespace qvt::kgen

namespace qvt::kgen {
namespace {

using namespace test::words;

// Through every pass: the Korean sentence the rules lead to.
TEST(PredicateRules, SentencesThroughAllPasses) {
  struct Sentence {
    std::string name;
    // Word, Loaded and Make are still in scope through the using declarations above, because an
    // unnamed namespace opened again in one file is the same namespace.
    std::vector<Word> words;
    std::vector<int> phrases;
    std::string_view korean;
  };
  // The two-phrase cases of 勉強する and 勉強できる are cut before the verb and still print without a blank
  // there, because 勉強 is group 6, entry 2. In 本がする it is が that stands directly before する, so the
  // phrase is not joined and the blank stays. 知らない shows a replaced verb conjugated for its place:
  // 모른다 at the end of the sentence, 모르는 before 人. The expected texts keep the blank that is
  // printed after the full stop.
  const Sentence cases[] = {
      {"学生ではない。", {kGakusei, kDe, kWa, kNai, kPeriod}, {3, 2}, "학생이 아니다. "_ec},
      {"勉強する。", {kBenkyou, kSuru, kPeriod}, {3}, "공부한다. "_ec},
      {"勉強する。 in two phrases", {kBenkyou, kSuru, kPeriod}, {1, 2}, "공부한다. "_ec},
      {"勉強できる。 in two phrases", {kBenkyou, kDekiru, kPeriod}, {1, 2}, "공부할 수 있다. "_ec},
      {"本がする。 keeps its blank", {kHon, kGa, kSuru, kPeriod}, {2, 2}, "책이 한다. "_ec},
      {"行きません。", {kIki, kMase, kN, kPeriod}, {4}, "가지 않습니다. "_ec},
      {"行かせない。", {kIka, kSe, kNaiSuffix, kPeriod}, {4}, "가지 못하게 한다. "_ec},
      {"行くな。", {kIku, kNa, kPeriod}, {3}, "가지 마라. "_ec},
      {"行きませんでした。", {kIki, kMase, kN, kDeshita, kPeriod}, {5}, "가지 않았습니다. "_ec},
      {"ありません。", {kAri, kMase, kN, kPeriod}, {4}, "없습니다. "_ec},
      {"分かりませんでした。", {kWakari, kMase, kN, kDeshita, kPeriod}, {5}, "몰랐습니다. "_ec},
      {"存じません。", {kZonjimase, kN, kPeriod}, {3}, "모르겠습니다. "_ec},
      {"行かなくてはいけません。", {kIka, kNakute, kWa, kIke, kMase, kN, kPeriod}, {3, 4}, "가야 합니다. "_ec},
      {"学生ではありません。", {kGakusei, kDe, kWa, kAri, kMase, kN, kPeriod}, {3, 4}, "학생이 아닙니다. "_ec},
      {"高くありません。", {kTakaku, kAri, kMase, kN, kPeriod}, {1, 4}, "높지 않습니다. "_ec},
      {"本がございます。", {kHon, kGa, kGozaimasu, kPeriod}, {2, 2}, "책이 있습니다. "_ec},
      {"知らない。", {kShira, kNaiSuffix, kPeriod}, {3}, "모른다. "_ec},
      {"知らなかった。", {kShira, kNakatta, kPeriod}, {3}, "몰랐다. "_ec},
      {"知らない人。", {kShira, kNaiSuffix, kHito, kPeriod}, {2, 2}, "모르는 사람. "_ec},
  };
  for (const Sentence& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded l = Make(c.words, c.phrases);
    // A failed ASSERT leaves the whole test, so the sentences after it are not tried; a failed
    // EXPECT below lets the loop go on.
    ASSERT_GT(l.Read(), 0);
    l.sentence->Generate();
    EXPECT_EQ(l.sentence->text(), c.korean);
  }
}

}  // namespace
}  // namespace qvt::kgen
