// The word pass of the sentence rules, run alone on short sentences.
#include <gtest/gtest.h>

#include <string>

#include "generate/korean/rule_test_support.h"

namespace qvt::kgen {
namespace {

using test::RuleCase;
using test::Word;

// Codes: group, entry, conjugation type, form (two digits each).
const Word kIku{"行く"_ec, "行く"_ec, "02010302", "가다"_ec, "1"};
// The four 行く words agree in entry, Korean and the first six code digits, and only the last two,
// the form, differ. Swapping one for another therefore tests the form alone: 方 becomes 분 after
// form 02.
const Word kIkou{"行こう"_ec, "行く"_ec, "02010304", "가다"_ec, "1"};
const Word kItta{"行った"_ec, "行く"_ec, "02010308", "가다"_ec, "1"};
const Word kIki{"行き"_ec, "行く"_ec, "02010307", "가다"_ec, "1"};
// Both adjectives carry the same code, so a rule that changes 좋다 but not 높다 has to look at more
// than the code.
const Word kTakai{"高い"_ec, "高い"_ec, "03001802", "높다"_ec, "3"};
const Word kIi{"いい"_ec, "いい"_ec, "03001802", "좋다"_ec, "3"};
const Word kHon{"本"_ec, "本"_ec, "06010000", "책"_ec};
const Word kBenkyou{"勉強"_ec, "勉強"_ec, "06020000", "공부"_ec};
const Word kEki{"駅"_ec, "駅"_ec, "06010000", "역"_ec};
const Word kTanaka{"田中"_ec, "田中"_ec, "06050000", "다나카"_ec};
// 前 and さん share one code, so their rules cannot tell them apart by code alone.
const Word kMae{"前"_ec, "前"_ec, "14020000", "전"_ec};
const Word kSan{"さん"_ec, "さん"_ec, "14020000", "씨"_ec};
// 方 and ほう differ only in spelling, with the same code and the same starting Korean.
const Word kKata{"方"_ec, "方"_ec, "06090000", "방향"_ec};
const Word kHou{"ほう"_ec, "ほう"_ec, "06090000", "방향"_ec};
const Word kKara{"から"_ec, "から"_ec, "09010000", "에서"_ec};
// The Korean holds two texts: 이 goes after a final consonant and 가 after a vowel. The word pass
// leaves such a pair unresolved, which is why the じゃ case expects the whole "|1은|0는".
const Word kGa{"が"_ec, "が"_ec, "09010000", "|1이|0가"_ec};
const Word kWa{"は"_ec, "は"_ec, "09020000", "|1은|0는"_ec};
const Word kWo{"を"_ec, "を"_ec, "09010000", "|1을|0를"_ec};
// The third character of the Korean code is the ending class, here R. The くれと case expects it to
// be removed, leaving "60".
const Word kTo{"と"_ec, "と"_ec, "09030000", "고"_ec, "60R"};
const Word kNakute{"なくて"_ec, "ない"_ec, "14051811", "지 않다"_ec, "3"};
const Word kAruDeterminer{"ある"_ec, "ある"_ec, "11010000", "있는"_ec};
// This word brings its own semantic code, 11600. The other nouns have none here and get one per
// case where a rule needs it.
const Word kHi{"日"_ec, "日"_ec, "06010000", "날"_ec, "", {}, "11600"};
const Word kComma{"、"_ec, "、"_ec, "01020000", ","};
const Word kPeriod{"。"_ec, "。"_ec, "01010000", ".", "60D"};
const Word kSaru{"去る"_ec, "去る"_ec, "02010302", "떠나다"_ec, "1"};
const Word kTooka{"十日"_ec, "十日"_ec, "06070000", "10일"_ec};
const Word kKure{"くれ"_ec, "くれる"_ec, "02010106", " 주다"_ec, "1"};
// "||" is how a word with no Korean is written. It is distinct from an empty string, and the cases
// expect one or the other exactly.
const Word kJa{"じゃ"_ec, "じゃ"_ec, "09020000", "||"};
const Word kWatashi{"私"_ec, "私"_ec, "06010000", "나"_ec};
// Same surface, entry and code as the word above. Only 내 against 나 separates them, so the humble
// rule has to read the Korean to give 제 rather than 저.
const Word kWatashiNo{"私"_ec, "私"_ec, "06010000", "내"_ec};

// The Korean starts as a copy of the surface, so an expectation equal to the surface means that no
// rule changed the word.
Word Unknown(std::string_view text) { return {text, text, "15010000", text}; }

// Only this pass runs, so the expected values are what it leaves behind, before any other step of
// the sentence.
void WordPass(KoreanSentence& s) { s.ApplyWordRules(); }

TEST(SentenceWordPass, NoticeWordBecomesTheNotice) {
  const WordNotice& shipped = DefaultWordNotice();
  // Built from the shipped setting, so new wording for the trigger or the notice does not break
  // this case.
  Word trigger{shipped.trigger, shipped.trigger, "06010000", "알림"_ec};
  test::RunCases({{"the shipped trigger", {trigger, kPeriod}, {2}, {{.k = 1, .korean = shipped.notice}}}}, WordPass);

  // The trigger is a setting: another word and notice work the same way, and
  // only the whole surface matches.
  GeneratorSettings custom(HangulSpelling(EmbeddedSpellingTable()), 0, WordNotice{std::string("注意"_ec), std::string("주의!"_ec)});
  Word notice{"注意"_ec, "注意"_ec, "06010000", "주의"_ec};
  // This begins with the trigger 注意 but is longer, so it shows that a matching prefix is not
  // enough.
  Word longer{"注意書き"_ec, "注意書き"_ec, "06010000", "주의서"_ec};
  test::RunCases({{"custom trigger", {notice, longer}, {2}, {{.k = 1, .korean = "주의!"_ec}, {.k = 2, .korean = "주의서"_ec}}},
                  {"the shipped trigger is no longer one", {trigger}, {1}, {{.k = 1, .korean = "알림"_ec}}}},
                 WordPass, custom);
  // 24 bytes for twelve characters means two bytes each in this encoding. A trigger of another
  // length fails here even if the case above still passes.
  EXPECT_EQ(shipped.trigger.size(), 24u);  // twelve full-width characters
}

TEST(SentenceWordPass, ConditionalKoreanAndCodeMarks) {
  // The letter after "|$" names a condition on the word before, and two texts follow, split by
  // "$". After 行く the condition holds and 먹 stays; after 本 it fails and 마시 stays.
  const Word eat{"食"_ec, "食"_ec, "06010000", "|$Y먹$마시"_ec};
  const Word suru{"X"_ec, "X"_ec, "14020000", "|$S해$하기"_ec};
  // The first text is empty, so a met condition must yield "" and must not fall through to 마시.
  const Word emptyFirst{"食"_ec, "食"_ec, "06010000", "|$Y$마시"_ec};
  Word fixedMark = kHon, absorbedMark = kHon, ryeo = kTo;
  // The two literals join into "6001". The mark is the fourth character, after the ending class in
  // third place.
  fixedMark.korCode = "600" "1";
  absorbedMark.korCode = "600Z";
  // This replaces the R of と with 0 and adds mark 2. After a volitional verb 고 becomes 려고 with
  // ending A; after a noun the text and the 0 stay, and the word is only fixed.
  ryeo.korCode = "600" "2";
  const Word iru{"いる"_ec, "いる"_ec, "14070102", " 있다"_ec, "3AG"};
  // Mark J sits on the word before but acts on the one after it: the code of いる goes from "3AG" to
  // "3AY".
  Word jMark = kIki;
  jMark.korCode = "100J";
  // Each case gives a name, the words, the number of words in each phrase and the expected
  // results. The phrase sizes must add up to the number of words, and k counts words from 1 across
  // the whole sentence.
  const std::vector<RuleCase> cases = {
      {"|$Y after a conjugating word keeps the first text", {kIku, eat}, {1, 1}, {{.k = 2, .korean = "먹"_ec}}},
      {"|$Y after a noun keeps the second", {kHon, eat}, {1, 1}, {{.k = 2, .korean = "마시"_ec}}},
      {"|$S after a サ変名詞", {kBenkyou, suru}, {2}, {{.k = 2, .korean = "해"_ec}}},
      {"|$S after another noun", {kHon, suru}, {2}, {{.k = 2, .korean = "하기"_ec}}},
      {"an empty first text", {kIku, emptyFirst}, {1, 1}, {{.k = 2, .korean = ""}}},
      {"mark 1 fixes, mark Z absorbs",
       {fixedMark, absorbedMark},
       {1, 1},
       {{.k = 1, .state = kStateFixed}, {.k = 2, .state = kStateAbsorbed}}},
      {"mark 2 after a volitional verb: 려",
       {kIkou, ryeo},
       {2},
       {{.k = 2, .korean = "려고"_ec, .state = kStateFixed, .ending = 'A'}}},
      {"mark 2 after a noun only fixes", {kHon, ryeo}, {2}, {{.k = 2, .korean = "고"_ec, .state = kStateFixed, .ending = '0'}}},
      {"mark J before いる 있다", {jMark, iru}, {2}, {{.k = 2, .code = "3AY"}}},
  };
  test::RunCases(cases, WordPass);
}

TEST(SentenceWordPass, PhraseJoins) {
  // These are copies, so the edits below leave the shared constants as they are for the other
  // tests.
  Word emptyParticle = kWa, emptyNoun = kHon, joinX = kHon, joinY = kHon, bareStem = kHon;
  emptyParticle.korean = "||";
  emptyNoun.korean = "||";
  // The subclass is the second character of the code. X joins even after a noun, while Y joins
  // after the conjugating word and not after the noun.
  joinX.korCode = "6X";
  joinY.korCode = "6Y";
  bareStem.korCode = "60R";
  // In each case the word checked opens the second phrase, since joinPrev concerns the link to the
  // phrase before. An empty noun joins only when the particle before it is empty too.
  const std::vector<RuleCase> cases = {
      {"an empty noun after an empty particle", {kHon, emptyParticle, emptyNoun}, {2, 1}, {{.k = 3, .joinPrev = 1}}},
      {"an empty noun after a particle with Korean", {kHon, kWa, emptyNoun}, {2, 1}, {{.k = 3, .joinPrev = 0}}},
      {"ending class R", {kHon, bareStem}, {1, 1}, {{.k = 2, .joinPrev = 1}}},
      {"subclass X", {kHon, joinX}, {1, 1}, {{.k = 2, .joinPrev = 1}}},
      {"subclass Y after a conjugating word", {kIku, joinY}, {1, 1}, {{.k = 2, .joinPrev = 1}}},
      {"subclass Y after a noun", {kHon, joinY}, {1, 1}, {{.k = 2, .joinPrev = 0}}},
  };
  test::RunCases(cases, WordPass);
}

TEST(SentenceWordPass, SingleWordRules) {
  // を has no Korean code of its own, so after a verb it is given ending N. With "60D" it already
  // has a class, which the rule must not overwrite.
  Word dParticle = kWo;
  dParticle.korCode = "60D";
  // The optional last member sets semantic codes as pairs of word number and code. For 駅前, 11700
  // on word 1 gives 앞, while 11600 and 12490 give 전. What follows くれ decides its text: a period or
  // the end gives 줄래, と gives 달라, and another word leaves 주다 open.
  const std::vector<RuleCase> cases = {
      {"a verb before a particle takes 기", {kIki, kWo}, {2}, {{.k = 2, .ending = 'N'}}},
      {"a particle with its own class keeps it", {kIki, dParticle}, {2}, {{.k = 2, .ending = 'D'}}},
      {"くれ。", {kKure, kPeriod}, {2}, {{.k = 1, .korean = " 줄래"_ec, .state = kStateSet}, {.k = 2, .code = "60"}}},
      {"くれ at the end", {kKure}, {1}, {{.k = 1, .korean = " 줄래"_ec}}},
      {"くれと",
       {kKure, kTo},
       {2},
       {{.k = 1, .korean = " 달라"_ec, .state = kStateSet}, {.k = 2, .korean = "고"_ec, .state = kStateFixed, .code = "60"}}},
      {"くれ before another word", {kKure, kHon}, {1, 1}, {{.k = 1, .korean = " 주다"_ec, .state = kStateOpen}}},
      {"駅前: a place", {kEki, kMae}, {2}, {{.k = 2, .korean = "앞"_ec}}, {{1, "11700"}}},
      {"前 after 1249", {kEki, kMae}, {2}, {{.k = 2, .korean = "전"_ec}}, {{1, "12490"}}},
      {"前 after a time", {kEki, kMae}, {2}, {{.k = 2, .korean = "전"_ec}}, {{1, "11600"}}},
      {"田中さん", {kTanaka, kSan}, {2}, {{.k = 2, .korean = "||"}}, {{1, "12000"}}},
      {"さん after 12490", {kTanaka, kSan}, {2}, {{.k = 2, .korean = "씨"_ec}}, {{1, "12490"}}},
      {"行く方", {kIku, kKata}, {1, 1}, {{.k = 2, .korean = "분"_ec, .semantic = "12000"}}},
      {"行く方から",
       {kIku, kKata, kKara},
       {1, 2},
       {{.k = 2, .korean = "분"_ec}, {.k = 3, .korean = "으로부터"_ec, .state = kStateFixed}}},
      {"行った方がいい", {kItta, kKata, kGa, kIi}, {1, 2, 1}, {{.k = 2, .korean = "편"_ec}, {.k = 4, .korean = "낫다"_ec}}},
      {"高いほうがいい", {kTakai, kHou, kGa, kIi}, {1, 2, 1}, {{.k = 2, .korean = "쪽"_ec}, {.k = 4, .korean = "좋다"_ec}}},
      {"本の方 keeps its word", {kHon, kKata}, {1, 1}, {{.k = 2, .korean = "방향"_ec}}},
      {"なくては",
       {kNakute, kWa},
       {2},
       {{.k = 1, .surface = "なければ"_ec, .form = "5"}, {.k = 2, .korean = "||", .state = kStateAbsorbed}}},
      {"ある日 at the start", {kAruDeterminer, kHi}, {1, 1}, {{.k = 1, .korean = "어느"_ec, .state = kStateSet}}},
      {"、ある日", {kHon, kComma, kAruDeterminer, kHi}, {2, 1, 1}, {{.k = 3, .korean = "어느"_ec}}},
      {"ある in mid-sentence", {kHon, kGa, kAruDeterminer, kHi}, {2, 1, 1}, {{.k = 3, .korean = "있는"_ec}}},
      {"去る十日", {kSaru, kTooka}, {1, 1}, {{.k = 1, .korean = "지난"_ec, .state = kStateSet}}},
      {"じゃ as a topic", {kHon, kJa, kIku}, {2, 1}, {{.k = 2, .korean = "|1은|0는"_ec}}},
      {"じゃ at the end", {kHon, kJa}, {2}, {{.k = 2, .korean = "||"}}},
      {"じゃ before a period", {kHon, kJa, kPeriod}, {3}, {{.k = 2, .korean = "||"}}},
      {"私 keeps 나 with the plain setting", {kWatashi}, {1}, {{.k = 1, .korean = "나"_ec}}},
  };
  test::RunCases(cases, WordPass);
}

TEST(SentenceWordPass, HumbleFirstPerson) {
  // The second argument, 1, selects the humble first person; the custom notice settings above pass
  // 0. The notice is left out here and takes its default.
  GeneratorSettings humble(HangulSpelling(EmbeddedSpellingTable()), 1);
  // No の follows in the second case, so 제 comes from the word's own Korean. 本 has the same code as
  // 私 and must stay 책.
  test::RunCases({{"私", {kWatashi}, {1}, {{.k = 1, .korean = "저"_ec}}},
                  {"私の", {kWatashiNo}, {1}, {{.k = 1, .korean = "제"_ec}}},
                  {"本 is no first person", {kHon}, {1}, {{.k = 1, .korean = "책"_ec}}}},
                 WordPass, humble);
}

TEST(SentenceWordPass, UnknownWords) {
  Word verbBefore = kIku;
  // Neighbours matter here: っ vanishes between two known words but stays beside an unknown one. だ
  // and ろ arrive as two words, so だ takes the whole Korean text and ろ is left with "". The text
  // for だ is 것이다 after a verb and 일 것이다 after a noun.
  const std::vector<RuleCase> cases = {
      {"empty brackets vanish", {Unknown("【】"_ec)}, {1}, {{.k = 1, .korean = "||"}}},
      {"の between unknown words", {Unknown("ABC"), Unknown("の"_ec)}, {2}, {{.k = 2, .korean = "의"_ec}}},
      {"、 and 。", {Unknown("、"_ec), Unknown("。"_ec)}, {2}, {{.k = 1, .korean = ","}, {.k = 2, .korean = "."}}},
      {"っ between known words", {kHon, Unknown("っ"_ec), kHon}, {3}, {{.k = 2, .korean = "||"}}},
      {"っ next to an unknown word", {Unknown("ABC"), Unknown("っ"_ec)}, {2}, {{.k = 2, .korean = "っ"_ec}}},
      {"な after a noun", {kHon, Unknown("な"_ec)}, {2}, {{.k = 2, .korean = "한 "_ec}}},
      {"ん", {Unknown("ん"_ec)}, {1}, {{.k = 1, .korean = "||"}}},
      {"だろ after a verb",
       {verbBefore, Unknown("だ"_ec), Unknown("ろ"_ec)},
       {3},
       {{.k = 2, .korean = "것이다"_ec, .ending = 'H'}, {.k = 3, .korean = ""}}},
      {"だろ after a noun", {kHon, Unknown("だ"_ec), Unknown("ろ"_ec)}, {3}, {{.k = 2, .korean = "일 것이다"_ec}}},
      {"full-width punctuation inside a longer text", {Unknown("ABC。D、"_ec)}, {1}, {{.k = 1, .korean = "ABC.D,"}}},
  };
  test::RunCases(cases, WordPass);
}

TEST(SentenceWordPass, RyeoThatDoesNotFitLeavesTheWord) {
  Word ryeo = kTo;
  ryeo.korCode = "600" "2";
  // The case is loaded without running the pass, so the Korean of word 2 can be replaced first.
  // The volitional verb before it makes mark 2 try to add 려.
  test::Loaded l = test::ReadCase({"", {kIkou, ryeo}, {2}, {}});
  std::string full;
  for (int i = 0; i < 49; ++i) full += "가"_ec;  // 98 bytes: 려 would make 100
  // slot gives write access and counts from 1, like k in the case tables.
  l.sentence->slot(2).korean.assign(full);
  l.sentence->ApplyWordRules();
  // The text must come through whole, neither cut short nor partly extended.
  EXPECT_EQ(l.sentence->At(2).korean.view(), full);
  // The mark still fixes the word when 려 cannot be added, so the two effects do not depend on each
  // other.
  EXPECT_EQ(l.sentence->At(2).ruleState, kStateFixed);
}

}  // namespace
}  // namespace qvt::kgen
