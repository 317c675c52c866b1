// The conjugation pass over small sentences: predicate and ending words as
// the engine writes them, and the Japanese they come out as.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "generate/japanese/conjugation.h"
#include "generate/japanese/generation_call.h"
#include "generate/japanese/japanese_sentence.h"
#include "generate/japanese/test_lines.h"
#include "generate/japanese/wa_moderate.h"

namespace qvt::jgen {
namespace {

using test::Sentence;
using test::Sj;
using test::Utf8;
using test::W;
using test::Word;

// Predicates (class 2, adjectives class 3), endings (class 25) and
// particles; the Korean does not matter to the pass.
Word Verb(const char* japanese, const char* form) { return W("Ha", 2, 1, japanese, form); }
// The negative cases also use this for words that already end in ない: "dv" goes with a negated verb
// such as 書かない, "da" with a negated adjective such as 高くない, and the two take different polite
// forms.
Word Adjective(const char* japanese, const char* form) { return W("Ha", 3, 1, japanese, form); }
// The form decides how the predicate before it inflects: after 来る, "92" with ます gives きます, while
// "90" with ない gives こない.
Word EndingWord(const char* japanese, const char* form) { return W("Da", 25, 1, japanese, form); }
// The Japanese is empty, so a negation can show in the output only through the words around it.
// With 行く and ます, form "X" gives 行きません and form "Y" gives 行けません.
Word Negation(const char* form) { return W("An", 14, 3, "", form); }
// These words carry a flag in place of text. "||P" marks the past and must not reach the output:
// 高い, "||P" and です come out as 高かったです.
Word Absorbed(const char* japanese) { return W("Da", 25, 1, japanese, ""); }

struct Case {
  const char* name;
  std::vector<Word> words;
  // Borrowed, not owned: a case built from a std::string needs that string to live until Check
  // returns.
  const char* expected;
};

// Runs each case through the whole generator, not the conjugation pass alone, so an expected text
// also depends on the passes around it. A mismatch is reported under the case's name and the
// remaining cases still run.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    platform::RecordingNotifier notifier;
    const GeneratorContext context = test::Context(notifier);
    std::string lines;
    for (const Word& w : c.words) lines += test::Line(w);
    lines += "E\n";
    char out[2000];
    // The 1 makes the input the text itself instead of a file name. With a null table and a null
    // count the capacity is 0, so no alignment records are written.
    GenerateText(context, lines.c_str(), out, nullptr, nullptr, 1, sizeof out);
    EXPECT_EQ(Utf8(out), c.expected) << c.name;
  }
}

TEST(Conjugate, TheCasesOfThePass) {
  // A predicate gives up its last kana for the stem its ending asks for. Before た, 書く becomes 書い,
  // 読む becomes 読ん and the ending is voiced to だ, and 泳ぐ becomes 泳い, also with だ. Negation and the
  // past flag then combine: 行く with "X" and ます is 行きません, and "||P" turns that into 行きませんでした.
  Check({
      {"five-row verb, て/た stem", {Verb("書く", "851"), EndingWord("た", "93")}, "書いた"},
      {"ん sound change", {Verb("読む", "853"), EndingWord("た", "93")}, "読んだ"},
      {"い sound change after ぐ", {Verb("泳ぐ", "851"), EndingWord("た", "93")}, "泳いだ"},
      {"ある before ない", {Verb("ある", "852"), EndingWord("ない", "90")}, "ない"},
      {"one-row verb, passive", {Verb("食べる", "81"), EndingWord("れる", "97")}, "食べられる"},
      {"plain negation", {Negation("X"), Verb("行く", "852"), EndingWord("ます", "92")}, "行きません"},
      {"negation of ability, two kanji", {Negation("Y"), Verb("勉強する", "8s")}, "勉強できなくて"},
      {"negation of ability, one kanji", {Negation("Y"), Verb("愛する", "8s")}, "愛することができなくて"},
      {"past flag before an adjective", {Adjective("高い", "d"), Absorbed("||P"), EndingWord("です", "g7")},
       "高かったです"},
      // The negative is made before the past, which must survive it.
      {"past of a polite negation", {Negation("X"), Verb("行く", "852"), Absorbed("||P"), EndingWord("ます", "92")},
       "行きませんでした"},
      {"past of a plain negation", {Negation("X"), Verb("行く", "852"), Absorbed("||P"), EndingWord("", "94")},
       "行かなかった"},
      {"past of a polite negation of ability",
       {Negation("Y"), Verb("行く", "852"), Absorbed("||P"), EndingWord("ます", "92")}, "行けませんでした"},
      // A one-row verb's negative keeps its stem before ません.
      {"polite form of a one-row verb's negative", {Adjective("できない", "dv"), EndingWord("です", "g7")},
       "できません"},
      {"past of a plain negation of ability",
       {Negation("Y"), Verb("行く", "852"), Absorbed("||P"), EndingWord("", "94")}, "行けなかった"},
  });
}

