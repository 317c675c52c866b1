/*
 * Runs small hand-built sentences through the Korean generator and compares the conjugated Korean
 * with what is expected. Each sentence is a list of Word that Make loads; Read has to come before
 * the passes, and then one morpheme or the whole text is checked. The form digits in a Word's
 * codes select the case under test, so one verb serves many rows. The last two tests use the
 * HanModerate entry points on morpheme and parse text instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "generate/korean/han_moderate.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/test_support.h"

namespace qvt::kgen {
namespace {

using test::Loaded;
using test::Make;
using test::Word;

// The last four digits of the codes are the conjugation type and the form: 02010111 is a verb of
// type 01 in form 11, the te form. Tests that want another form replace these codes through
// WithCodes.
const Word kEat{"食べ"_ec, "食べる"_ec, "02010111", "먹다"_ec, "10"};
const Word kWrite{"書き"_ec, "書く"_ec, "02010507", "쓰다"_ec, "11"};
const Word kKnow{"知り"_ec, "知る"_ec, "02010507", "알다"_ec, "10"};
const Word kComma{"、"_ec, "、"_ec, "01020000", ","};
const Word kStop{"。"_ec, "。"_ec, "01010000", "."};
const Word kGoVerb{"行く"_ec, "行く"_ec, "02010502", "가다"_ec};
const Word kNe{"ね"_ec, "ね"_ec, "09040000", "||"};
const Word kThing{"物"_ec, "物"_ec, "06010000", "것"_ec};

// The base form is the same in every row, so the surface and the form digits must be kept in step
// by hand: ました goes with 14073105, ませ with 14073103.
Word Masu(std::string_view surface, const char* codes) { return {surface, "ます"_ec, codes, "||", "30S"}; }

// Takes the word by value, so the shared constants stay as they are. The surface is not adapted:
// 食べ with form 08 is still expected to give the past 먹었다, because the form digits decide and not
// the spelling.
Word WithCodes(Word w, std::string_view codes, std::string_view korCode = "") {
  w.codes = codes;
  if (!korCode.empty()) w.korCode = korCode;
  return w;
}

// The Korean of morpheme 1 after all passes.
std::string FirstWordAfterGenerate(const std::vector<Word>& words) {
  // The second argument holds phrase lengths in morphemes, which have to add up to the number of
  // words; here the whole sentence is one phrase.
  Loaded l = Make(words, {static_cast<int>(words.size())});
  l.Read();
  l.sentence->Generate();
  // Morphemes count from 1. The text is copied into a string because the loaded sentence ends with
  // this function.
  return std::string(l.sentence->At(1).korean.view());
}

// The verb's form and the word after it choose the ending together: form 02 gives 먹는다 before a
// full stop but 먹는 before a noun, and the te form gives 먹고 before another verb but 먹어 where the
// clause ends.
TEST(ConjugateWords, VerbByItsOwnForm) {
  struct Case {
    const char* name;
    std::vector<Word> words;
    std::string_view expected;
  };
  const Word base = WithCodes(kEat, "02010102");
  const Word te = kEat;  // form 11
  const Case cases[] = {
      {"base form before a full stop", {base, kStop}, "먹는다"_ec},
      {"base form before a noun", {base, kThing}, "먹는"_ec},
      {"te form before a comma", {te, kComma, kGoVerb}, "먹고"_ec},
      {"te form before a verb lists with 고", {te, kGoVerb}, "먹고"_ec},
      {"te form before a full stop", {te, kStop}, "먹어"_ec},
      {"te form before a final particle", {te, kNe}, "먹어"_ec},
      {"te form at the end", {te}, "먹어"_ec},
      {"te form preferring 어서 before a comma", {WithCodes(kEat, "02010111", "1000R"), kComma, kGoVerb}, "먹어서"_ec},
      {"renyou form before a comma", {WithCodes(kEat, "02010107"), kComma, kGoVerb}, "먹고"_ec},
      {"past form at the end of a clause", {WithCodes(kEat, "02010108"), kStop}, "먹었다"_ec},
      {"past form before a noun", {WithCodes(kEat, "02010108"), kThing}, "먹은"_ec},
      {"conditional form", {WithCodes(kEat, "02010106"), kGoVerb}, "먹으면"_ec},
      {"propositive form", {WithCodes(kEat, "02010104"), kStop}, "먹자"_ec},
      {"imperative form", {WithCodes(kEat, "02010105"), kStop}, "먹어라"_ec},
  };
  for (const Case& c : cases) {
    // All rows share one expectation, so the trace is what tells which row failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FirstWordAfterGenerate(c.words), c.expected);
  }
}

// The form number has meaning only together with the type: type 21 in form 13 leaves 조용하다 alone,
// while type 22 in form 14 turns the same Korean into the conditional 조용하면.
TEST(ConjugateWords, NaAdjectiveFormsDifferByType) {
  const Word quiet21{"静か"_ec, "静かだ"_ec, "03012113", "조용하다"_ec, "30"};
  const Word quiet22{"静か"_ec, "静かだ"_ec, "03012214", "조용하다"_ec, "30"};
  EXPECT_EQ(FirstWordAfterGenerate({quiet21, kStop}), "조용하다"_ec);  // basic form, not a verb: unchanged
  EXPECT_EQ(FirstWordAfterGenerate({quiet22, kGoVerb}), "조용하면"_ec);
}

TEST(ConjugateWords, NaAdjectiveStemUsedAsANounLosesHada) {
  const Word need{"必要"_ec, "必要だ"_ec, "03002201", "필요하다"_ec, "30"};
  // A bar opens each alternative of a list: 1 is the one after a final consonant, 0 the one after
  // a vowel.
  const Word ga{"が"_ec, "が"_ec, "09010000", "|1이|0가"_ec, "6"};
  const Word nara{"なら"_ec, "なら"_ec, "09020000", "|1이라면|0라면"_ec, "6"};
  EXPECT_EQ(FirstWordAfterGenerate({need, ga, kStop}), "필요"_ec);
  EXPECT_EQ(FirstWordAfterGenerate({need, kThing, kStop}), "필요"_ec);
  // なら is a particle like が, but it takes a whole predicate before it, so 하다 must stay here.
  EXPECT_EQ(FirstWordAfterGenerate({need, nara, kStop}), "필요하다"_ec);
}

// A stem whose Korean has no noun of its own qualifies the noun after it,
// also a word no dictionary knows; one said with the copula is its noun.
TEST(ConjugateWords, NaAdjectiveStemBeforeANounQualifiesIt) {
  const Word other{"別"_ec, "別だ"_ec, "03002201", "다르다"_ec, "30"};
  const Word luxury{"高級"_ec, "高級だ"_ec, "03002101", "고급스럽다"_ec, "36"};
  const Word usual{"普通"_ec, "普通だ"_ec, "03002201", "보통이다"_ec, "30"};
  // The class is 15 and not the 06 of kThing, so this row fails if the rule looks for ordinary
  // nouns alone.
  const Word unknown{"ハードウエアー"_ec, "ハードウエアー"_ec, "15020000", "하도에아"_ec};
  EXPECT_EQ(FirstWordAfterGenerate({other, kThing, kStop}), "다른"_ec);
  EXPECT_EQ(FirstWordAfterGenerate({luxury, kThing, kStop}), "고급스러운"_ec);
  EXPECT_EQ(FirstWordAfterGenerate({other, unknown, kStop}), "다른"_ec);
  EXPECT_EQ(FirstWordAfterGenerate({usual, kThing, kStop}), "보통"_ec);
}

// Before a conjunction that joins it to another word the stem is a noun too.
TEST(ConjugateWords, NaAdjectiveStemBeforeAConjunctionIsANoun) {
  const Word valid{"有効"_ec, "有効だ"_ec, "03002101", "유효하다"_ec, "30"};
  // One Korean word ends in 하다 and the other in 이다, so the rule has to remove either ending: 유효하다
  // to 유효, 대규모이다 to 대규모.
  const Word large{"大規模"_ec, "大規模だ"_ec, "03002101", "대규모이다"_ec, "30"};
  const Word matawa{"または"_ec, "または"_ec, "09030000", " 또는"_ec, "6"};
  const Word katsu{"かつ"_ec, "かつ"_ec, "09030000", " 또한"_ec, "6"};
  EXPECT_EQ(FirstWordAfterGenerate({valid, matawa, kThing, kStop}), "유효"_ec);
  EXPECT_EQ(FirstWordAfterGenerate({large, katsu, kThing, kStop}), "대규모"_ec);
}

// The polite ending moves into the verb's own Korean, which brings in the stem changes: 쓰다 gives
// 씁니다 and 썼습니다, and 알다 loses its ㄹ in 압니다 and 아십시오. Before a noun the politeness disappears and 쓰는
// remains.
TEST(ConjugateMorpheme, PoliteEndingsAfterAVerb) {
  struct Case {
    const char* name;
    std::vector<Word> words;
    std::string_view text;
  };
  const Case cases[] = {
      {"ます", {kWrite, Masu("ます"_ec, "14073102"), kStop}, "씁니다."_ec},
      {"ます before a noun", {kWrite, Masu("ます"_ec, "14073102"), kThing}, "쓰는 것"_ec},
      {"ました", {kWrite, Masu("ました"_ec, "14073105"), kStop}, "썼습니다."_ec},
      {"ましょう", {kWrite, Masu("ましょう"_ec, "14073104"), kStop}, "씁시다."_ec},
      {"ませ", {kWrite, Masu("ませ"_ec, "14073103"), kStop}, "쓰십시오."_ec},
      {"まして", {kWrite, Masu("まして"_ec, "14073107"), kStop}, "써서."_ec},
      {"알다 + ます", {kKnow, Masu("ます"_ec, "14073102"), kStop}, "압니다."_ec},
      {"알다 + ませ", {kKnow, Masu("ませ"_ec, "14073103"), kStop}, "아십시오."_ec},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded l = Make(c.words, {static_cast<int>(c.words.size())});
    l.Read();
    l.sentence->Generate();
    // The generator puts a blank after the sentence, so the expected text needs one too.
    EXPECT_EQ(l.sentence->text(), std::string(c.text) + " ");
    // Equal text alone would not show which morpheme wrote the ending; the absorbed state shows
    // that ます adds nothing of its own.
    EXPECT_EQ(l.sentence->At(2).ruleState, kStateAbsorbed);
  }
}

// The letter closing the korCode of the word after the verb decides. With J the stem counts as
// done and stays 먹다; with Z, which no rule knows, the verb is conjugated by its own form to 먹는다.
TEST(ConjugateMorpheme, LetterJMarksTheStemDoneAndUnknownLettersGiveItBack) {
  const Word base = WithCodes(kEat, "02010102");
  Word done{"だ"_ec, "だ"_ec, "05010000", "||", "50J"};
  EXPECT_EQ(FirstWordAfterGenerate({base, done, kStop}), "먹다"_ec);
  Word unknown = done;
  unknown.korCode = "50Z";
  EXPECT_EQ(FirstWordAfterGenerate({base, unknown, kStop}), "먹는다"_ec);
}

// A verb tells its tense by the adnominal ending itself, 먹은 against 먹는. An adjective needs 던 on
// its past stem, 추웠던, because 추운 would read as present.
TEST(ConjugateMorpheme, RegressionPastPredicateKeepsItsTenseBeforeAnAdnominalEnding) {
  const Word no{"の"_ec, "の"_ec, "05002102", " 것이다"_ec, "30P"};
  const Word cold{"寒かった"_ec, "寒い"_ec, "03001807", "춥다"_ec, "36"};
  EXPECT_EQ(FirstWordAfterGenerate({WithCodes(kEat, "02010108"), no, kStop}), "먹은"_ec);
  EXPECT_EQ(FirstWordAfterGenerate({WithCodes(kEat, "02010102"), no, kStop}), "먹는"_ec);
  EXPECT_EQ(FirstWordAfterGenerate({cold, no, kStop}), "추웠던"_ec);
}

// The three stems cover the ways 세요 can join: 먹 ends in a consonant and needs 으, 열 drops its ㄹ to
// give 여세요, and 가 takes the ending directly. Comparing the whole text leaves open which morpheme
// holds the ending.
TEST(ConjugateMorpheme, NasaiTakesTheLinkingVowelAndDropsAFinalL) {
  const Word nasai{"なさい"_ec, "なさる"_ec, "14071105", "하시다"_ec, "10A"};
  const Word open{"開け"_ec, "開ける"_ec, "02010107", "열다"_ec, "10"};
  const Word go{"行き"_ec, "行く"_ec, "02010307", "가다"_ec, "10"};
  const std::pair<Word, std::string_view> cases[] = {
      {WithCodes(kEat, "02010107"), "먹으세요."_ec}, {open, "여세요."_ec}, {go, "가세요."_ec}};
  for (const auto& [verb, text] : cases) {
    Loaded l = Make({verb, nasai, kStop}, {3});
    l.Read();
    l.sentence->Generate();
    EXPECT_EQ(l.sentence->text(), std::string(text) + " ");
  }
}

// The conjunction also changes the predicate before it: 먹었다 gives up its 다 so that 으나 can follow,
// whereas 갔습니다 stays whole and takes 만.
TEST(ConjugateWords, ConjunctionAfterAPredicate) {
  Word but{"が"_ec, "が"_ec, "09030000", "||", "50s"};
  Word ate{"食べた"_ec, "食べた"_ec, "02010108", "먹었다"_ec, "J0"};
  Word went{"行きました"_ec, "行きました"_ec, "02010108", "갔습니다"_ec, "J0"};
  for (auto [pred, stem, conj] : {std::tuple{ate, "먹었"_ec, "으나"_ec}, std::tuple{went, "갔습니다"_ec, "만"_ec}}) {
    Loaded l = Make({pred, but}, {2});
    l.Read();
    l.sentence->Generate();
    // Both sides of the join are checked, since a cut in the wrong place could still give the
    // right text when read together.
    EXPECT_EQ(l.sentence->At(1).korean, stem);
    EXPECT_EQ(l.sentence->At(2).korean, conj);
  }
}

// Both words have the codes 02011117, so the word and not the form makes the difference between
// 주십시오 and 노세요.
TEST(ConjugateWords, HonorificImperatives) {
  Word kudasaru{"下さい"_ec, "下さる"_ec, "02011117", "주시다"_ec, "10"};
  EXPECT_EQ(FirstWordAfterGenerate({kudasaru, kStop}), "주십시오"_ec);
  Word other{"あそばせ"_ec, "あそばす"_ec, "02011117", "노시다"_ec, "10"};
  EXPECT_EQ(FirstWordAfterGenerate({other, kStop}), "노세요"_ec);
}

// The Japanese word is the one from the test above, but its Korean has no 시다 to build an honorific
// ending on, so it comes out unchanged.
TEST(ConjugateWords, UnlistedHonorificVerbKeepsItsDictionaryForm) {
  Word other{"あそばせ"_ec, "あそばす"_ec, "02011117", "놀다"_ec, "10"};
  EXPECT_EQ(FirstWordAfterGenerate({other, kStop}), "놀다"_ec);
}

// ConjugateWords is called without the other passes so that the list is seen with both
// alternatives in it. Each is put into the past separately and keeps its mark; even the bare 다
// becomes 이었다.
TEST(ConjugateWords, ListIsConjugatedAlternativeByAlternative) {
  Word copula{"だっ"_ec, "だ"_ec, "04002508", "|1이다|0다"_ec, "30"};
  Loaded l = Make({kThing, copula, kStop}, {3});
  l.Read();
  l.sentence->ConjugateWords();
  EXPECT_EQ(l.sentence->At(2).korean, "|1이었다|0이었다"_ec);
}

// HanModerate fills the record table, and ReHanModerate must rebuild the same text from that table
// without being given the morphemes or the parse again.
TEST(Conjugation, RegenerationGivesTheSameText) {
  const std::vector<std::vector<Word>> sentences = {
      {kWrite, Masu("ました"_ec, "14073105"), kStop},
      {kEat, kComma, kGoVerb, kStop},
      {test::kNoun, test::kParticleWo, test::kVerb, test::kPeriod},
  };
  for (const auto& words : sentences) {
    std::vector<std::size_t> offsets;
    std::string morphemes = test::MorphemeText(words, offsets);
    std::string parse = test::ParseText(offsets, {static_cast<int>(words.size())});
    std::vector<engine::PosRecord> table(16);
    // Tells the call how many records the table has room for, so it must change together with the
    // vector's size.
    int count = 16;
    char out[512];
    // An assertion and not an expectation, because the second call would otherwise read a table
    // that was never filled.
    ASSERT_EQ(HanModerate(0, morphemes.c_str(), parse.c_str(), out, table.data(), &count, 1, sizeof out), 0);
    char again[512];
    EXPECT_EQ(ReHanModerate(again, sizeof again, table.data()), 0);
    EXPECT_EQ(std::string(again), std::string(out));
  }
}

TEST(Conjugation, EndToEndSentence) {
  std::vector<std::size_t> offsets;
  // MorphemeText fills the offsets that ParseText reads, so it must run first.
  std::string morphemes = test::MorphemeText({test::kNoun, test::kParticleWo, test::kVerb, test::kPeriod}, offsets);
  std::string parse = test::ParseText(offsets, {2, 2});
  char out[256];
  // The record table and its count are optional: with null for both, the text is still generated.
  ASSERT_EQ(HanModerate(0, morphemes.c_str(), parse.c_str(), out, nullptr, nullptr, 1, sizeof out), 0);
  EXPECT_EQ(std::string(out), std::string("책을 읽는다."_ec) + " ");
}

}  // namespace
}  // namespace qvt::kgen
