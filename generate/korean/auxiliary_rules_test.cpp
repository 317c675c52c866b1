// Auxiliary verbs and compound expressions through the predicate rule pass.
#include <gtest/gtest.h>

#include "generate/korean/rule_test_support.h"

namespace qvt::kgen {
namespace {

using test::RuleCase;
using test::Word;

// Codes: group, entry, conjugation type, form (two digits each).
const Word kKakunin{"確認"_ec, "確認"_ec, "06020000", "확인"_ec};
const Word kBenkyou{"勉強"_ec, "勉強"_ec, "06020000", "공부"_ec};
// Entry 01 makes this an ordinary noun. ApplyRequestAfterNoun appends 해 only to a noun of group 6
// with entry 2, so this word and 確認 take opposite paths there.
const Word kHon{"本"_ec, "本"_ec, "06010000", "책"_ec};
const Word kGakusei{"学生"_ec, "学生"_ec, "06010000", "학생"_ec};
const Word kHito{"人"_ec, "人"_ec, "06010000", "사람"_ec};
const Word kKudasai{"ください"_ec, "くださる"_ec, "02011207", " 주다"_ec, "1"};
// Form 07 is the 連用形. ApplyAuxiliaryVerbs returns at once for a verb in another form, so the main
// verb of an auxiliary case has to carry it.
const Word kIi{"言い"_ec, "言う"_ec, "02010207", "말하다"_ec, "1"};
const Word kAu{"合う"_ec, "合う"_ec, "02010202", "맞다"_ec, "1"};
const Word kShi{"し"_ec, "する"_ec, "02011607", "하다"_ec, "1"};
const Word kSa{"さ"_ec, "する"_ec, "02011603", "하다"_ec, "1"};
const Word kTsuzukeru{"続ける"_ec, "続ける"_ec, "02010102", "계속하다"_ec, "1"};
const Word kTabe{"食べ"_ec, "食べる"_ec, "02010107", "먹다"_ec, "1"};
const Word kSugi{"すぎ"_ec, "すぎる"_ec, "02010107", "지나다"_ec, "1"};
const Word kSugiru{"すぎる"_ec, "すぎる"_ec, "02010102", "지나다"_ec, "1"};
const Word kDeParticle{"で"_ec, "で"_ec, "09030000", "서"_ec};
const Word kYomi{"読み"_ec, "読む"_ec, "02010507", "읽다"_ec, "1"};
const Word kYonde{"読んで"_ec, "読む"_ec, "02010511", "읽다"_ec, "1"};
// Form 08 is the past. ApplyBakari requires it of the word before ばかり, and ApplyUe needs it there
// to choose 뒤 or 이상 over 데.
const Word kYonda{"読んだ"_ec, "読む"_ec, "02010508", "읽다"_ec, "1"};
const Word kHajimeru{"始める"_ec, "始める"_ec, "02010102", "시작하다"_ec, "1"};
const Word kTsutsu{"つつ"_ec, "つつ"_ec, "09030000", "면서"_ec};
const Word kAru{"ある"_ec, "ある"_ec, "02011002", "있다"_ec, "1"};
const Word kMite{"見て"_ec, "見る"_ec, "02010111", "보다"_ec, "1"};
// The text after |1 follows a consonant and the text after |0 a vowel: 책은, but 나는.
const Word kWa{"は"_ec, "は"_ec, "09020000", "|1은|0는"_ec};
const Word kIke{"いけ"_ec, "いける"_ec, "02010107", "되다"_ec, "1"};
const Word kNai{"ない"_ec, "ない"_ec, "14051802", "지 않다"_ec, "3"};
const Word kKaite{"書いて"_ec, "書く"_ec, "02010211", "쓰다"_ec, "1"};
const Word kYaru{"やる"_ec, "やる"_ec, "02010502", "주다"_ec, "1"};
const Word kHoshii{"ほしい"_ec, "ほしい"_ec, "03001802", "원하다"_ec, "3"};
const Word kMina{"みな"_ec, "みる"_ec, "02010106", "보다"_ec, "1"};
const Word kYo{"よ"_ec, "よ"_ec, "09040000", "||"};
const Word kAgeru{"あげる"_ec, "あげる"_ec, "02010102", "주다"_ec, "1"};
const Word kIka{"行か"_ec, "行く"_ec, "02010303", "가다"_ec, "1"};
const Word kIki{"行き"_ec, "行く"_ec, "02010307", "가다"_ec, "1"};
const Word kIku{"行く"_ec, "行く"_ec, "02010302", "가다"_ec, "1"};
const Word kItta{"行った"_ec, "行く"_ec, "02010308", "가다"_ec, "1"};
const Word kSe{"せ"_ec, "せる"_ec, "14070103", "게 하다"_ec, "1"};
const Word kSeru{"せる"_ec, "せる"_ec, "14070102", "게 하다"_ec, "1"};
const Word kTo{"と"_ec, "と"_ec, "09010000", "|1과|0와"_ec};
// The と after a clause, with 고 as its Korean from the start. The 行かないという case takes kTo instead,
// so the 고 it expects has to be written by a rule.
const Word kToQuote{"と"_ec, "と"_ec, "09030000", "고"_ec};
// ApplyQuotation tests for いった separately from the base form いう: with this word a following noun
// stops the rule, while kIu in the same place would still become 하다.
const Word kItta2{"いった"_ec, "いう"_ec, "02010508", "말하다"_ec, "1"};
const Word kIuSaying{"いう"_ec, "いう"_ec, "02010502", "말하다"_ec, "1", {}, "23000"};
const Word kIu{"いう"_ec, "いう"_ec, "02010502", "말하다"_ec, "1"};
const Word kTai{"たい"_ec, "たい"_ec, "05001802", "고 싶다"_ec, "3"};
const Word kOmotte{"思って"_ec, "思う"_ec, "02010311", "생각하다"_ec, "1"};
const Word kIru{"いる"_ec, "いる"_ec, "14070102", "있다"_ec, "1"};
const Word kBakarida{"ばかりだ"_ec, "ばかりだ"_ec, "05002102", "뿐이다"_ec};
// Form 27 leads ApplyBakari to the branch that keeps a polite ending as 습니다, whereas form 02 has
// the word absorbed whole.
const Word kBakaridesu{"ばかりです"_ec, "ばかりだ"_ec, "05002127", "뿐이다"_ec};
// Form 11 is in neither form set of ApplyBakari, so the reading ばかりに decides the branch, and that
// one writes no 막.
const Word kBakarini{"ばかりに"_ec, "ばかりだ"_ec, "05002111", "뿐이다"_ec};
const Word kShizuka{"静か"_ec, "静かだ"_ec, "03002101", "조용하다"_ec, "3"};
const Word kShizukaDeatte{"静かであって"_ec, "静かだ"_ec, "03002124", "조용하다"_ec, "3"};
const Word kSuru{"する"_ec, "する"_ec, "02011602", "하다"_ec, "1"};
// Conjugation type 24 is the condition for ApplyTaruSuru; without it the する that follows would
// stay a verb of its own.
const Word kDoudou{"堂々"_ec, "堂々たる"_ec, "03002401", "당당하다"_ec, "3"};
const Word kShite{"して"_ec, "する"_ec, "02011611", "하다"_ec, "1"};
const Word kShita{"した"_ec, "する"_ec, "02011608", "하다"_ec, "1"};
const Word kUe{"上"_ec, "上"_ec, "06090000", "위"_ec};
const Word kTokoro{"ところ"_ec, "ところ"_ec, "06090000", "곳"_ec};
const Word kYou{"よう"_ec, "よう"_ec, "05002901", "듯"_ec};
const Word kPeriod{"。"_ec, "。"_ec, "01010000", "."};

// Runs the whole predicate pass rather than one rule, so a case also fails when another rule
// rewrites the slots it checks.
void PredicatePass(KoreanSentence& s) { s.ApplyPredicateRules(); }

// The expected form on the main verb is the auxiliary's, copied by Absorb: 言い has form 7 and ends
// with the 2 of 合う, while 食べ keeps a 7 because すぎ has 7 too. 始める is not absorbed; only its ending
// class changes.
TEST(AuxiliaryRules, AuxiliaryAfterRenyouBecomesAnAdverb) {
  // The numbers after the words split them into phrases and add up to the word count. Slots are
  // counted from 1, and C++ requires the designated fields to stay in their declared order.
  const std::vector<RuleCase> cases = {
      {"言い合う", {kIi, kAu}, {2}, {{.k = 1, .prefix = "서로 "_ec, .form = "2"}, {.k = 2, .state = kStateAbsorbed}}},
      {"勉強し続ける: the adverb goes before the noun",
       {kBenkyou, kShi, kTsuzukeru},
       {3},
       {{.k = 1, .prefix = "계속해서 "_ec}, {.k = 2, .prefix = "", .form = "2"}, {.k = 3, .state = kStateAbsorbed}}},
      {"食べすぎで: で is 서",
       {kTabe, kSugi, kDeParticle},
       {3},
       {{.k = 1, .prefix = "지나치게 "_ec, .form = "7"},
        {.k = 2, .state = kStateAbsorbed},
        {.k = 3, .korean = "서"_ec, .state = kStateFixed, .ending = 'Y'}}},
      {"読み始める: only the class", {kYomi, kHajimeru}, {2}, {{.k = 1, .prefix = ""}, {.k = 2, .ending = 'N'}}},
      {"読みつつある",
       {kYomi, kTsutsu, kAru},
       {3},
       {{.k = 2, .state = kStateAbsorbed}, {.k = 3, .korean = "있다"_ec, .code = "3AG"}}},
  };
  test::RunCases(cases, PredicatePass);
}

// The third character of a code is the ending class. For 書いてほしい, SetCodeHead writes 3 and 0 and
// setEndingClass adds Y, which gives 30Y. In 見てはいけない the は rule fixes 서는 and then calls
// ApplyObligation on the word after は, so slots 3 and 4 change within the same rule.
TEST(AuxiliaryRules, TeFormAuxiliaries) {
  const std::vector<RuleCase> cases = {
      {"見てはいけない",
       {kMite, kWa, kIke, kNai},
       {2, 2},
       {{.k = 2, .korean = "서는"_ec, .state = kStateFixed, .ending = 'Y'},
        {.k = 3, .state = kStateAbsorbed},
        {.k = 4, .korean = "안 되다"_ec, .code = "100"}}},
      {"書いてやる", {kKaite, kYaru}, {2}, {{.k = 1, .form = "2"}, {.k = 2, .state = kStateAbsorbed}}},
      {"書いてほしい", {kKaite, kHoshii}, {2}, {{.k = 2, .korean = "주었으면 싶다"_ec, .code = "30Y"}}},
      {"見てみなよ",
       {kMite, kMina, kYo},
       {3},
       {{.k = 2, .korean = "보세요"_ec, .state = kStateFixed, .ending = 'Y'}, {.k = 3, .state = kStateAbsorbed}}},
      {"読んであげる", {kYonde, kAgeru}, {2}, {{.k = 2, .korean = "드리다"_ec, .code = "10Y"}}},
  };
  test::RunCases(cases, PredicatePass);
}

// 가다 takes 4 bytes, two for each syllable, and so just passes the size check in ApplyCausative. It
// does not end in 하다, so せ is absorbed and ない carries 지 못 and 하게 하다. In 勉強させる the verb is さ, whose
// 하다 sends it to the 시키다 branch instead.
TEST(AuxiliaryRules, Causative) {
  const std::vector<RuleCase> cases = {
      {"行かせない",
       {kIka, kSe, kNai},
       {3},
       {{.k = 2, .state = kStateAbsorbed}, {.k = 3, .korean = "하게 하다"_ec, .code = "10R", .prefix = "지 못"_ec}}},
      {"勉強させる", {kBenkyou, kSa, kSeru}, {3}, {{.k = 3, .korean = "시키다"_ec, .ending = 'h'}}},
  };
  test::RunCases(cases, PredicatePass);
}

// In 行きたいと思っている the wish moves to the last word: ApplyWishWithOmou copies 고 싶다 and its code from
// slot 2 to slot 5, then absorbs slots 2 to 4. Without いる it would end on 思う. ない has group 14 and
// conjugates, so it quotes with 고, while 学生 needs the copula in 이라고.
TEST(AuxiliaryRules, RequestsQuotationsAndWishes) {
  const std::vector<RuleCase> cases = {
      {"確認ください: the サ変名詞 takes 해", {kKakunin, kKudasai}, {2}, {{.k = 1, .korean = "확인해"_ec}}},
      {"本ください: an ordinary noun does not", {kHon, kKudasai}, {2}, {{.k = 1, .korean = "책"_ec}}},
      {"学生という",
       {kGakusei, kTo, kIu},
       {2, 1},
       {{.k = 2, .korean = "|1이라고|0라고"_ec, .state = kStateFixed}, {.k = 3, .korean = "하다"_ec}}},
      {"行かないという: a conjugating suffix quotes with 고",
       {kIka, kNai, kTo, kIuSaying},
       {3, 1},
       {{.k = 3, .korean = "고"_ec, .state = kStateFixed}, {.k = 4, .korean = "하다"_ec}}},
      {"学生といった人: examples, no quotation",
       {kGakusei, kTo, kItta2, kHito},
       {2, 1, 1},
       {{.k = 2, .korean = "|1과|0와"_ec, .state = kStateOpen}, {.k = 3, .korean = "말하다"_ec}}},
      {"行きたいと思っている",
       {kIki, kTai, kToQuote, kOmotte, kIru},
       {3, 2},
       {{.k = 2, .state = kStateAbsorbed},
        {.k = 3, .state = kStateAbsorbed},
        {.k = 4, .state = kStateAbsorbed, .joinPrev = 1},
        {.k = 5, .korean = "고 싶다"_ec, .state = kStateFixed, .code = "3"}}},
      {"静かであってほしい", {kShizukaDeatte, kHoshii}, {2}, {{.k = 2, .korean = "주었으면 싶다"_ec, .ending = 'Y'}}},
  };
  test::RunCases(cases, PredicatePass);
}

// ApplyUe handles で last, so in 行く上で the 데 stands whatever an earlier branch wrote, and で becomes
// the empty text. 上は returns before that step and keeps 이상. ApplyBakari puts 막 on the first word
// of the phrase, which here is the verb itself.
TEST(AuxiliaryRules, FormalNouns) {
  const std::vector<RuleCase> cases = {
      {"読んだばかりだ: 막 before the phrase",
       {kYonda, kBakarida},
       {2},
       {{.k = 1, .prefix = "막 "_ec}, {.k = 2, .state = kStateAbsorbed}}},
      {"読んだばかりです",
       {kYonda, kBakaridesu},
       {2},
       {{.k = 1, .prefix = "막 "_ec}, {.k = 2, .korean = "습니다"_ec, .state = kStateSet, .ending = 'D'}}},
      {"読んだばかりに",
       {kYonda, kBakarini},
       {2},
       {{.k = 1, .prefix = ""}, {.k = 2, .korean = " 탓으로"_ec, .state = kStateSet, .ending = 'Q'}}},
      {"行った上で", {kItta, kUe, kDeParticle}, {1, 2}, {{.k = 2, .korean = "뒤"_ec}, {.k = 3, .korean = "에"_ec}}},
      {"行った上は", {kItta, kUe, kWa}, {1, 2}, {{.k = 2, .korean = "이상"_ec}}},
      {"行く上で", {kIku, kUe, kDeParticle}, {1, 2}, {{.k = 2, .korean = "데"_ec}, {.k = 3, .korean = "||"_ec}}},
      {"行ったところ", {kItta, kTokoro}, {1, 1}, {{.k = 2, .korean = "바"_ec}}},
      {"行くところ keeps its word", {kIku, kTokoro}, {1, 1}, {{.k = 2, .korean = "곳"_ec}}},
      {"行くように", {kIku, kYou}, {1, 1}, {{.k = 2, .korean = "도록"_ec, .ending = 'R', .joinPrev = 1}}},
  };
  test::RunCases(cases, PredicatePass);
}

// 静かすぎる takes the form, type and group of すぎる, so the adjective is inflected as a verb from then
// on. In 静かとする the と is given 줄 first and absorbed afterwards, because 조용하다 ends in 하다; the text
// stays in the slot but is not printed. 堂々 keeps form 1 before して and gets form 2 only from した.
TEST(AuxiliaryRules, AdjectiveCompounds) {
  const std::vector<RuleCase> cases = {
      {"静かすぎる",
       {kShizuka, kSugiru},
       {2},
       {{.k = 1, .prefix = "지나치게 "_ec, .form = "2", .type = "1", .group = "2"}, {.k = 2, .state = kStateAbsorbed}}},
      {"静かとする: 하다 adjectives join する",
       {kShizuka, kToQuote, kSuru},
       {2, 1},
       {{.k = 2, .korean = " 줄"_ec, .state = kStateAbsorbed, .ending = 'L'},
        {.k = 3, .ending = 'h', .joinPrev = 1}}},
      {"堂々として", {kDoudou, kShite}, {2}, {{.k = 2, .state = kStateAbsorbed}, {.k = 1, .form = "1"}}},
      {"堂々とした", {kDoudou, kShita}, {2}, {{.k = 2, .state = kStateAbsorbed}, {.k = 1, .form = "2"}}},
  };
  test::RunCases(cases, PredicatePass);
}

TEST(AuxiliaryRules, AdverbsThatDoNotFitThePrefixAreLeftOut) {
  // Several auxiliaries on one verb: the prefix holds 19 bytes, and an
  // adverb that would be cut is not written at all.
  RuleCase c{"", {kTabe, kSugi, kPeriod}, {3}, {}};
  test::Loaded l = test::ReadCase(c);
  KoreanSentence& s = *l.sentence;
  s.slot(1).prefixText.assign("마음대로 서로 "_ec);  // 14 bytes
  // 지나치게 with its space needs 9 bytes, and 14 + 9 = 23 is over 19, so append_whole leaves the
  // prefix as it was. Calling the rule directly keeps the other rules of the pass away from the
  // prefix set above.
  s.ApplyAuxiliaryVerbs(1);
  EXPECT_EQ(s.At(1).prefixText.view(), "마음대로 서로 "_ec);
  // Absorb does not depend on whether the adverb fitted.
  EXPECT_EQ(s.At(2).ruleState, kStateAbsorbed);  // the rest of the rule still applies
}

}  // namespace
}  // namespace qvt::kgen
