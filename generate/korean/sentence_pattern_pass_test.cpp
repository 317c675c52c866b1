// The pattern pass of the sentence rules, run alone on short sentences, and
// the rewriting steps it shares with the other passes.
#include <gtest/gtest.h>

#include <string>

#include "generate/korean/rule_test_support.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

using test::RuleCase;
using test::Word;

// Codes: group, entry, conjugation type, form (two digits each).
const Word kIku{"行く"_ec, "行く"_ec, "02010302", "가다"_ec, "1"};
// Same base, type 03 and Korean as kIku; the form tells them apart, 08 here against 02 there.
// Tense-dependent rows rest on that difference: 行くので gives 서, but 行ったので gives 기 때문에.
const Word kItta{"行った"_ec, "行く"_ec, "02010308", "가다"_ec, "1"};
const Word kIki{"行き"_ec, "行く"_ec, "02010307", "가다"_ec, "1"};
const Word kKuru{"来る"_ec, "来る"_ec, "02011702", "오다"_ec, "1"};
const Word kKake{"書け"_ec, "書ける"_ec, "02010107", "쓸 수 있다"_ec, "1"};
const Word kKaka{"書か"_ec, "書く"_ec, "02010203", "쓰다"_ec, "1"};
const Word kTabe{"食べ"_ec, "食べる"_ec, "02010103", "먹다"_ec, "1"};
// Carries exactly the code of kTabe, 02010103, so the different passives after られる, 지다 here and
// 먹히다 there, cannot come from the code; they follow from the verb itself.
const Word kNage{"投げ"_ec, "投げる"_ec, "02010103", "던지다"_ec, "1"};
const Word kAisa{"愛さ"_ec, "愛する"_ec, "02011503", "사랑하다"_ec, "1"};
const Word kKansa{"関さ"_ec, "関する"_ec, "02011503", "관하다"_ec, "1"};
const Word kSa{"さ"_ec, "する"_ec, "02011603", "하다"_ec, "1"};
const Word kShite{"して"_ec, "する"_ec, "02011611", "하다"_ec, "1"};
const Word kShi{"し"_ec, "する"_ec, "02011607", "하다"_ec, "1"};
const Word kMoushiage{"申し上げ"_ec, "申し上げる"_ec, "02010107", "말씀드리다"_ec, "1"};
// Same spelling as kIru, but group 14 instead of 02. Choose between them with care: after 書け this
// one merges into a single potential, while the tables put kIru after 申し上げ and 食べられ.
const Word kIruSuffix{"いる"_ec, "いる"_ec, "14070102", "있다"_ec, "1"};
const Word kI{"い"_ec, "いる"_ec, "14070107", "있다"_ec, "1"};
const Word kIru{"いる"_ec, "いる"_ec, "02010102", "있다"_ec, "1"};
const Word kReru{"れる"_ec, "れる"_ec, "14070102", "받다"_ec, "1"};
const Word kRareru{"られる"_ec, "られる"_ec, "14070102", "받다"_ec, "1"};
const Word kDesuCopula{"です"_ec, "だ"_ec, "04002524", "이다"_ec, "3"};
const Word kDeshitaCopula{"でした"_ec, "だ"_ec, "04002527", "이었다"_ec, "3"};
const Word kMasu{"ます"_ec, "ます"_ec, "14073102", "||", "30S"};
// Form numbers only mean something together with the type: the past is 05 here under type 31, but
// 08 for 行った under type 03.
const Word kMashita{"ました"_ec, "ます"_ec, "14073105", "||", "30S"};
const Word kMase{"ませ"_ec, "ます"_ec, "14073103", "||", "30S"};
const Word kN{"ん"_ec, "ぬ"_ec, "05002710", "||"};
// Has the Japanese and the code of kDeshitaCopula, but || in place of 이었다 and no class. It is the
// でした that follows ません, where a match folds the past into ました and absorbs this word.
const Word kDeshita{"でした"_ec, "だ"_ec, "04002527", "||"};
const Word kNa{"な"_ec, "だ"_ec, "04002503", "||"};
const Word kNoni{"のに"_ec, "のだ"_ec, "09030000", "는데"_ec};
const Word kNode{"ので"_ec, "のだ"_ec, "09030000", "니까"_ec};
// The sentence-final の, filed under のだ in entry 04. kNoParticle below is spelled the same but is
// entry 01 with the Korean 의, so swapping them in a row tests a different rule.
const Word kNo{"の"_ec, "のだ"_ec, "09040000", "||"};
const Word kNe{"ね"_ec, "ね"_ec, "09040000", "||"};
const Word kGakusei{"学生"_ec, "学生"_ec, "06010000", "학생"_ec};
const Word kHon{"本"_ec, "本"_ec, "06010000", "책"_ec};
const Word kKoto{"こと"_ec, "こと"_ec, "06090000", "것"_ec};
const Word kGa{"が"_ec, "が"_ec, "09010000", "|1이|0가"_ec};
const Word kMo{"も"_ec, "も"_ec, "09020000", "도"_ec};
const Word kWa{"は"_ec, "は"_ec, "09020000", "|1은|0는"_ec};
const Word kNi{"に"_ec, "に"_ec, "09010000", "에"_ec};
const Word kNoParticle{"の"_ec, "の"_ec, "09010000", "의"_ec};
const Word kHe{"へ"_ec, "へ"_ec, "09010000", "|2으로|0로"_ec};
const Word kTo{"と"_ec, "と"_ec, "09030000", "고"_ec};
const Word kDekiru{"できる"_ec, "できる"_ec, "02010102", "할 수 있다"_ec, "1"};
const Word kDeki{"でき"_ec, "できる"_ec, "02010107", "할 수 있다"_ec, "1"};
const Word kAru{"ある"_ec, "ある"_ec, "02011002", "있다"_ec, "1"};
const Word kNai{"ない"_ec, "ない"_ec, "03001802", "없다"_ec, "3"};
const Word kYouni{"ように"_ec, "ようだ"_ec, "05002911", "듯이"_ec};
const Word kDake{"だけ"_ec, "だけ"_ec, "09020000", "만"_ec};
const Word kTakai{"高い"_ec, "高い"_ec, "03001802", "높다"_ec, "3"};
const Word kTame{"ため"_ec, "ため"_ec, "06090000", "때문"_ec};
const Word kDarou{"だろう"_ec, "だろう"_ec, "05002802", "겠지"_ec};
const Word kNaraba{"ならば"_ec, "だろう"_ec, "05002805", "겠지"_ec};
const Word kBeki{"べき"_ec, "べし"_ec, "05003002", "해야"_ec};
const Word kBeku{"べく"_ec, "べし"_ec, "05003006", "해야"_ec};
const Word kRashii{"らしい"_ec, "らしい"_ec, "05001802", "같다"_ec};
const Word kRashiku{"らしく"_ec, "らしい"_ec, "05001806", "같다"_ec};
const Word kShizukaDearu{"静かである"_ec, "静かだ"_ec, "03002116", "조용하다"_ec, "3"};
const Word kWake{"わけ"_ec, "わけ"_ec, "06090000", "이유"_ec};
const Word kIke{"いけ"_ec, "いける"_ec, "02010107", "되다"_ec, "1"};
// Not interchangeable with kNai, which is an adjective of group 03 meaning 없다. This one is group
// 14 and carries the negation 지 않다.
const Word kJinai{"ない"_ec, "ない"_ec, "14051802", "지 않다"_ec, "3"};
const Word kPeriod{"。"_ec, "。"_ec, "01010000", "."};
const Word kQuestionMark{"？"_ec, "？"_ec, "01010000", "?"};