TEST(Conjugate, TheSeams) {
  // Joining stem and ending may need a kana dropped, added or moved. 書か already ends in the right
  // column, so される loses its さ, while 食べ gains one before せる. です after 書かない shifts か to き for
  // 書きません, but 高くない keeps its stem and takes ありません. でした after a plain adjective passes its past to
  // the adjective: 高かったです.
  Check({
      {"書か + される", {Verb("書く", "851"), EndingWord("される", "97")}, "書かれる"},
      {"書か + させる", {Verb("書く", "851"), EndingWord("させる", "97")}, "書かせる"},
      {"食べ + せる", {Verb("食べる", "81"), EndingWord("せる", "97")}, "食べさせる"},
      {"書かない + です", {Adjective("書かない", "dv"), EndingWord("です", "g7")}, "書きません"},
      {"…くない + です", {Adjective("高くない", "da"), EndingWord("です", "g7")}, "高くありません"},
      {"…くない + でした", {Adjective("高くない", "da"), EndingWord("でした", "g7")}, "高くありませんでした"},
      {"書かない + でした", {Adjective("書かない", "dv"), EndingWord("でした", "g7")}, "書きませんでした"},
      {"高い + でした", {Adjective("高い", "d"), EndingWord("でした", "g7")}, "高かったです"},
  });
}

TEST(Conjugate, RowsOfTheInflectionTables) {
  // The digit in a case name is the last digit of the ending's form, and 来る shows the stem
  // changing with it: こ for 0, き for 2, く for 4. A predicate with no ending takes the connective
  // て. In ます$0ないです$Aません the character after each "$" picks the stem for the text behind it: 0
  // gives 行か and ないです, A gives 行け and ません. Without a negation the text is cut at the first "$".
  Check({
      {"来る 0", {Verb("来る", "8k"), EndingWord("ない", "90")}, "こない"},
      {"来る 1", {Verb("来る", "8k"), EndingWord("う", "91")}, "こよう"},
      {"来る 2", {Verb("来る", "8k"), EndingWord("ます", "92")}, "きます"},
      {"来る 4", {Verb("来る", "8k"), EndingWord("時", "94")}, "くる時"},
      {"来る 5", {Verb("来る", "8k"), EndingWord("ば", "95")}, "くれば"},
      {"来る 6", {Verb("来る", "8k"), EndingWord("", "96")}, "こい"},
      {"来る 9", {Verb("来る", "8k"), EndingWord("る", "99")}, "これる"},
      {"来る, no code", {Verb("来る", "8k")}, "きて"},
      {"する 9", {Verb("勉強する", "8s"), EndingWord("る", "99")}, "勉強される"},
      {"ずる 9", {Verb("感ずる", "8s"), EndingWord("る", "99")}, "感じられる"},
      {"する 8", {Verb("勉強する", "8s"), EndingWord("る", "98")}, "勉強せる"},
      {"ずる 8", {Verb("感ずる", "8s"), EndingWord("る", "98")}, "感ぜる"},
      {"adjectival word before の", {W("Ha", 3, 3, "静かだ", "e1"), EndingWord("の", "94")}, "静かなの"},
      {"adjectival word before こと", {W("Ha", 3, 3, "静かだ", "e1"), EndingWord("こと", "94")}, "静かであること"},
      {"copula before の", {W("Ha", 9, 1, "だ", "e", "U"), EndingWord("の", "94")}, "なの"},
      {"five-row connective", {Verb("泳ぐ", "851")}, "泳いで"},
      {"one-row connective", {Verb("食べる", "81")}, "食べて"},
      {"adjective connective", {Adjective("高い", "d")}, "高くて"},
      {"ましょう negated", {Negation("X"), Verb("行く", "852"), EndingWord("ましょう", "92")}, "行かないでおこう"},
      {"たい negated", {Negation("X"), Verb("行く", "852"), EndingWord("たい", "92")}, "行きたくない"},
      {"なさい negated", {Negation("X"), Verb("行く", "852"), EndingWord("なさい", "92")}, "行きないで下さい"},
      {"negative alternative after $", {Negation("X"), Verb("行く", "852"), EndingWord("ます$0ないです", "92")},
       "行かないです"},
      {"ability alternative after the second $",
       {Negation("Y"), Verb("行く", "852"), EndingWord("ます$0ないです$Aません", "92")}, "行けません"},
      {"no negation cuts the alternatives", {Verb("行く", "852"), EndingWord("ます$0ないです", "92")}, "行きます"},
      {"u ending after a verb", {Verb("書く", "851"), EndingWord("ない#ない", "u01")}, "書かない"},
      {"u ending after an adjective", {Adjective("高い", "d"), EndingWord("ない#ない", "u01")}, "高くない"},
      {"an ending that inflects goes on", {Verb("書く", "851"), W("Da", 25, 1, "たい", "d  92"), EndingWord("た", "g2")},
       "書きたかった"},
  });
}

