// The word and expression passes: sentences of words with their classes,
// forms and markers, and the Japanese and prefix each word comes out with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "generate/japanese/japanese_sentence.h"
#include "generate/japanese/test_lines.h"
#include "generate/japanese/transliteration.h"

namespace qvt::jgen {
namespace {

using test::Blank;
using test::Sj;
using test::Utf8;
using test::W;
using test::Word;

// Most words get no prefix, so it may be left out of a case.
struct Out {
  std::string japanese;  // UTF-8
  std::string prefix = "";
};

// A blank between words counts as a word of its own and needs an entry in expected.
struct Case {
  const char* name;
  std::vector<Word> words;
  std::vector<Out> expected;  // one per word
};

// Runs only the first two passes, so the expected texts are those before the dictionary and the
// conjugation. Each case gets a new sentence, which ends where its lines end, and an empty target,
// so no table is written.
void Check(const std::vector<Case>& cases) {
  platform::RecordingNotifier notifier;
  const GeneratorContext context = test::Context(notifier);
  for (const Case& c : cases) {
    std::string lines;
    for (const Word& w : c.words) lines += test::Line(w);
    gen::TextSource source = gen::TextSource::FromMemory(lines.c_str());
    JapaneseSentence s(context);
    s.Load(source, AlignmentTarget{});
    s.ApplyWordRules();
    s.ApplyExpressionRules();
    // A wrong number of words would make the comparison below run past expected, so this stops the
    // whole check, while a wrong text only fails its own word.
    ASSERT_EQ(s.count() - 1, static_cast<int>(c.expected.size())) << c.name;
    for (int a = 1; a < s.count(); ++a) {
      const Out& e = c.expected[static_cast<std::size_t>(a - 1)];
      EXPECT_EQ(Utf8(s.word(a).japanese.view()), e.japanese) << c.name << ", word " << a;
      EXPECT_EQ(Utf8(s.word(a).prefix.view()), e.prefix) << c.name << ", word " << a;
    }
  }
}

// Has no Japanese of its own, so the katakana expected for it can come only from the Korean
// spelling.
Word Unknown(const char* korean) { return W(korean, 16, 4, ""); }
Word Noun(const char* korean, int sub, const char* japanese, const char* form = "", const char* marker = "") {
  return W(korean, 5, sub, japanese, form, marker);
}
Word Particle(const char* korean, int cls, const char* japanese) { return W(korean, cls, 1, japanese); }

// An empty result means that a neighbour carries the word: Ka and Na become カナ in the first and
// nothing in the second. From という（は） the rule takes the bracketed は when a noun stands before the
// closing quote, and という after a verb. The ending られる#される becomes "||" after ある and so writes
// nothing. The marker Z on 時間 reaches across the blank and turns 入る into かかる.
TEST(WordRules, ThePartsCases) {
  Check({
      {"unknown word with a particle", {Unknown("VuSanFriSr")}, {{"プサンで"}}},
      {"stem in l takes Lo", {Unknown("MulLo")}, {{"ムルで"}}},
      {"stem in a vowel takes Lo", {Unknown("HakKyoLo")}, {{"ハッキョで"}}},
      {"stem in a consonant takes FeLo", {Unknown("VuSanFeLo")}, {{"プサンで"}}},
      {"an unanalysable phrase is one katakana word",
       {W("Ka", 6, 1, "行く"), W("Na", 6, 1, "な"), W(".", 1, 3, "。")},
       {{"カナ"}, {""}, {"。"}}},
      {"어느 before a question", {W("FrNe", 6, 1, "ある（どの）"), W("Ka", 9, 1, "が"), W("？", 1, 4, "？")},
       {{"どの"}, {"が"}, {"？"}}},
      {"어느 without a question", {W("FrNe", 6, 1, "ある（どの）"), W("Ka", 9, 1, "が"), W(".", 1, 4, "。")},
       {{"ある"}, {"が"}, {"。"}}},
      {"the notice word", {W("FiHaKiKyriVrnFyrkFeiKyrlKoaFivNiDa", 5, 1, "以下")}, {{"以下は機械翻訳の結果です"}}},
      {"들어 after a word marked Z", {W("Ka", 5, 1, "時間", "", "Z"), Blank(), W("DelFr", 2, 2, "入る")},
       {{"時間"}, {""}, {"かかる"}}},
      {"られる#される after ある", {W("Ka", 2, 1, "ある"), W("Na", 25, 1, "られる#される")}, {{"ある"}, {"||"}}},
      {"という（は） after a noun and a symbol", {W("Ka", 5, 1, "本"), W("″", 1, 4, "”"), W("Nen", 9, 1, "という（は）")},
       {{"本"}, {"”"}, {"は"}}},
      {"という（は） after a verb", {W("Ka", 2, 1, "行く"), W("″", 1, 4, "”"), W("Nen", 9, 1, "という（は）")},
       {{"行く"}, {"”"}, {"という"}}},
      {"two nouns of subclass 5 across a blank", {Noun("Ka", 5, "甲"), Blank(), Noun("Na", 5, "乙")},
       {{"甲"}, {""}, {"乙", ","}}},
  });
}

// Several rows come in pairs that differ in one property. The noun's subclass decides 하고: して after
// 2, で after 3. The final l of Hal makes 셈 つもり, where Han gives わけ. The marker M on the noun makes
// 두 二人の instead of 二つの. The form A puts の into the word's own prefix, whereas B adds it to the end
// of the word's Japanese.
TEST(ExpressionRules, OneRowPerRule) {
  // In the governed particle rows the particle の carries an expression key, and the letter after U
  // in the marker of the following verb picks its replacement: N gives に, K から, T と and S として. The
  // N and S rows use the same key, so there the verb alone makes the difference. The search for
  // the verb passes over blanks and, in the K row, over a word of class 8.
  Check({
      {"하고 after a verbal noun", {Noun("KoiMu", 2, "勤務"), Particle("HaKo", 12, "と")}, {{"勤務"}, {"して"}}},
      {"하고 after an adjectival noun", {Noun("Ka", 3, "静か"), Particle("HaKo", 12, "と")}, {{"静か"}, {"で"}}},
      {"인 after an adjectival noun", {Noun("Ka", 3, "静か"), Particle("Fin", 9, "である")}, {{"静か"}, {"な"}}},
      {"셈 after a verb in l", {W("Hal", 6, 1, "する"), Blank(), W("Srim", 5, 1, "計算")},
       {{"する"}, {""}, {"つもり"}}},
      {"셈 otherwise", {W("Han", 6, 1, "した"), Blank(), W("Srim", 5, 1, "計算")}, {{"した"}, {""}, {"わけ"}}},
      {"같 after a noun", {Noun("Kkot", 1, "花"), W("Kat", 3, 1, "同じだ", "e")}, {{"花"}, {"のようだ"}}},
      {"の by A", {Noun("Kkot", 1, "花"), W("Ka", 20, 1, "ように", "A")}, {{"花"}, {"ように", "の"}}},
      {"の by B", {W("Ka", 5, 1, "私", "B"), Noun("Kkot", 1, "花")}, {{"私の"}, {"花"}}},
      {"こと with the form code 4", {W("Ka", 2, 1, "行かない"), W("Na", 30, 1, "が", "g0")},
       {{"行かない"}, {"が", "こと"}}},
      {"이 after a quote", {W("″", 1, 4, "”"), Particle("Fi", 12, "これ")}, {{"”"}, {"が"}}},
      {"the full stop inside a number", {W("1", 5, 10, "1"), W("．", 1, 2, "。"), W("5", 5, 10, "5")},
       {{"1"}, {"."}, {"5"}}},
      {"두 before a person", {W("Du", 5, 10, "二"), Blank(), Noun("Salam", 1, "人", "", "M")},
       {{"二人の"}, {""}, {"人"}}},
      {"두 before a thing", {W("Du", 5, 10, "二"), Blank(), Noun("Kae", 1, "個")}, {{"二つの"}, {""}, {"個"}}},
      {"governed particle N", {W("Fei", 9, 1, "の", "", "", "48922"), Blank(), W("Ka", 2, 1, "会う", "", "UN")},
       {{"に"}, {""}, {"会う"}}},
      {"governed particle K past a class-8 word",
       {W("Fei", 9, 1, "の", "", "", "48923"), Blank(), W("Ka", 8, 1, "全部"), Blank(), W("Ka", 2, 1, "出る", "", "UK")},
       {{"から"}, {""}, {"全部"}, {""}, {"出る"}}},
      {"governed particle T", {W("Fei", 9, 1, "の", "", "", "132444"), Blank(), W("Ka", 2, 1, "会う", "", "UT")},
       {{"と"}, {""}, {"会う"}}},
      {"governed particle S", {W("Fei", 9, 1, "の", "", "", "48922"), Blank(), W("Ka", 2, 1, "働く", "", "US")},
       {{"として"}, {""}, {"働く"}}},
      {"comma after a predicate", {W("Ka", 2, 1, "行き"), Blank(), Noun("Na", 1, "私")}, {{"行き"}, {""}, {"私", ","}}},
      {"어디 before a verb takes the particle it leaves out",
       {W("FrDi", 5, 1, "どこ"), Blank(), W("Iss", 2, 1, "ある")}, {{"どこに"}, {""}, {"ある"}}},
      {"어디 before 보다 is the interjection, left unsaid",
       {W("FrDi", 5, 1, "どこ"), Blank(), W("Vo", 2, 1, "見る")}, {{""}, {""}, {"見る"}}},
      {"어디 before a noun stays as it is", {W("FrDi", 5, 1, "どこ"), Blank(), Noun("Na", 1, "私")},
       {{"どこ"}, {""}, {"私"}}},
      {"middle dot between names", {Noun("Ka", 6, "やまだ"), Blank(), Noun("Na", 7, "はなこ")},
       {{"やまだ"}, {"", "・"}, {"はなこ"}}},
  });
}

// After an adjectival noun, subclass 3, the で of 로 becomes に, and a following は or も is kept: では
// gives には, and でも gives にも. In the last two rows や becomes か when a number follows directly, and
// も before a blank and a noun.
TEST(ParticleRules, ClassTenParticles) {
  Check({
      {"로 after an adjectival noun", {Noun("Ka", 3, "静か"), Particle("Lo", 10, "で")}, {{"静か"}, {"に"}}},
      {"으로는", {Noun("Ka", 3, "静か"), Particle("FeLoNen", 10, "では")}, {{"静か"}, {"には"}}},
      {"로도", {Noun("Ka", 3, "静か"), Particle("LoDo", 10, "でも")}, {{"静か"}, {"にも"}}},
      {"이나 before a number", {W("Ka", 15, 5, "何"), Particle("FiNa", 10, "や"), W("3", 5, 10, "3")},
       {{"何"}, {"か"}, {"3"}}},
      {"나 otherwise", {W("Ka", 15, 5, "何"), Particle("Na", 10, "や"), Blank(), Noun("Na", 1, "犬")},
       {{"何"}, {"も"}, {""}, {"犬"}}},
  });
}

// A suffix counts as a particle only after the sound its row allows; otherwise it is read as part
// of the word. In VuSanLo the n before l is read as l, hence プサルロ. MulFeLo does not lose FeLo
// after l, but Lo is then taken after the vowel of Fe, and the rest reads ムル.
TEST(Transliteration, EveryConditionOfTheSuffixTable) {
  const auto* table = EmbeddedSpellingTable();
  struct Row {
    const char* korean;
    const char* expected;
  } rows[] = {
      {"VuSanFriSr", "プサンで"},     // always
      {"HakKyoNen", "ハッキョは"},    // after a vowel
      {"VuSanFen", "プサンは"},       // after a consonant
      {"VuSanNen", "プサンヌン"},      // 는 after a consonant is no particle
      {"MulLo", "ムルで"},            // after l
      {"VuSanLo", "プサルロ"},        // 로 after another consonant is no particle
      {"VuSanFeLo", "プサンで"},      // after a consonant other than l
      {"MulFeLo", "ムルで"},          // 으로 after l is no particle, but 로 after 으 is
      {"】Ka", "】が"},               // anything after 】
  };
  for (const auto& r : rows) {
    auto out = TransliterateHangul(table, Sj(r.korean));
    ASSERT_TRUE(out) << r.korean;
    EXPECT_EQ(Utf8(*out), r.expected) << r.korean;
  }
  // Too long for a word's Japanese: nothing.
  std::string longWord;
  // The 110 syllables would read as 110 katakana of two bytes, 220 in all, where a word's Japanese
  // holds 200.
  for (int i = 0; i < 110; ++i) longWord += "Ka";
  EXPECT_FALSE(TransliterateHangul(table, longWord));
  // A run of lower-case letters longer than a spelling writes nothing.
  EXPECT_EQ(SpellingToHangul(table, "Kaaaaaaaaa"), "");
  // Five bytes are two Hangul syllables of two bytes each and a single byte for the double-byte
  // blank between them.
  EXPECT_EQ(SpellingToHangul(table, "Ka\x81\x40Ka").size(), 5u);
}

// The same classes as in the カナ case of the parts test, but here the full-width blank keeps the
// two words from being joined.
TEST(WordRules, EdgesOfTheUnknownPhrase) {
  Check({
      {"a phrase holding a full-width blank stays", {W("Ka　", 6, 1, "行く"), W("Na", 6, 1, "な")},
       {{"行く"}, {"な"}}},
  });
  std::string longWord;
  // The Korean field has room for 203 letters. Even the 101 whole syllables among them would read
  // as 202 bytes, more than the Japanese field takes, so 元 is kept.
  for (int i = 0; i < 110; ++i) longWord += "Ka";
  Check({{"a reading over 200 bytes keeps the engine's Japanese", {W(longWord.c_str(), 16, 4, "元")}, {{"元"}}}});
}

TEST(ExpressionRules, PrefixAppendsThatDoNotFitAreDropped) {
  platform::RecordingNotifier notifier;
  const GeneratorContext context = test::Context(notifier);
  const std::string lines = test::Line(W("Ka", 2, 1, "行かない")) + test::Line(W("Na", 30, 1, "が", "g0"));
  // The prefix holds 7 bytes and a terminator, and こと takes 4 in code page 932. After abc it just
  // fits, 3 + 4 = 7; after abcd it would need 8 and is left out whole, not cut to こ.
  for (const char* before : {"abc", "abcd", "abcde"}) {
    gen::TextSource source = gen::TextSource::FromMemory(lines.c_str());
    JapaneseSentence s(context);
    s.Load(source, AlignmentTarget{});
    // Set after Load, which clears the words, and before the rules, which append to it.
    s.word(2).prefix.assign(before);
    s.ApplyExpressionRules();
    const std::string expected = std::string(before) + (std::strlen(before) <= 3 ? Sj("こと") : "");
    EXPECT_EQ(std::string(s.word(2).prefix.view()), expected) << before;
  }
}

// A sentence refilled after a long one that every pass wrote over holds
// what a new sentence holds, in every record.
TEST(JapaneseSentenceReuse, ARefilledSentenceKeepsNothingOfTheOneBefore) {
  platform::RecordingNotifier notifier;
  const GeneratorContext context = test::Context(notifier);
  std::string longLines;
  // Gives 300 word lines, far more than the two of the short sentence, so that leftovers in the
  // later records would show.
  for (int i = 0; i < 100; ++i)
    longLines += test::Line(Noun("HakKyo", 1, "学校")) + test::Line(Particle("Fri", 9, "に")) + test::Line(Blank());
  longLines += "E\n";
  const std::string shortLines = test::Sentence({Noun("HakKyo", 1, "学校"), Particle("Fri", 9, "に")});
  std::vector<engine::PosRecord> table(400);
  std::int32_t spans = 1;

  JapaneseSentence used(context);
  gen::TextSource longSource = gen::TextSource::FromMemory(longLines.c_str());
  used.Load(longSource, AlignmentTarget{table.data(), 400, &spans});
  used.Generate();
  gen::TextSource source = gen::TextSource::FromMemory(shortLines.c_str());
  used.Load(source, AlignmentTarget{});
  JapaneseSentence fresh(context);
  // The first source has been read to its end, so the second sentence needs a new one over the
  // same text.
  source = gen::TextSource::FromMemory(shortLines.c_str());
  fresh.Load(source, AlignmentTarget{});
  for (int a = 0; a < kWordRecords; ++a) {
    SCOPED_TRACE(a);
    // The const overload is chosen on purpose: the other one counts as handing the record out for
    // writing and would move touchedEnd_.
    const JapaneseWord& x = std::as_const(used).word(a);
    const JapaneseWord& y = std::as_const(fresh).word(a);
    // Compares the whole fields and not just their text, so that old bytes behind a terminator are
    // found as well.
    auto same = [](const auto& p, const auto& q) { return std::ranges::equal(p.bytes(), q.bytes()); };
    EXPECT_TRUE(same(x.korean, y.korean) && same(x.japanese, y.japanese) && same(x.form, y.form) &&
                same(x.marker, y.marker) && same(x.expressionKey, y.expressionKey) && same(x.prefix, y.prefix));
    EXPECT_EQ(std::tie(x.wordClass, x.subClass, x.code3, x.state, x.sourceOffset),
              std::tie(y.wordClass, y.subClass, y.code3, y.state, y.sourceOffset));
  }
  EXPECT_EQ(used.count(), fresh.count());
}

}  // namespace
}  // namespace qvt::jgen