// Wraps the member call in a plain function so that RunCases can take it as the pass to run.
void PatternPass(KoreanSentence& s) { s.ApplyPatternRules(); }

TEST(SentencePatternPass, PotentialWithIruAndPoliteCopula) {
  // The number list gives the words in each group, so it must add up to the word count; k counts
  // words from 1, and an expectation names just the fields its row is about. When words merge, the
  // earlier one is marked absorbed and the later one carries the result: 書け plus いる leaves 쓸 수 있다
  // on word 2. です after 行き turns from form 24 into ます form 2, and でした from 27 into 5, so the tense
  // survives.
  const std::vector<RuleCase> cases = {
      {"書けている: one morpheme carries the potential",
       {kKake, kIruSuffix},
       {2},
       {{.k = 1, .state = kStateAbsorbed, .surface = "書けいる"_ec},
        {.k = 2, .korean = "쓸 수 있다"_ec, .code = "1", .surface = "書けいる"_ec, .base = "書けいる"_ec}}},
      {"行きです: the copula read as ます",
       {kIki, kDesuCopula},
       {2},
       {{.k = 2, .korean = "||", .code = "30S", .surface = "ます"_ec, .base = "ます"_ec, .form = "2", .type = "31",
         .group = "14"}}},
      {"行きでした: ました", {kIki, kDeshitaCopula}, {2}, {{.k = 2, .surface = "ました"_ec, .form = "5"}}},
      {"申し上げします: the verb's Korean moves onto する with 겠다",
       {kMoushiage, kShi, kMasu},
       {3},
       {{.k = 1, .state = kStateAbsorbed}, {.k = 2, .korean = "말씀드리겠다"_ec}}},
      {"申し上げいる: no する after it", {kMoushiage, kIru}, {2}, {{.k = 1, .state = kStateOpen}}},
  };
  test::RunCases(cases, PatternPass);
}

