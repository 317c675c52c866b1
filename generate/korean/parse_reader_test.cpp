/*
 * Loads small made-up parses into a KoreanSentence and checks how its slots are filled and linked.
 * Make turns words and phrase sizes into a morpheme text and a parse text whose lines point into
 * it by offset. Read loads the first sentence and returns its last slot, or 0 when the sentence is
 * refused; Load then goes on from the cursor that Read left. Morphemes take the slots from 1 up
 * and the phrases follow directly, so three morphemes in two phrases end at slot 5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

#include "generate/korean/korean_sentence.h"
#include "generate/korean/test_support.h"

namespace qvt::kgen {
namespace {

using test::Loaded;
using test::Make;
using test::Word;

using test::kNoun;
using test::kParticleWo;
using test::kPeriod;
using test::kVerb;

// Four morphemes fill slots 1 to 4 and the two phrases slots 5 and 6, hence a last slot of 6 and a
// first phrase of 5.
TEST(ParseReader, TwoPhrasesOfTwoMorphemesAreLinked) {
  Loaded l = Make({kNoun, kParticleWo, kVerb, kPeriod}, {2, 2});
  ASSERT_EQ(l.Read(), 6);
  const KoreanSentence& s = *l.sentence;
  EXPECT_EQ(s.firstPhrase(), 5);
  struct Links {
    int slot, first, last, next;
  };
  // Phrases are chained among themselves: 5 leads to 6, and 0 ends the chain.
  for (Links c : {Links{5, 1, 2, 6}, Links{6, 3, 4, 0}}) {
    EXPECT_EQ(s.At(c.slot).isPhrase, 1);
    EXPECT_EQ(s.At(c.slot).firstMorpheme, c.first);
    EXPECT_EQ(s.At(c.slot).lastMorpheme, c.last);
    EXPECT_EQ(s.At(c.slot).nextLink, c.next);
  }
  // Morpheme links stop at the phrase border: 1 leads to 2, and 2 holds 0 although morpheme 3
  // follows.
  EXPECT_EQ(s.At(2).nextLink, 0);
  EXPECT_EQ(s.At(1).nextLink, 2);
  EXPECT_EQ(s.At(3).phrase, 6);
  EXPECT_EQ(s.At(3).korean, "읽다"_ec);
  EXPECT_EQ(s.header(), "# S-ID:1");
}

// The eight digits are four fields of two. 06010203 gives 6, 1, 2, 3, while 14031010 gives 14, 3,
// 10, 10: a zero goes only from the front of a field, so 10 stays whole.
TEST(ParseReader, CodesLoseTheirLeadingZero) {
  Word a = kNoun;
  a.codes = "06010203";
  Word b = kNoun;
  b.codes = "14031010";
  Loaded l = Make({a, b}, {2});
  ASSERT_EQ(l.Read(), 3);
  const Slot& x = l.sentence->At(1);
  EXPECT_EQ(x.posGroup, "6");
  EXPECT_EQ(x.posEntry, "1");
  EXPECT_EQ(x.conjType, "2");
  EXPECT_EQ(x.conjForm, "3");
  const Slot& y = l.sentence->At(2);
  EXPECT_EQ(y.posGroup, "14");
  EXPECT_EQ(y.posEntry, "3");
  EXPECT_EQ(y.conjType, "10");
  EXPECT_EQ(y.conjForm, "10");
}

// The noun's own 책 comes first and the two alternatives after it are dropped. The particle's 을 and
// 를 are one candidate with two forms, so both stay.
TEST(ParseReader, OnlyTheFirstCandidateIsStored) {
  Word noun = kNoun;
  noun.alternatives = {"서적"_ec, "본"_ec};
  Loaded l = Make({noun, kParticleWo}, {2});
  ASSERT_EQ(l.Read(), 3);
  EXPECT_EQ(l.sentence->At(1).korean, "책"_ec);
  EXPECT_EQ(l.sentence->At(2).korean, "|1을|0를"_ec);
}

// The first phrase carries two case tags and two marks: TO:y is kept rather than NI:x, and both
// marks are gathered between bars. A phrase without marks still holds a single bar, not an empty
// text.
TEST(ParseReader, PhraseMarksAndCaseTags) {
  std::string both = std::string("0 1D <NI:x><TO:y>") + std::string("<ID:（動詞連体）>"_ec) +
                     std::string("<ID:～と（引用）>"_ec);
  Loaded l = Make({kNoun, kVerb}, {1, 1}, {both, "1 -1D <KR3>"});
  ASSERT_EQ(l.Read(), 4);
  EXPECT_EQ(l.sentence->At(3).phraseMarks, "|R|I|");
  EXPECT_EQ(l.sentence->At(3).caseTag, "TO:y");
  EXPECT_EQ(l.sentence->At(4).phraseMarks, "|");
  EXPECT_EQ(l.sentence->At(4).caseTag, "KR3");
}

// The bracket must close after one or two characters behind the prefix in these samples: four
// (xyzw) or none are refused.
TEST(ParseReader, CaseTagNeedsItsClosingBracketInPlace) {
  FixedText<5> tag;
  EXPECT_FALSE(CopyCaseTag(tag, "<NIxyzw>", "<NI"));
  EXPECT_FALSE(CopyCaseTag(tag, "<NI>", "<NI"));
  EXPECT_TRUE(CopyCaseTag(tag, "<NI12>", "<NI"));
  EXPECT_EQ(tag, "NI12");
  // The same buffer is used again, so the shorter DE1 must leave nothing of NI12 behind it.
  EXPECT_TRUE(CopyCaseTag(tag, "<DE1>", "<DE"));
  EXPECT_EQ(tag, "DE1");
}

TEST(ParseReader, RewriteLinePlacesAnAlternativeOnAParticle) {
  // Phrase 0: verb; phrase 1: noun + particle. The rewrite gives the verb a
  // new Korean and code, skips the first alternative, puts the second on the
  // last morpheme of phrase 1.
  Word particle = kParticleWo;
  // The alternative is written with slashes, /1을/0를, and must arrive in the slot with bars. The
  // text between the dollar signs becomes the verb's code.
  std::string extra = "/ 0 D " + std::string("보다"_ec) + "|" + std::string("a"_ec) + ":" +
                      std::string("/1을/0를"_ec) + ":$AB$-:1 \n";
  Loaded l = Make({kVerb, kNoun, particle}, {1, 2}, {}, extra);
  ASSERT_EQ(l.Read(), 5);
  const KoreanSentence& s = *l.sentence;
  EXPECT_EQ(s.At(1).korean, "보다"_ec);
  EXPECT_EQ(s.At(1).korCode, "AB");
  EXPECT_EQ(s.At(3).korean, "|1을|0를"_ec);
  EXPECT_EQ(s.At(3).ruleState, kStateFixed);
  EXPECT_EQ(s.At(2).korean, "책"_ec);
}

// The line has the shape that rewrites a verb, but phrase 0 holds a noun and a particle here. The
// sentence is still read whole; the rewrite alone has no effect.
TEST(ParseReader, RewriteOfANounPhraseChangesNothing) {
  Loaded l = Make({kNoun, kParticleWo}, {2}, {}, "/ 0 D " + std::string("보다"_ec) + "$AB$\n");
  ASSERT_EQ(l.Read(), 3);
  EXPECT_EQ(l.sentence->At(1).korean, "책"_ec);
  EXPECT_EQ(l.sentence->At(1).korCode, "");
}

TEST(ParseReader, TooManySlotsSkipsTheSentenceAndFlagsIt) {
  // 250 morphemes and 50 phrases need 300 slots, one more than fits; with 49 phrases the last slot
  // is 299.
  for (int phrases : {50, 49}) {
    SCOPED_TRACE(phrases);
    std::vector<Word> words(250, kNoun);
    std::vector<int> shape(static_cast<std::size_t>(phrases), 5);
    // The last phrase takes the words left over: 5 of them with 50 phrases, 10 with 49.
    shape.back() = 250 - 5 * (phrases - 1);
    Loaded l = Make(words, shape);
    l.parse += l.parse;  // a second sentence follows
    int last = l.Read();
    EXPECT_EQ(l.sentence->overCap(), phrases == 50 ? 1 : 0);
    EXPECT_EQ(last, phrases == 50 ? 0 : 299);
    l.sentence->Load(&l.cursor, nullptr, l.counters);  // the reader stands at the next sentence
    EXPECT_EQ(l.sentence->lastSlot(), phrases == 50 ? 0 : 299);
  }
}

// The parse has no phrase line at all, so the reader must open slot 3 by itself and put both
// morphemes under it.
TEST(ParseReader, MorphemeBeforeAnyPhraseLineOpensAPhrase) {
  Loaded l;
  std::vector<std::size_t> offsets;
  l.morphemes = test::MorphemeText({kNoun, kParticleWo}, offsets);
  l.parse = "! " + std::to_string(offsets[0]) + "\n! " + std::to_string(offsets[1]) + "\nE\n";
  ASSERT_EQ(l.Read(), 3);
  EXPECT_EQ(l.sentence->At(3).isPhrase, 1);
  EXPECT_EQ(l.sentence->At(3).firstMorpheme, 1);
  EXPECT_EQ(l.sentence->At(3).lastMorpheme, 2);
  EXPECT_EQ(l.sentence->At(1).phrase, 3);
}

// A bad reference fails only its own sentence: the next one is read whole.
TEST(ParseReader, ReadErrorSkipsToTheEndOfItsSentence) {
  struct Case {
    const char* name;
    std::string badLine;
  };
  Loaded good = Make({kNoun, kParticleWo}, {2});
  // The third offset is the size of the good text, which is where the appended Z line begins: the
  // offset is valid, the line it finds is not.
  const Case cases[] = {{"offset beyond the text", "! 99999\n"},
                        {"no offset", "! x\n"},
                        {"line of unknown kind", "! " + std::to_string(good.morphemes.size()) + "\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded l;
    l.morphemes = good.morphemes + "Z unknown\n";
    // A valid morpheme line stands after the bad one. It must be skipped too, or it would be taken
    // for the start of the next sentence.
    l.parse = "* 0\n" + c.badLine + "! 0\nE\n" + good.parse;
    EXPECT_EQ(l.Read(), 0);
    l.sentence->Load(&l.cursor, nullptr, l.counters);
    EXPECT_EQ(l.sentence->lastSlot(), 3);
    EXPECT_EQ(l.sentence->At(1).korean, "책"_ec);
  }
}

TEST(ParseReader, MissingFieldFailsTheSentence) {
  Loaded l;
  // The morpheme line ends right after its codes, so the fields that should follow them are
  // absent.
  l.morphemes = "\t" + std::string("本"_ec) + "\t" + std::string("本"_ec) + "\t0601\n";
  l.parse = "* 0\n! 0\nE\n";
  EXPECT_EQ(l.Read(), 0);
}

TEST(ParseReader, LongLinesAreReadWhole) {
  // The mark stands behind 700 other characters, so it is found only if the line is not cut short.
  Loaded l = Make({kNoun}, {1}, {std::string(700, 'x') + std::string("<ID:（動詞連体）>"_ec)});
  ASSERT_EQ(l.Read(), 2);
  EXPECT_EQ(l.sentence->At(2).phraseMarks, "|R|");
}

TEST(ParseReader, OverlongFieldsAreCutBetweenCharacters) {
  Word w = kNoun;
  std::string longKorean;
  for (int i = 0; i < 60; ++i) longKorean += "가"_ec;
  // A syllable takes two bytes, and the single A puts each of them at an odd offset. 49 syllables
  // end at byte 99; the 50th would need 101, and a cut at 100 would split it.
  longKorean = "A" + longKorean;
  w.korean = longKorean;
  Loaded l = Make({w}, {1});
  ASSERT_EQ(l.Read(), 2);
  EXPECT_EQ(l.sentence->At(1).korean.size(), 99u);  // "A" and 49 syllables
}

// Every field of two slots, the bytes of each text field behind its
// terminator included.
void ExpectSameSlot(const Slot& a, const Slot& b) {
  // Comparing the whole buffers shows leftovers that a comparison of the texts would miss.
  auto same = [](const auto& x, const auto& y) { return std::ranges::equal(x.bytes(), y.bytes()); };
  EXPECT_TRUE(same(a.surface, b.surface) && same(a.baseForm, b.baseForm) && same(a.posGroup, b.posGroup) &&
              same(a.posEntry, b.posEntry) && same(a.conjType, b.conjType) && same(a.conjForm, b.conjForm) &&
              same(a.korean, b.korean) && same(a.korCode, b.korCode) && same(a.semanticCodes, b.semanticCodes) &&
              same(a.phraseMarks, b.phraseMarks) && same(a.caseTag, b.caseTag) && same(a.prefixText, b.prefixText));
  EXPECT_EQ(std::tie(a.sourceStart, a.isPhrase, a.ruleState, a.joinPrev, a.phrase, a.firstMorpheme, a.lastMorpheme,
                     a.nextLink),
            std::tie(b.sourceStart, b.isPhrase, b.ruleState, b.joinPrev, b.phrase, b.firstMorpheme, b.lastMorpheme,
                     b.nextLink));
}

// A sentence refilled after a long one that the passes wrote all over
// holds what a new sentence holds, in every slot.
TEST(ParseReader, ARefilledSentenceKeepsNothingOfTheOneBefore) {
  std::vector<Word> words;
  // 59 phrases of four words fill 236 morpheme slots and 59 phrase slots, 295 in all, far beyond
  // the 6 that the second sentence needs.
  for (int i = 0; i < 59; ++i) words.insert(words.end(), {kNoun, kParticleWo, kVerb, kPeriod});
  Loaded used = Make(words, std::vector<int>(59, 4));
  ASSERT_EQ(used.Read(), 59 * 5);
  used.sentence->Generate();
  Loaded fresh = Make({kNoun, kParticleWo, kVerb, kPeriod}, {2, 2});
  ASSERT_EQ(fresh.Read(), 6);
  // Only the texts are exchanged; the sentence object stays the same, with all that Generate wrote
  // into it.
  used.morphemes = fresh.morphemes;
  used.parse = fresh.parse;
  ASSERT_EQ(used.Read(), 6);
  // The loop runs over the slots behind the sixth as well, since that is where remains of the long
  // sentence would lie.
  for (int k = 0; k < kSlotCount; ++k) {
    SCOPED_TRACE(k);
    ExpectSameSlot(used.sentence->At(k), fresh.sentence->At(k));
  }
  EXPECT_EQ(used.sentence->header(), fresh.sentence->header());
}

}  // namespace
}  // namespace qvt::kgen
