/*
 * Exercises Korean sentence output on hand-built sentences. Make takes the words and the number of
 * words in each phrase. Read then loads them into numbered slots, words first from 1 and phrases
 * after them, so slots may be changed only once Read has run. Some tests run the whole of Generate
 * and compare the text. Others call a single stage, so that what the earlier stages would change
 * stays visible. The alignment tests hand Read a table whose entry 0 describes the sentence and
 * whose other entries share the slot numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "generate/korean/korean_sentence.h"
#include "generate/korean/test_support.h"

namespace qvt::kgen {
namespace {

using test::kNoun;
using test::kParticleWo;
using test::kPeriod;
using test::kVerb;
using test::Loaded;
using test::Make;
using test::Word;

// The Japanese side is the same for every noun built here, so differences between cases come from
// the Korean text alone.
Word Noun(std::string_view korean) { return {"本"_ec, "本"_ec, "06010000", korean}; }
Word Particle(std::string_view korean) { return {"が"_ec, "が"_ec, "09010000", korean}; }

// The text ends in a blank even after the last phrase, which is why the expected strings in these
// tests add " ".
std::string Generated(Loaded& l) {
  l.Read();
  l.sentence->Generate();
  return l.sentence->text();
}

TEST(ResolveAlternatives, FormFollowsTheFinalConsonantBefore) {
  struct Case {
    std::string_view before;
    std::string_view list;
    std::string_view chosen;
  };
  // The digit is the condition and 0 the fallback: 1 takes any final consonant, 2 takes one other
  // than ㄹ (책으로, but 말로). Latin words are judged by their ending too, so BELL counts as ㄹ. A list
  // with no fallback yields nothing after 나, and one with the unknown digit 7 is printed
  // unchanged.
  const Case cases[] = {
      {"책"_ec, "|1이|0가"_ec, "이"_ec},   {"나무"_ec, "|1이|0가"_ec, "가"_ec},
      {"말"_ec, "|1이|0가"_ec, "이"_ec},   {"책"_ec, "|2으로|0로"_ec, "으로"_ec},
      {"말"_ec, "|2으로|0로"_ec, "로"_ec}, {"나"_ec, "|2으로|0로"_ec, "로"_ec},
      {"JOB", "|1이|0가"_ec, "이"_ec},      {"BELL", "|2으로|0로"_ec, "로"_ec},
      {"table", "|1이|0가"_ec, "이"_ec},    {"tone", "|1이|0가"_ec, "이"_ec},
      {"ice", "|1이|0가"_ec, "가"_ec},      {"CA", "|1이|0가"_ec, "가"_ec},
      {"없"_ec, "|4a|0b", "a"},             {"있"_ec, "|4a|0b", "b"},
      {"책"_ec, "||", ""},                  {"책"_ec, "|7x|0y", "|7x|0y"},
      {"나"_ec, "|1이", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.before) + " " + std::string(c.list)));
    Loaded l = Make({Noun(c.before), Particle(c.list)}, {2});
    EXPECT_EQ(Generated(l), std::string(c.before) + std::string(c.chosen) + " ");
  }
}

TEST(ResolveAlternatives, ClosingBracketPassesTheWordBeforeIt) {
  // The bracket is in the Korean field alone, while its Japanese side and code are those of a
  // particle. The final consonant of 책 still decides for 이.
  Loaded l = Make({Noun("책"_ec), Particle("」"_ec), Particle("|1이|0가"_ec)}, {3});
  EXPECT_EQ(Generated(l), std::string("책」이"_ec) + " ");
}

// The dictionary writes 」 as a Korean quotation mark; the particle after
// "나" still follows 나, not the mark.
TEST(ResolveAlternatives, RegressionClosingBracketWrittenAsQuotationMark) {
  const Word closing{"」"_ec, "」"_ec, "01050000", "\""};
  Loaded l = Make({Noun("나"_ec), closing, Particle("|1이라고|0라고"_ec)}, {3});
  EXPECT_EQ(Generated(l), std::string("나\"라고"_ec) + " ");
}

TEST(ResolveAlternatives, AbsorbedAndEmptyWordsAreSteppedOver) {
  Loaded l = Make({Noun("나"_ec), Particle(""), Particle("|1이|0가"_ec)}, {3});
  EXPECT_EQ(Generated(l), std::string("나가"_ec) + " ");
}

TEST(ResolveAlternatives, CopulaMergesWithTheVowelBeforeIt) {
  struct Case {
    std::string_view noun, copula, expected;
  };
  // After a vowel 이었 contracts to 였, 이어 to 여 and 이에 to 예. 책 ends in a consonant and keeps 이었다, and
  // 입니다 stays whole even after a vowel.
  const Case cases[] = {
      {"학교"_ec, "이었다"_ec, "학교였다"_ec},   {"책"_ec, "이었다"_ec, "책이었다"_ec},
      {"의사"_ec, "이어서"_ec, "의사여서"_ec},   {"친구"_ec, "이에요"_ec, "친구예요"_ec},
      {"학교"_ec, "입니다"_ec, "학교입니다"_ec},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.expected)));
    Loaded l = Make({Noun(c.noun), {"だ"_ec, "だ"_ec, "04002500", c.copula}}, {2});
    EXPECT_EQ(Generated(l), std::string(c.expected) + " ");
  }
}

TEST(TakeAlternative, LetterJoinsTheSyllableBefore) {
  // 가 has no final consonant, so ㄴ fills that place and gives 간; the rest of the alternative, 다,
  // follows as it is.
  Loaded l = Make({Noun("가"_ec), Particle("|0ㄴ다"_ec)}, {2});
  EXPECT_EQ(Generated(l), std::string("간다"_ec) + " ");
}

// A letter never lands on anything but a Hangul syllable, nor past the end
// of the word before it.
TEST(TakeAlternative, LetterIsNotWrittenOverANonSyllable) {
  struct Case {
    std::string_view before;
  };
  // 각 is a syllable, but its final place is taken, so ㄴ stays a separate letter there as well.
  for (std::string_view before : {std::string_view("A"), std::string_view(""), "本"_ec, "각"_ec}) {
    SCOPED_TRACE(testing::PrintToString(std::string(before)));
    Loaded l = Make({Noun(before), Particle("|0ㄴ다"_ec)}, {2});
    EXPECT_EQ(Generated(l), std::string(before) + std::string("ㄴ다"_ec) + " ");
  }
}

TEST(AssembleOutput, NounParticleVerbSentence) {
  Loaded l = Make({kNoun, kParticleWo, kVerb, kPeriod}, {2, 2});
  EXPECT_EQ(Generated(l), std::string("책을 읽는다."_ec) + " ");
}

TEST(AssembleOutput, AbsorbedMorphemePrintsOnlyItsPrefix) {
  Loaded l = Make({Noun("책"_ec), Particle("a"), Particle("b")}, {3});
  l.Read();
  Slot& middle = l.sentence->slot(2);
  // Set after Read and followed by AssembleOutput alone, so no rule can overwrite the state. The
  // word's own "a" is dropped and "P" stands in its place.
  middle.ruleState = kStateAbsorbed;
  middle.prefixText.assign("P");
  l.sentence->AssembleOutput();
  EXPECT_EQ(l.sentence->text(), std::string("책"_ec) + "Pb ");
}

TEST(AssembleOutput, JoinedPhraseHasNoBlankBeforeIt) {
  Loaded l = Make({kNoun, kParticleWo, kVerb, kPeriod}, {2, 2});
  l.Read();
  // Slots 1 to 4 are the words and 5 and 6 the phrases, so this joins the second phrase to the
  // first. With the other stages skipped, the list of alternatives and the unconjugated 읽다 appear
  // in the text.
  l.sentence->slot(6).joinPrev = 1;
  l.sentence->AssembleOutput();
  EXPECT_EQ(l.sentence->text(), std::string("책|1을|0를읽다."_ec) + " ");
}

TEST(AssembleOutput, BlanksBetweenNounsOfOnePhrase) {
  struct Case {
    const char* name;
    Word second;
    bool blank;
  };
  const Case cases[] = {
      {"katakana noun", {"ノート"_ec, "ノート"_ec, "06010000", "노트"_ec}, true},
      {"numeral", {"三"_ec, "三"_ec, "06070000", "3"}, false},
      {"kanji noun", {"棚"_ec, "棚"_ec, "06010000", "선반"_ec}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded l = Make({Noun("책"_ec), c.second}, {2});
    EXPECT_EQ(Generated(l), std::string("책"_ec) + (c.blank ? " " : "") + std::string(c.second.korean) + " ");
  }
}

TEST(FillAlignment, EntriesAndSpansOfOneSentence) {
  std::vector<engine::PosRecord> table(7);
  Loaded l = Make({kNoun, kParticleWo, kVerb, kPeriod}, {2, 2});
  // Four words and two phrases fill six slots, and entry 0 makes seven.
  l.counters.capacity = 7;
  table[0].target_length = 1;
  l.Read(table.data());
  EXPECT_EQ(l.sentence->Generate(), 0);
  EXPECT_EQ(table[0].target_offset, 4);  // printed words
  EXPECT_EQ(table[0].target_length, 7);  // six alignment entries written
  struct Span {
    int target, length, source, sourceLength, link;
  };
  // 책 | 을 | 읽는다 (after the blank between phrases) | . ; sources 本 を 読む 。
  const Span spans[] = {{0, 2, 0, 1, 1}, {2, 2, 1, 1, 2}, {5, 6, 2, 2, 3}, {11, 1, 4, 1, 4}};
  // Target positions count bytes, two to a Hangul syllable: 책 0-1, 을 2-3, the blank 4, 읽는다 5-10,
  // the period 11. Source positions count characters, so 読む has length 2 and 。 starts at 4.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const engine::PosRecord& r = table[static_cast<std::size_t>(i + 1)];
    EXPECT_EQ(r.target_offset, spans[i].target);
    EXPECT_EQ(r.target_length, spans[i].length);
    EXPECT_EQ(r.source_offset, spans[i].source);
    EXPECT_EQ(r.source_length, spans[i].sourceLength);
    EXPECT_EQ(r.link, spans[i].link);
  }
  EXPECT_EQ(std::string_view(table[2].word.jk.korean), "|1을|0를"_ec);  // before the choice
  EXPECT_EQ(table[5].word.jk.is_phrase, 1);
  EXPECT_EQ(table[5].word.jk.first_morpheme, 1);
  EXPECT_EQ(table[5].word.jk.next_in_chain, 6);
  EXPECT_EQ(table[3].word.jk.part_of_speech[0], 2);
  EXPECT_EQ(table[3].word.jk.part_of_speech[3], 2);
  EXPECT_EQ(std::string_view(table[5].word.jk.phrase_features), "|");
}

TEST(FillAlignment, CapacityNotAboveTheSlotsWritesNothing) {
  for (int capacity : {6, 7}) {
    SCOPED_TRACE(capacity);
    // The table is exactly as large as the stated capacity. At 6 the last phrase would have no
    // entry, so the fill is refused and the 1 in entry 0 survives.
    std::vector<engine::PosRecord> table(static_cast<std::size_t>(capacity));
    table[0].target_length = 1;
    Loaded l = Make({kNoun, kParticleWo, kVerb, kPeriod}, {2, 2});
    l.counters.capacity = capacity;
    l.Read(table.data());
    l.sentence->PrepareSentence();
    l.sentence->FillAlignment();
    EXPECT_EQ(l.sentence->overCap(), capacity == 6 ? 1 : 0);
    EXPECT_EQ(table[0].target_length, capacity == 6 ? 1 : 7);
  }
}

TEST(FillAlignment, LongSurfaceIsShortenedAroundAWaveDash) {
  std::vector<engine::PosRecord> table(4);
  table[0].target_length = 1;
  Word longWord{"図書館員"_ec, "図書館員"_ec, "06010000", "사서"_ec};
  Word sixBytes{"図書館"_ec, "図書館"_ec, "06010000", "도서관"_ec};
  Loaded l = Make({longWord, sixBytes}, {2});
  l.counters.capacity = 4;
  l.Read(table.data());
  l.sentence->FillAlignment();
  // Four characters take eight bytes, so only the first and last are kept around the dash, six
  // bytes in all. 図書館 already has six and is left whole.
  EXPECT_EQ(std::string_view(table[1].word.jk.surface), "図～員"_ec);
  EXPECT_EQ(std::string_view(table[2].word.jk.surface), "図書館"_ec);
}

}  // namespace
}  // namespace qvt::kgen