TEST(SentencePatternPass, NodaFamily) {
  // What のに becomes depends on its left side: 데도 after 行く, 는데도 after ました, which is absorbed, 인데도
  // after な, and 것에 after a bare noun, where there is no predicate to join. Final の depends on the
  // right side too: || with nothing after it, 어 before a full stop and 니 before a question mark,
  // where the ending still shows the tense, D after 行った and R after 行く.
  const std::vector<RuleCase> cases = {
      {"なのに", {kGakusei, kNa, kNoni}, {3},
       {{.k = 2, .state = kStateAbsorbed}, {.k = 3, .korean = "인데도"_ec, .state = kStateFixed}}},
      {"行くのに来る", {kIku, kNoni, kKuru}, {2, 1}, {{.k = 2, .korean = "데도"_ec, .code = "50B"}}},
      {"行きましたのに来る",
       {kIki, kMashita, kNoni, kKuru},
       {3, 1},
       {{.k = 2, .state = kStateAbsorbed}, {.k = 3, .korean = "는데도"_ec, .code = "50D"}}},
      {"学生のに来る: no predicate before; class C resolved at once",
       {kGakusei, kNoni, kKuru},
       {2, 1},
       {{.k = 2, .korean = " 것에"_ec, .code = "50P"}}},
      {"行ったのに at the end", {kItta, kNoni}, {2}, {{.k = 2, .korean = "데도"_ec, .code = "50B"}}},
      {"行ったのにね",
       {kItta, kNoni, kNe},
       {3},
       {{.k = 2, .korean = "데도"_ec, .code = "50B"}, {.k = 3, .state = kStateAbsorbed}}},
      {"行きますのに。",
       {kIki, kMasu, kNoni, kPeriod},
       {4},
       {{.k = 2, .state = kStateAbsorbed}, {.k = 3, .korean = "데도"_ec, .code = "50B"}}},
      {"行くの at the end", {kIku, kNo}, {2}, {{.k = 2, .korean = "||", .state = kStateSet, .ending = 'Y'}}},
      {"行ったの。", {kItta, kNo, kPeriod}, {3}, {{.k = 2, .korean = "어"_ec, .ending = 'D'}}},
      {"行ったの？", {kItta, kNo, kQuestionMark}, {3}, {{.k = 2, .korean = "니"_ec, .state = kStateSet, .ending = 'D'}}},
      {"行くの？", {kIku, kNo, kQuestionMark}, {3}, {{.k = 2, .korean = "니"_ec, .ending = 'R'}}},
      {"行くので", {kIku, kNode}, {2}, {{.k = 2, .korean = "서"_ec, .code = "50Y"}}},
      {"行ったので", {kItta, kNode}, {2}, {{.k = 2, .korean = "기 때문에"_ec, .code = "50D"}}},
      {"行きますので", {kIki, kMasu, kNode}, {3}, {{.k = 2, .state = kStateAbsorbed}}},
      {"学生なので", {kGakusei, kNa, kNode}, {3}, {{.k = 2, .korean = "이다"_ec, .code = "3"}}},
  };
  test::RunCases(cases, PatternPass);
}

