// Questions through the predicate rule pass: the ending か receives for each
// kind of predicate before it, でしょう(か), ？ and the greeting.
#include <gtest/gtest.h>

#include "generate/korean/rule_test_support.h"

namespace qvt::kgen {
namespace {

using test::Expect;
using test::RuleCase;
using test::Word;

// Codes: group, entry, conjugation type, form (two digits each).
const Word kIku{"行く"_ec, "行く"_ec, "02010302", "가다"_ec, "1"};
const Word kItta{"行った"_ec, "行く"_ec, "02010308", "가다"_ec, "1"};
// Form 4 of a verb gives kEndingVolitional, which chooses between 까 and 가. The leading 1 of the
// Korean code is what selects 까.
const Word kIkou{"行こう"_ec, "行く"_ec, "02010304", "가다"_ec, "1"};
const Word kIki{"行き"_ec, "行く"_ec, "02010307", "가다"_ec, "1"};
const Word kI{"居"_ec, "いる"_ec, "02010107", "있다"_ec, "1"};
// Differs from kI in its surface. The classification looks for the reading い, so this word leads
// to 없습니까, while 居 takes the 지 않습니까 path.
const Word kIKana{"い"_ec, "いる"_ec, "02010107", "있다"_ec, "1"};
const Word kAri{"あり"_ec, "ある"_ec, "02011007", "있다"_ec, "1"};
const Word kWakari{"分かり"_ec, "分かる"_ec, "02011007", "알다"_ec, "1"};
const Word kSuru{"する"_ec, "する"_ec, "02011602", "하다"_ec, "1"};
const Word kWakara{"分から"_ec, "分かる"_ec, "02011003", "알다"_ec, "1"};
// Type 31, form 4: the classification absorbs this word itself, and か then carries the whole
// ending as 까요.
const Word kMashou{"ましょう"_ec, "ます"_ec, "14073104", "||", "30S"};
const Word kMase{"ませ"_ec, "ます"_ec, "14073103", "||", "30S"};
// Form 10 of type 27. The surface before it decides the path: after ませ it belongs to a polite
// negative, otherwise it counts as a plain one.
const Word kN{"ん"_ec, "ぬ"_ec, "05002710", "||"};
const Word kNai{"ない"_ec, "ない"_ec, "14051802", "지 않다"_ec, "3"};
// Type 28, form 2: the classification writes 가 on the slot after it and returns 99, for which
// ApplyQuestion writes nothing more.
const Word kDarou{"だろう"_ec, "だろう"_ec, "05002802", " 것이다"_ec};
const Word kIi{"いい"_ec, "いい"_ec, "03001802", "좋다"_ec, "3"};
const Word kTakakatta{"高かった"_ec, "高い"_ec, "03001807", "높다"_ec, "3"};
const Word kShizuka{"静か"_ec, "静かだ"_ec, "03002101", "조용하다"_ec, "3"};
const Word kShizukaDatta{"静かだった"_ec, "静かだ"_ec, "03002108", "조용하다"_ec, "3"};
const Word kDeshou{"でしょう"_ec, "です"_ec, "05002602", "||"};
const Word kGakusei{"学生"_ec, "学生"_ec, "06010000", "학생"_ec};
const Word kNani{"何"_ec, "何"_ec, "06010000", "무엇"_ec};
const Word kKyou{"今日"_ec, "今日"_ec, "06010000", "오늘"_ec};
const Word kAme{"雨"_ec, "雨"_ec, "06010000", "비"_ec};
const Word kWa{"は"_ec, "は"_ec, "09020000", "|1은|0는"_ec};
const Word kWo{"を"_ec, "を"_ec, "09010000", "|1을|0를"_ec};
const Word kKa{"か"_ec, "か"_ec, "09040000", "까"_ec};
// Entry 3 where kKa has 4. It reaches ApplyEmbeddedQuestion unless と or a group 1 mark follows or
// です stands before it; those cases go to ApplyQuestion.
const Word kKaConjunctive{"か"_ec, "か"_ec, "09030000", "까"_ec};
const Word kPeriod{"。"_ec, "。"_ec, "01010000", "."};
// Entry 2, unlike the period's 1, so the greeting rule does not take a comma for a sentence
// boundary.
const Word kComma{"、"_ec, "、"_ec, "01020000", ","};
const Word kQuestionMark{"？"_ec, "？"_ec, "01010000", "?"};

void PredicatePass(KoreanSentence& s) { s.ApplyPredicateRules(); }

TEST(QuestionRules, EndingByThePredicateBeforeKa) {
  // The phrase list counts words, while k numbers slots straight through from 1: {2, 1} puts 行くか
  // in one phrase and 。 in the next, and 。 is k = 3. Its ? comes from QuestionMarkOnPeriod, which
  // ApplyQuestion calls on the slot after か.
  const std::vector<RuleCase> cases = {
      {"行くか。: the plain form asks with 것인가",
       {kIku, kKa, kPeriod},
       {2, 1},
       {{.k = 2, .korean = " 것인가"_ec, .code = "60L"}, {.k = 3, .korean = "?"}}},
      {"行ったか: past", {kItta, kKa}, {2}, {{.k = 2, .korean = "는가"_ec, .code = "60D"}}},
      {"行こうか after a verb code", {kIkou, kKa}, {2}, {{.k = 2, .korean = "까"_ec, .code = "60L"}}},
      {"行きましょうか: ましょう absorbed",
       {kIki, kMashou, kKa},
       {3},
       {{.k = 2, .state = kStateAbsorbed}, {.k = 3, .korean = "까요"_ec, .code = "60L"}}},
      {"学生だろうか: the classification writes 가",
       {kGakusei, kDarou, kKa},
       {1, 2},
       {{.k = 3, .korean = "가"_ec, .code = "60P"}}},
      {"いいか: after the future adnominal, 까", {kIi, kKa}, {2}, {{.k = 2, .korean = "까"_ec, .code = "60L"}}},
      {"何をするか: embedded question",
       {kNani, kWo, kSuru, kKaConjunctive, kWakara, kNai},
       {2, 2, 2},
       {{.k = 4, .korean = "지"_ec, .ending = 'E'}}},
  };
  // Each case reads a new sentence, so no slot state carries over. A sentence that fails to read
  // returns from RunCases, and the cases after it do not run.
  test::RunCases(cases, PredicatePass);
}

TEST(QuestionRules, NegativePoliteQuestions) {
  // With か at slot 4, ん is slot 3 and the verb is m - 3 = 1. For 行き the classification absorbs
  // slots 2 and 3 and ApplyQuestion writes か. For あり and い the answer sits on ん and its neighbours
  // are absorbed. ApplyQuestion still assigns 인가 to slot 4 there, but an absorbed slot's Korean is
  // not printed, so its state is what counts.
  const std::vector<RuleCase> cases = {
      {"行きませんか",
       {kIki, kMase, kN, kKa},
       {4},
       {{.k = 2, .state = kStateAbsorbed},
        {.k = 3, .state = kStateAbsorbed},
        {.k = 4, .korean = "지 않겠습니까"_ec, .code = "60R"}}},
      {"居ませんか: a verb of being asks without 겠",
       {kI, kMase, kN, kKa},
       {4},
       {{.k = 4, .korean = "지 않습니까"_ec, .code = "60R"}}},
      {"分かりませんか",
       {kWakari, kMase, kN, kKa},
       {4},
       {{.k = 1, .korean = "모릅니까"_ec, .state = kStateSet},
        {.k = 2, .state = kStateAbsorbed},
        {.k = 3, .state = kStateAbsorbed},
        {.k = 4, .state = kStateAbsorbed}}},
      {"ありませんか",
       {kAri, kMase, kN, kKa},
       {4},
       {{.k = 1, .state = kStateAbsorbed},
        {.k = 2, .state = kStateAbsorbed},
        {.k = 3, .korean = "없습니까"_ec, .state = kStateSet},
        {.k = 4, .state = kStateAbsorbed}}},
      {"いませんか with the surface い",
       {kIKana, kMase, kN, kKa},
       {4},
       {{.k = 1, .state = kStateAbsorbed}, {.k = 3, .korean = "없습니까"_ec}, {.k = 4, .state = kStateAbsorbed}}},
  };
  test::RunCases(cases, PredicatePass);
}

TEST(QuestionRules, DeshouAndQuestionMark) {
  // でしょう before か is split in two: 니 on でしょう and 까 on か, with the period after them turned into a
  // question mark. Without か it becomes 지요, with ending D after a past form and R otherwise. 行こう
  // has form 4, neither plain nor past, so ApplyQuestionMark returns before writing.
  const std::vector<RuleCase> cases = {
      {"静かでしょうか。",
       {kShizuka, kDeshou, kKa, kPeriod},
       {3, 1},
       {{.k = 2, .korean = "니"_ec, .state = kStateSet, .ending = 'I'},
        {.k = 3, .korean = "까"_ec, .state = kStateFixed},
        {.k = 4, .korean = "?"}}},
      {"静かだったでしょう: 지요",
       {kShizukaDatta, kDeshou},
       {2},
       {{.k = 2, .korean = "지요"_ec, .state = kStateSet, .ending = 'D'}}},
      {"行く？", {kIku, kQuestionMark}, {2}, {{.k = 2, .korean = "?", .ending = 'Y'}}},
      {"高かった？", {kTakakatta, kQuestionMark}, {2}, {{.k = 2, .korean = "어?"_ec, .ending = 'D'}}},
      {"行こう？ is left alone", {kIkou, kQuestionMark}, {2}, {{.k = 2, .korean = "?"}}},
  };
  test::RunCases(cases, PredicatePass);
}

TEST(QuestionRules, GreetingOnlyWhenTheSentenceIsKyouWa) {
  // The greeting needs both ends of the sentence. In 今日は雨 slot 3 is a noun, not the end; in 雨、今日は。
  // the end fits, but slot 2 is a comma, so 오늘 stays.
  const std::vector<RuleCase> cases = {
      {"今日は",
       {kKyou, kWa},
       {2},
       {{.k = 1, .korean = "안녕하세요"_ec, .state = kStateSet}, {.k = 2, .state = kStateAbsorbed}}},
      {"今日は。",
       {kKyou, kWa, kPeriod},
       {2, 1},
       {{.k = 1, .korean = "안녕하세요"_ec, .state = kStateSet}, {.k = 2, .state = kStateAbsorbed}}},
      {"今日は雨", {kKyou, kWa, kAme}, {2, 1}, {{.k = 1, .korean = "오늘"_ec, .state = kStateOpen}}},
      {"雨、今日は。", {kAme, kComma, kKyou, kWa, kPeriod}, {2, 2, 1}, {{.k = 3, .korean = "오늘"_ec, .state = kStateOpen}}},
  };
  test::RunCases(cases, PredicatePass);
}

TEST(QuestionRules, ClassificationByConjugationType) {
  // The predicate alone before か, its type and form given directly.
  struct Case {
    const char* type;
    const char* form;
    // The numeric value of a QuestionClass. That enum is local to the rules' source file, so
    // renumbering it means changing this table too.
    int cls;
  };
  // The last two rows, an unlisted type and an empty one, fall through every branch to 0, the 인가
  // class.
  const Case cases[] = {
      {"3", "2", 11}, {"3", "8", 2},   {"3", "9", 3},   {"3", "4", 4},   {"3", "11", 0}, {"18", "2", 1},
      {"18", "7", 2}, {"18", "8", 3},  {"18", "4", 5},  {"21", "16", 1}, {"21", "18", 5}, {"21", "21", 2},
      {"21", "22", 3}, {"21", "26", 6}, {"21", "27", 14}, {"21", "29", 8}, {"21", "30", 9}, {"22", "17", 1},
      {"23", "19", 5}, {"22", "23", 3}, {"22", "28", 14}, {"22", "31", 9}, {"25", "16", 5}, {"25", "20", 3},
      {"25", "14", 1}, {"25", "24", 6}, {"25", "25", 7}, {"25", "27", 8}, {"25", "28", 9}, {"26", "2", 6},
      {"27", "11", 5}, {"27", "6", 2},  {"27", "9", 3},  {"28", "5", 6},  {"29", "4", 1},  {"29", "5", 6},
      {"31", "2", 6},  {"31", "5", 6},  {"32", "5", 2},  {"33", "6", 3},  {"24", "2", 0},  {"", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "/" + c.form);
    // A new sentence for each row, because some branches write to slots as they classify: 31/4,
    // for example, absorbs slot 1.
    test::Loaded l = test::ReadCase({"", {kGakusei, kKa}, {2}, {}});
    // Overwritten after reading, so the word is still 学生. That is why 18/2 gives 1 and not the
    // special case for いい, and 26/2 gives 6 and not the まい class.
    l.sentence->slot(1).conjType.assign(c.type);
    l.sentence->slot(1).conjForm.assign(c.form);
    EXPECT_EQ(l.sentence->ClassifyQuestionPredicate(1), c.cls);
  }
}

TEST(QuestionRules, NegatedVerbBeforeKaAsksWithGeonneunga) {
  // 行かないか after a verb code: 겠는가; the same after a lost potential is 까.
  const Word ika{"行か"_ec, "行く"_ec, "02010303", "가다"_ec, "1"};
  Word nai = kNai;
  // The 1 opens the branch that tests for a negated verb. With kNai's own 3, and no ending class
  // A, 지 않다 would be asked with 가.
  nai.korCode = "1";
  // ApplyQuestion is called directly on slot 3, so the checks in ApplyQuestionParticle and the
  // other predicate rules play no part.
  test::RunCases({{"行かないか", {ika, nai, kKa}, {3}, {{.k = 3, .korean = "겠는가"_ec, .code = "60R"}}}},
                 [](KoreanSentence& s) { s.ApplyQuestion(3); });
  Word cannot = nai;
  // IsNegatedVerbBeforeQuestion refuses Korean that ends in 수 없다, so the same two words before か
  // now give 까.
  cannot.korean = " 수 없다"_ec;
  test::RunCases({{"行けないか", {ika, cannot, kKa}, {3}, {{.k = 3, .korean = "까"_ec, .code = "60L"}}}},
                 [](KoreanSentence& s) { s.ApplyQuestion(3); });
}

}  // namespace
}  // namespace qvt::kgen
