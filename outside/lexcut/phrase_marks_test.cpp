/*
 * Checks phrase marks by taking whole sentences, given as word lists, through the analysis with
 * the shipped rules and comparing a one-line summary. Splitting and marking are tested together,
 * so a phrase cut in the wrong place fails a row just as a wrong subtype does. Each table covers
 * one group of rules and goes through expect_marks, which makes sure the rules exist before
 * analyse dereferences them. The results rest on the shipped word lists, so an edit to those can
 * fail a row with no change in the code.
 */
#include "outside/lexcut/phrase_marks.h"

#include <gtest/gtest.h>

#include <span>

#include "outside/lexcut/test_sentence.h"

namespace qvt::lexcut {
namespace {

using testing::W;

// Codes: group, entry, conjugation type, conjugation form.
constexpr const char* kNoun = "06010000";
// Joins a following する only when the codes of that verb allow it: 説明 and した (type 16) make one
// phrase, while する given as kVerbBase (type 2) stays apart, as in the 図書館で row.
constexpr const char* kSahen = "06020000";
constexpr const char* kPlace = "06040000";
// Entry 7 here and entry 3 of group 14 in kCounter are the values the marker takes as a number
// before から.
constexpr const char* kNumber = "06070000";
constexpr const char* kCase = "09010000";
constexpr const char* kTopic = "09020000";
constexpr const char* kPeriod = "01010000";
constexpr const char* kComma = "01020000";
constexpr const char* kOpen = "01030000";
constexpr const char* kClose = "01040000";
constexpr const char* kCounter = "14030000";
constexpr const char* kAdverb = "08000000";
constexpr const char* kSoundWord = "12020000";
constexpr const char* kInterjection = "12010000";
// The three verb forms share conjugation type 2 and differ in the last two digits alone, which
// decide whether the form can stand before a noun.
constexpr const char* kVerbBase = "02000202";
constexpr const char* kVerbPast = "02000208";
constexpr const char* kVerbVolitional = "02000204";
constexpr const char* kAdjBase = "03001802";
constexpr const char* kNaAdjAttributive = "03002103";
constexpr const char* kCopulaPast = "04002508";

std::string analyse(const std::vector<W>& words) {
  std::string text = testing::morpheme_text(words);
  SentenceAnalysis a = analyse_sentence(text, *shipped_rules());
  // A failed status does not stop the function, so the summary is still compared and shows what
  // came out.
  EXPECT_EQ(a.status, ParseStatus::Parsed);
  return testing::summary(a);
}

// In the expected text each phrase stands in brackets, followed by its marks: Q for a quotation,
// the case letters with their subtype, then V or A for a clause before a noun. An inflected word
// also gives its base form, because the verb and adjective lists are searched by it.
struct SentenceCase {
  const char* what;
  std::vector<W> words;
  const char* expected;
};

void expect_marks(std::span<const SentenceCase> cases) {
  // Must come before the loop, and returns from this function alone, which is why it has to be
  // void.
  ASSERT_NE(shipped_rules(), nullptr);
  for (const SentenceCase& c : cases) EXPECT_EQ(analyse(c.words), c.expected) << c.what;
}

// The mark of the clause is set before the case of の is decided: 書いた gets V because 本 follows, and
// that V turns 私の into NO2. The last word of the phrase decides whether it can modify a noun, so
// the comma in 読んだ、 blocks the mark. The head then chooses the letter: 書いている is headed by a verb
// and gets V, 学生だった by a noun and gets A. In 学生では the で gets no case because ない follows its
// particles.
const SentenceCase kNounModifyingClauses[] = {
    {"verb clause, の as its subject",
     {{"私", kNoun}, {"の", kCase}, {"書いた", kVerbPast, "書く"}, {"本", kNoun}, {"を", kCase},
      {"読む", kVerbBase}, {"。", kPeriod}},
     "[私の]NO2 [書いた]V [本を]WO1 [読む。]"},
    {"adjective before a noun keeps a genitive の",
     {{"東京", kPlace}, {"の", kCase}, {"大きい", kAdjBase}, {"家", kNoun}},
     "[東京の]NO1 [大きい]A [家]"},
    {"attribute noun is the adjective's subject",
     {{"背", kNoun}, {"の", kCase}, {"高い", kAdjBase}, {"人", kNoun}},
     "[背の]NO2 [高い]A [人]"},
    {"liking adjective takes its subject with の",
     {{"私", kNoun}, {"の", kCase}, {"好きな", kNaAdjAttributive, "好きだ"}, {"本", kNoun}},
     "[私の]NO2 [好きな]A [本]"},
    {"copula past before a noun",
     {{"学生", kNoun}, {"だった", kCopulaPast, "だ"}, {"人", kNoun}},
     "[学生だった]A [人]"},
    {"a comma ends the clause",
     {{"読んだ", kVerbPast, "読む"}, {"、", kComma}, {"本", kNoun}},
     "[読んだ、] [本]"},
    {"the clause ends in the auxiliary of its verb",
     {{"手紙", kNoun}, {"を", kCase}, {"書いて", "02000211", "書く"}, {"いる", "14070102"}, {"人", kNoun}},
     "[手紙を]WO1 [書いている]V [人]"},
    {"the negation of a noun before a noun",
     {{"学生", kNoun}, {"で", kCase}, {"は", kTopic}, {"ない", kAdjBase}, {"人", kNoun}},
     "[学生では] [ない]A [人]"},
    {"no noun after the verb",
     {{"本", kNoun}, {"を", kCase}, {"読んだ", kVerbPast, "読む"}, {"。", kPeriod}},
     "[本を]WO1 [読んだ。]"},
};
TEST(PhraseMarks, Clauses) { expect_marks(kNounModifyingClauses); }

// The noun before から is looked at first, so 東京 and 三時 give KR1 whatever the verb. Otherwise the
// search for the verb passes over noun phrases: 米から reaches 作る beyond 酒を and gives KR5. For なる the
// distance counts: in 酸素からなる it is the very next phrase, giving KR5, but in 子供から大人になる the phrase
// is 0 and the verb 2, so KR1 remains.
const SentenceCase kKaraAndDe[] = {
    {"から through a window", {{"窓", kNoun}, {"から", kCase}, {"入る", kVerbBase}}, "[窓から]KR3 [入る]"},
    {"から from a place stays a starting point",
     {{"東京", kPlace}, {"から", kCase}, {"来た", kVerbPast, "来る"}}, "[東京から]KR1 [来た]"},
    {"から a material, object between",
     {{"米", kNoun}, {"から", kCase}, {"酒", kNoun}, {"を", kCase}, {"作る", kVerbBase}},
     "[米から]KR5 [酒を]WO1 [作る]"},
    {"からなる names the parts",
     {{"水素", kNoun}, {"と", kCase}, {"酸素", kNoun}, {"から", kCase}, {"なる", kVerbBase}},
     "[水素と]TO5 [酸素から]KR5 [なる]"},
    {"から ... になる is a change, not a material",
     {{"子供", kNoun}, {"から", kCase}, {"大人", kNoun}, {"に", kCase}, {"なる", kVerbBase}},
     "[子供から]KR1 [大人に]NI1 [なる]"},
    {"から a time", {{"三", kNumber}, {"時", kCounter}, {"から", kCase}, {"見る", kVerbBase}},
     "[三時から]KR1 [見る]"},
    {"で at a place word",
     {{"図書館", kNoun}, {"で", kCase}, {"勉強", kSahen}, {"する", kVerbBase}}, "[図書館で]DE1 [勉強] [する]"},
    {"で at a word ending in a place character", {{"本屋", kNoun}, {"で", kCase}, {"買う", kVerbBase}},
     "[本屋で]DE1 [買う]"},
    {"で at a place by its semantic code", {{"岸", kNoun, "", "12600"}, {"で", kCase}, {"待つ", kVerbBase}},
     "[岸で]DE1 [待つ]"},
    {"で in a meeting", {{"会議", kSahen}, {"で", kCase}, {"決める", kVerbBase}}, "[会議で]DE0 [決める]"},
    {"で at a ceremony", {{"結婚式", kNoun}, {"で", kCase}, {"歌う", kVerbBase}}, "[結婚式で]DE0 [歌う]"},
    {"で by bus", {{"バス", kNoun}, {"で", kCase}, {"行く", kVerbBase}}, "[バスで]DE2 [行く]"},
    {"first case particle of the phrase wins",
     {{"東京", kPlace}, {"から", kCase}, {"の", kCase}, {"手紙", kNoun}}, "[東京からの]KR1 [手紙]"},
};
TEST(PhraseMarks, KaraAndDe) { expect_marks(kKaraAndDe); }

// What stands before と matters as much as the verb. 話す makes a quotation after a bracket or a
// clause, giving QTO3, but after the plain noun 友達 it leaves TO1; 言う quotes even a plain noun. Two
// bracketed phrases are joined before any verb is considered. In 彼と。 the period lies inside the
// phrase itself, so the search for a verb stops at once and 言う is not reached.
const SentenceCase kTo[] = {
    {"bracketed quotation, subject between",
     {{"「", kOpen}, {"はい", kInterjection}, {"」", kClose}, {"と", kCase}, {"彼", kNoun}, {"は", kTopic},
      {"言った", kVerbPast, "言う"}},
     "[「はい」と]QTO3 [彼は] [言った]"},
    {"clause before a verb of thinking",
     {{"行こう", kVerbVolitional, "行く"}, {"と", kCase}, {"思う", kVerbBase}}, "[行こうと]QTO6 [思う]"},
    {"a name before 言う",
     {{"山田", "06050000"}, {"と", kCase}, {"言う", kVerbBase}, {"人", kNoun}}, "[山田と]QTO3 [言う]V [人]"},
    {"a partner before a verb of speaking", {{"友達", kNoun}, {"と", kCase}, {"話す", kVerbBase}},
     "[友達と]TO1 [話す]"},
    {"a clause before a verb of speaking",
     {{"「", kOpen}, {"行く", kVerbBase}, {"」", kClose}, {"と", kCase}, {"話した", kVerbPast, "話す"}},
     "[「行く」と]QTO3 [話した]"},
    {"サ変 noun and する looked up together",
     {{"「", kOpen}, {"はい", kInterjection}, {"」", kClose}, {"と", kCase}, {"説明", kSahen},
      {"した", "02001608", "する"}},
     "[「はい」と]QTO3 [説明した]"},
    {"a verb by its semantic code",
     {{"「", kOpen}, {"はい", kInterjection}, {"」", kClose}, {"と", kCase}, {"ささやく", kVerbBase, "", "23100"}},
     "[「はい」と]QTO3 [ささやく]"},
    {"what something becomes", {{"医者", kNoun}, {"と", kCase}, {"なる", kVerbBase}}, "[医者と]TO2 [なる]"},
    {"after a sound word", {{"ばたん", kSoundWord}, {"と", kCase}, {"倒れる", kVerbBase}}, "[ばたんと]TO4 [倒れる]"},
    {"after an adverb", {{"ゆっくり", kAdverb}, {"と", kCase}, {"歩く", kVerbBase}}, "[ゆっくりと]TO4 [歩く]"},
    {"joining two nouns",
     {{"りんご", kNoun}, {"と", kCase}, {"みかん", kNoun}, {"を", kCase}, {"買う", kVerbBase}},
     "[りんごと]TO5 [みかんを]WO1 [買う]"},
    {"joining two bracketed words",
     {{"「", kOpen}, {"A", "15030000"}, {"」", kClose}, {"と", kCase}, {"「", kOpen}, {"B", "15030000"},
      {"」", kClose}},
     "[「A」と]TO5 [「B」]"},
    {"conditional と is no case", {{"押す", kVerbBase}, {"と", "09030000"}, {"開く", kVerbBase}}, "[押すと] [開く]"},
    {"quotation does not reach past the sentence end",
     {{"彼", kNoun}, {"と", kCase}, {"。", kPeriod}, {"言う", kVerbBase}}, "[彼と。]TO1 [言う]"},
};
TEST(PhraseMarks, To) { expect_marks(kTo); }

// These particles have no subtype rule of their own, so each keeps the '1' it starts with,
// whatever noun or verb is near.
const SentenceCase kCasesWithoutSubtypes[] = {
    {"へ, より, に, を",
     {{"兄", kNoun}, {"より", kCase}, {"先", kNoun}, {"に", kCase}, {"駅", kNoun}, {"へ", kCase},
      {"荷物", kNoun}, {"を", kCase}, {"送る", kVerbBase}},
     "[兄より]YR1 [先に]NI1 [駅へ]HE1 [荷物を]WO1 [送る]"},
};
TEST(PhraseMarks, CasesWithoutSubtypes) { expect_marks(kCasesWithoutSubtypes); }

}  // namespace
}  // namespace qvt::lexcut