TEST(SentencePatternPass, Passives) {
  // The Korean verb decides the passive: 쓰다 becomes 쓰이다, 던지다 takes 지다 with ending Y, and 관하다 takes
  // 해지다. 食べられる can be read two ways, and the following word settles it. Alone or before いる it is
  // the passive 먹히다; before ない the verb keeps 먹다 and られる becomes 수 있다.
  const std::vector<RuleCase> cases = {
      {"書かれる: 쓰다 has a passive of its own",
       {kKaka, kReru},
       {2},
       {{.k = 1, .state = kStateAbsorbed}, {.k = 2, .korean = "쓰이다"_ec, .code = "100"}}},
      {"投げられる", {kNage, kRareru}, {2}, {{.k = 2, .korean = "지다"_ec, .ending = 'Y'}}},
      {"愛される is one pattern of its own", {kAisa, kReru}, {2}, {{.k = 2, .korean = "되다"_ec, .ending = 'h'}}},
      {"関される: one syllable before 하다", {kKansa, kReru}, {2}, {{.k = 2, .korean = "해지다"_ec, .ending = 'h'}}},
      {"さ + れる",
       {kSa, kReru},
       {2},
       {{.k = 1, .state = kStateAbsorbed}, {.k = 2, .korean = "되다"_ec, .code = "10", .base = "される"_ec}}},
      {"食べられる after a vowel verb is the passive", {kTabe, kRareru}, {2}, {{.k = 2, .korean = "먹히다"_ec}}},
      {"食べられている", {kTabe, kRareru, kIru}, {3}, {{.k = 2, .korean = "먹히다"_ec}}},
      {"食べられない is the potential",
       {kTabe, kRareru, kNai},
       {3},
       {{.k = 1, .korean = "먹다"_ec}, {.k = 2, .korean = " 수 있다"_ec, .code = "3AL"}}},
  };
  test::RunCases(cases, PatternPass);
}

TEST(SentencePatternPass, KotoPatterns) {
  // In ことができる, こと becomes 수 and が is absorbed, but も and は survive as 도 and 는 because they add
  // meaning. A polite negative is folded up: でき takes 없다, ませ becomes ます form 2 and ん is absorbed;
  // with でした after it, ませ becomes ました form 5 instead. Before ある the tense of the verb picks the
  // noun, 적 after 行った and 것 after 行く. A の before こと, as in 本のこと, keeps the whole pattern from
  // applying.
  const std::vector<RuleCase> cases = {
      {"行くことができる",
       {kIku, kKoto, kGa, kDekiru},
       {1, 2, 1},
       {{.k = 2, .korean = "수"_ec, .ending = 'L'}, {.k = 3, .state = kStateAbsorbed}, {.k = 4, .korean = "있다"_ec}}},
      {"行くこともできません",
       {kIku, kKoto, kMo, kDeki, kMase, kN},
       {1, 2, 3},
       {{.k = 3, .korean = "도"_ec},
        {.k = 4, .korean = "없다"_ec},
        {.k = 5, .surface = "ます"_ec, .form = "2"},
        {.k = 6, .state = kStateAbsorbed}}},
      {"行くことはできませんでした",
       {kIku, kKoto, kWa, kDeki, kMase, kN, kDeshita},
       {1, 2, 4},
       {{.k = 3, .korean = "는"_ec}, {.k = 5, .surface = "ました"_ec, .form = "5"}, {.k = 7, .state = kStateAbsorbed}}},
      {"行ったことがある", {kItta, kKoto, kGa, kAru}, {1, 2, 1}, {{.k = 2, .korean = "적"_ec}}},
      {"行くことがある", {kIku, kKoto, kGa, kAru}, {1, 2, 1}, {{.k = 2, .korean = "것"_ec, .ending = 'L'}}},
      {"行くことはない", {kIku, kKoto, kWa, kNai}, {1, 2, 1}, {{.k = 2, .korean = "일"_ec, .ending = 'L'}}},
      {"行ったことない", {kItta, kKoto, kNai}, {1, 1, 1}, {{.k = 2, .korean = "적"_ec}}},
      {"本のことが好き: nothing", {kHon, kNoParticle, kKoto, kGa, kHon}, {2, 2, 1}, {{.k = 3, .korean = "것"_ec}}},
  };
  test::RunCases(cases, PatternPass);
}