// Words the tables cannot inflect must come out as they went in, with the ending simply joined on:
// ABC and た give ABCた.
TEST(Conjugate, FaultsBuiltSoundly) {
  std::string long_stem;
  // With する this makes 100 characters. The negation of ability would put at least できなくて in place
  // of する, which is three characters more.
  for (int i = 0; i < 98; ++i) long_stem += "愛";
  const std::string long_verb = long_stem + "する";
  // The expected text is the verb itself, so neither a truncated inflection nor a connective て
  // passes.
  std::string long_expected = long_verb;
  Check({
      // Kana are cut on character boundaries only.
      {"a predicate in single bytes stays", {Verb("ABC", "851"), EndingWord("た", "93")}, "ABCた"},
      {"a predicate ending in a single byte stays", {Verb("書x", "851"), EndingWord("た", "93")}, "書xた"},
      // A "$" with no letter after it is no alternative.
      {"a $ at the end", {Negation("X"), Verb("行く", "852"), EndingWord("ます$", "92")}, "行きません"},
      // "||" alone: no third byte to read.
      {"a bare ||", {Adjective("高い", "d"), Absorbed("||"), EndingWord("です", "g7")}, "高いです"},
      // A kana in no row leaves the verb, and no column shift happens.
      {"a five-row verb in no row", {Verb("書ぱ", "851"), EndingWord("た", "93")}, "書ぱた"},
      {"no column shift outside the rows", {Adjective("書ぱない", "dv"), EndingWord("です", "g7")}, "書ぱないです"},
      // Neighbours: the ending search stops at the last word.
      {"absorbed word at the end", {Verb("書く", "851"), Absorbed("||P")}, "書いて"},
  });
  // An inflection that would not fit the field leaves the word unchanged.
  Check({{"no room for the inflection", {Negation("Y"), Verb(long_verb.c_str(), "8s")}, long_expected.c_str()}});
}

// Random records: the pass writes only inside the sentence's words, and
// every text stays inside its field.
TEST(Conjugate, PropertyTouchesOnlyTheSentencesWords) {
  // Text, form and class are drawn independently, so most words are combinations the dictionary
  // would not hold, such as a flag with a verb's form. The bounds must hold for those too.
  const char* japanese[] = {"書く", "||P", "||#", "||", "ない", "です", "でした", "ます$", "$", "た", "高い", "する",
                            "来る", "a", "", "ます$0な$A", "される", "て下さい", "下さる", "くれる"};
  const char* forms[] = {"851", "853", "81", "8s", "8k", "d", "dv", "da", "e1", "e", "90", "92", "93", "97", "9A",
                         "g7", "u02", "8 u02", "X", "Y", "", "9", "g", "u"};
  const int classes[] = {2, 3, 4, 9, 14, 25, 30, 1};
  // The fixed seed repeats the same sequence of numbers, and a failure prints the sentence's
  // lines, which are enough to rebuild the case.
  std::mt19937 random(12345);
  platform::RecordingNotifier notifier;
  const GeneratorContext context = test::Context(notifier);
  for (int round = 0; round < 300; ++round) {
    std::string lines;
    // Gives 1 to 12 words.
    const int n = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < n; ++i) {
      const int cls = classes[random() % std::size(classes)];
      lines += test::Line(W("Ha", cls, cls == 14 ? 3 : 1, japanese[random() % std::size(japanese)],
                            forms[random() % std::size(forms)]));
    }
    gen::TextSource source = gen::TextSource::FromMemory(lines.c_str());
    JapaneseSentence s(context);
    s.Load(source, AlignmentTarget{});
    const JapaneseWord empty{};
    // Called directly after loading, without the other passes, so any change found below comes
    // from loading or from this pass.
    s.Conjugate();
    // Words start at index 1. Record 0 lies just before them, so a rule looking back from the
    // first word would spoil it.
    EXPECT_EQ(std::memcmp(&s.word(0), &empty, sizeof empty), 0) << lines;
    // The records behind the last word catch writes past the end. ASSERT stops at the first
    // spoiled one, since one stray write could otherwise report many records.
    for (int r = s.count(); r < kWordRecords; ++r) ASSERT_EQ(std::memcmp(&s.word(r), &empty, sizeof empty), 0) << lines;
    for (int a = 1; a < s.count(); ++a) {
      EXPECT_LE(s.word(a).japanese.size(), engine::kMaxJapaneseField_KJ);
      EXPECT_LE(s.word(a).form.size(), engine::kMaxFormField_KJ);
    }
  }
}

// The second call gets only the table, so the conjugated Japanese, not the dictionary form 行く,
// must have been stored in the records.
TEST(Conjugate, RegenerationReproducesTheConjugatedSentence) {
  const std::string lines = Sentence({Negation("X"), Verb("行く", "852"), EndingWord("ます", "92"), W("Ka", 9, 1, "か")});
  std::vector<engine::PosRecord> table(20);
  // The capacity of the table goes in here; 20 leaves ample room for four words.
  std::int32_t count = 20;
  char out[200];
  ASSERT_EQ(WaModerate(lines.c_str(), out, table.data(), &count, 1, sizeof out), 0);
  EXPECT_EQ(Utf8(out), "行きませんか");
  // A separate buffer, so text left over from the first call cannot satisfy the last check.
  char again[200];
  EXPECT_EQ(ReWaModerate(again, sizeof again, table.data()), 0);
  EXPECT_EQ(Utf8(again), "行きませんか");
}

}  // namespace
}  // namespace qvt::jgen