TEST(SentencePatternPass, YouniDakeTame) {
  // Both start as 本 and differ from kHon in one field each, so the three ように rows that end in 本,
  // ge and fClass differ only in that field: the Korean text in ge, the class in fClass.
  Word ge = kHon, fClass = kHon;
  ge.korean = "게 하다"_ec;
  fClass.korCode = "60F";
  Word masu = kMasu;
  // だけ is read by what stands before it: 것 뿐 after 行く, 것 만큼 after 高い, and plain 만 after a noun
  // unless に follows, which makes it 만큼. The ending follows the tense, P after 行く and Q after 行った.
  // ため takes its Korean from the next particle, 위해 before に and 위한 before の. That に is emptied and
  // fixed, but in ためには it is emptied and left open.
  const std::vector<RuleCase> cases = {
      {"行くように", {kIku, kYouni, kHon}, {2, 1}, {{.k = 2, .korean = "게"_ec, .state = kStateSet, .ending = 'R'}}},
      {"行くように before 게", {kIku, kYouni, ge}, {2, 1}, {{.k = 2, .state = kStateAbsorbed}}},
      {"行くように before class F", {kIku, kYouni, fClass}, {2, 1}, {{.k = 3, .ending = '0'}}},
      {"行きますように", {kIki, masu, kYouni}, {3}, {{.k = 3, .korean = "를"_ec, .ending = 'N'}}},
      {"行くだけ", {kIku, kDake}, {2}, {{.k = 2, .korean = " 것 뿐"_ec, .ending = 'P'}}},
      {"行っただけに",
       {kItta, kDake, kNi},
       {3},
       {{.k = 2, .korean = " 것 만큼"_ec, .ending = 'Q'}, {.k = 3, .korean = "||", .state = kStateFixed}}},
      {"高いだけ", {kTakai, kDake}, {2}, {{.k = 2, .korean = " 것 만큼"_ec, .ending = 'P'}}},
      {"本だけに", {kHon, kDake, kNi}, {3}, {{.k = 2, .korean = "만큼"_ec}, {.k = 3, .korean = "||"}}},
      {"本だけ", {kHon, kDake}, {2}, {{.k = 2, .korean = "만"_ec}}},
      {"行くために",
       {kIku, kTame, kNi},
       {1, 2},
       {{.k = 2, .korean = "위해"_ec, .ending = 'N'}, {.k = 3, .korean = "||", .state = kStateFixed}}},
      {"行くためには", {kIku, kTame, kNi, kWa}, {1, 3}, {{.k = 3, .korean = "||", .state = kStateOpen}}},
      {"行くための",
       {kIku, kTame, kNoParticle},
       {1, 2},
       {{.k = 2, .korean = "위한"_ec}, {.k = 3, .state = kStateAbsorbed}}},
  };
  test::RunCases(cases, PatternPass);
}

TEST(SentencePatternPass, EndingsAndObligation) {
  // Three copies of 本 that differ only in class, which is the last character of the code: 60T is
  // class T. The pass replaces such a class with a concrete ending chosen from the word before, so
  // T becomes D after 行った but R after a noun.
  Word interimT = kHon, interimY = kHon, interimI = kHon;
  interimT.korCode = "60T";
  interimY.korCode = "60y";
  interimI.korCode = "60i";
  Word jinai = kJinai;
  // kJinai already has class 3, the value expected after an adjective. Starting from 5 makes the
  // row fail if the rule does not run.
  jinai.korCode = "5";
  // していません is rewritten as しませんでした within the same five words: して becomes し, then ませ, ん and でした
  // fill slots 2 to 4, and the full stop keeps slot 5. The version that already ends in でした must
  // stay as it is. For いけません the particle decides: after は it means 안 되다 and the negative is
  // folded in, while after へ it keeps 되다 and ませ.
  const std::vector<RuleCase> cases = {
      {"だろう", {kIku, kDarou}, {2}, {{.k = 2, .korean = " 것이다"_ec, .code = "30L"}}},
      {"ならば", {kIku, kNaraba}, {2}, {{.k = 2, .korean = "면"_ec, .code = "30A"}}},
      {"べき", {kIku, kBeki}, {2}, {{.k = 2, .korean = "야 하다"_ec, .code = "10Y"}}},
      {"べく", {kIku, kBeku}, {2}, {{.k = 2, .korean = " 위해"_ec, .code = "00N"}}},
      {"学生らしい", {kGakusei, kRashii}, {2}, {{.k = 2, .korean = "인 듯하다"_ec}}},
      {"学生らしく", {kGakusei, kRashiku}, {2}, {{.k = 2, .korean = "답게"_ec, .code = "000"}}},
      {"行くらしい keeps its word", {kIku, kRashii}, {2}, {{.k = 2, .korean = "같다"_ec}}},
      {"静かであるようにと",
       {kShizukaDearu, kYouni, kTo},
       {3},
       {{.k = 2, .korean = " 해달라고"_ec, .state = kStateSet, .ending = 'F'}, {.k = 3, .state = kStateAbsorbed}}},
      {"行ったわけ", {kItta, kWake}, {1, 1}, {{.k = 2, .korean = "까닭"_ec}}},
      {"行くわけがない", {kIku, kWake, kGa, kNai}, {1, 2, 1}, {{.k = 2, .korean = "까닭"_ec, .ending = 'L'}}},
      {"行くわけ", {kIku, kWake}, {1, 1}, {{.k = 2, .korean = "것"_ec}}},
      {"class T after a past verb", {kItta, interimT}, {2}, {{.k = 2, .ending = 'D'}}},
      {"class T after a noun", {kHon, interimT}, {2}, {{.k = 2, .ending = 'R'}}},
      {"class y after a verb", {kIku, interimY}, {2}, {{.k = 2, .ending = 'Y'}}},
      {"class i after a verb code", {kIku, interimI}, {2}, {{.k = 2, .ending = 'L'}}},
      {"지 않다 after an adjective", {kTakai, jinai}, {2}, {{.k = 2, .code = "3"}}},
      {"していません",
       {kShite, kI, kMase, kN, kPeriod},
       {5},
       {{.k = 1, .surface = "し"_ec, .form = "7"},
        {.k = 2, .code = "30S", .surface = "ませ"_ec},
        {.k = 3, .surface = "ん"_ec},
        {.k = 4, .korean = "|1이다|0다"_ec, .code = "30", .surface = "でした"_ec, .form = "27", .type = "25"}}},
      {"していませんでした is left", {kShite, kI, kMase, kN, kDeshita}, {5}, {{.k = 1, .surface = "して"_ec}}},
      {"本はいけません",
       {kHon, kWa, kIke, kMase, kN},
       {2, 3},
       {{.k = 3, .korean = "안 되다"_ec, .code = "100"}, {.k = 4, .surface = "ます"_ec}, {.k = 5, .state = kStateAbsorbed}}},
      {"学校へいけません: cannot go",
       {kHon, kHe, kIke, kMase, kN},
       {2, 3},
       {{.k = 3, .korean = "되다"_ec}, {.k = 4, .surface = "ませ"_ec}}},
  };
  test::RunCases(cases, PatternPass);
}

TEST(SentencePatternPass, JoinedSurfacesStayInsideTheirFields) {
  // Two 25-character surfaces joined: each field keeps whole characters.
  test::Loaded l = test::ReadCase({"", {kKake, kIruSuffix}, {2}, {}});
  KoreanSentence& s = *l.sentence;
  std::string longSurface;
  for (int i = 0; i < 25; ++i) longSurface += "書"_ec;
  // Overwrites word 1 after loading; word 2 is still いる. The characters take two bytes each, so
  // this is 50 bytes.
  s.slot(1).surface.assign(longSurface);
  s.ApplyPatternRules();
  EXPECT_EQ(s.At(2).surface.view(), longSurface);  // nothing more fits
  // The base form has less room than the surface. It keeps the first 40 bytes of the same text,
  // which is 20 whole characters.
  EXPECT_EQ(s.At(2).baseForm.view(), std::string_view(longSurface).substr(0, 40));
  // The Korean is moved separately, so cutting the Japanese text short must not disturb it.
  EXPECT_EQ(s.At(2).korean.view(), "쓸 수 있다"_ec);
}

TEST(SentencePatternPass, GeltaThatDoesNotFitLeavesTheKorean) {
  test::Loaded l = test::ReadCase({"", {kMoushiage, kShi, kMasu}, {3}, {}});
  KoreanSentence& s = *l.sentence;
  std::string full;
  for (int i = 0; i < 49; ++i) full += "가"_ec;  // 98 bytes: 겠다 for 다 would make 100
  s.slot(1).korean.assign(full);
  s.ApplyPatternRules();
  // The text still moves from word 1 to word 2; only the change of ending is given up, and as a
  // whole, so no partly written 겠다 is left behind.
  EXPECT_EQ(s.At(2).korean.view(), full);
}

TEST(SentenceRuleHelpers, AsciiPunctuationAndConditionalText) {
  test::Loaded l = test::ReadCase({"", {kHon, kHon}, {2}, {}});
  KoreanSentence& s = *l.sentence;
  struct Case {
    std::string_view before, after;
  };
  // Japanese marks become ASCII ones anywhere in the text, but a text that is nothing but 。 is
  // kept, and an empty text stays empty.
  const Case cases[] = {
      {"책。책、"_ec, "책.책,"_ec}, {"。"_ec, "。"_ec}, {"A。"_ec, "A."}, {""_ec, ""},
  };
  for (const Case& c : cases) {
    s.slot(2).korean.assign(c.before);
    s.AsciiPunctuation(2);
    EXPECT_EQ(s.At(2).korean.view(), c.after);
  }
  // A text without a separator keeps all of it as the first text.
  s.slot(2).korean.assign("|$S하기"_ec);
  // These fields hold numbers without leading zeros, so the 06 of a Word code is written as 6
  // here. kHon is already in group 6; the entry below is what changes, from 1 to 2.
  s.slot(1).posGroup.assign("6");
  s.slot(1).posEntry.assign("2");
  s.ChooseConditionalKorean(2);
  EXPECT_EQ(s.At(2).korean.view(), "하기"_ec);
}

TEST(SentenceRuleHelpers, DesuMergedIntoTheAdjective) {
  // noDesu and nDesu share base, code and Korean and differ only in surface, のです against んです.
  const Word noDesu{"のです"_ec, "のだ"_ec, "05002524", "||"};
  const Word nDesu{"んです"_ec, "のだ"_ec, "05002524", "||"};
  // Differs from shizukadatta in form, 03 against 08. After the merge this shows as form 26
  // against 29, so the past is not lost.
  const Word shizukana{"静かな"_ec, "静かだ"_ec, "03002103", "조용하다"_ec, "3"};
  const Word shizukadatta{"静かだった"_ec, "静かだ"_ec, "03002108", "조용하다"_ec, "3"};
  // The merge goes in opposite directions for the two kinds of adjective. 高い stays as it is and
  // のです shrinks to です with type 26 and form 2. 静かな takes the politeness itself and becomes 静かです,
  // so んです is absorbed. After a noun there is no adjective to carry it, and んです stays open.
  const std::vector<RuleCase> cases = {
      {"高いのです",
       {kTakai, noDesu},
       {2},
       {{.k = 2, .korean = "||", .code = "50b", .surface = "です"_ec, .base = "です"_ec, .form = "2", .type = "26"}}},
      {"静かなんです",
       {shizukana, nDesu},
       {2},
       {{.k = 1, .surface = "静かです"_ec, .form = "26"}, {.k = 2, .state = kStateAbsorbed}}},
      {"静かだったんです", {shizukadatta, nDesu}, {2}, {{.k = 1, .form = "29"}, {.k = 2, .state = kStateAbsorbed}}},
      {"学生なんです: nothing to merge into", {kGakusei, nDesu}, {2}, {{.k = 2, .state = kStateOpen}}},
  };
  test::RunCases(cases, PatternPass);
}

}  // namespace
}  // namespace qvt::kgen
