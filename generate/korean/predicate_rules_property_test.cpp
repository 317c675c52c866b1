// The predicate rule pass on random sentences: it must stay inside the slot
// array and the field widths whatever the slots hold, and must leave alone
// a sentence in which no rule's pattern occurs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_test_words.h"
#include "generate/korean/test_support.h"

namespace qvt::kgen {
namespace {

using test::Loaded;
using test::Make;
using test::Word;
using namespace test::words;

// Every field of a slot, for comparing slots before and after a pass.
std::string Dump(const Slot& s, bool withJoin = true) {
  std::string d;
  auto add = [&](std::string_view field) {
    d += field;
    d += '\x1f';
  };
  add(s.surface.view());
  add(s.baseForm.view());
  add(s.posGroup.view());
  add(s.posEntry.view());
  add(s.conjType.view());
  add(s.conjForm.view());
  add(s.korean.view());
  add(std::string_view(s.korCode.bytes().data(), s.korCode.bytes().size()));
  add(s.semanticCodes.view());
  add(s.prefixText.view());
  add(s.phraseMarks.view());
  add(s.caseTag.view());
  for (int v : {s.sourceStart, s.isPhrase, s.ruleState, withJoin ? s.joinPrev : 0, s.phrase, s.firstMorpheme,
                s.lastMorpheme, s.nextLink})
    add(std::to_string(v));
  return d;
}

// A random sentence of words drawn from `vocabulary`, cut into phrases of
// one to four words.
Loaded RandomSentence(std::mt19937& rng, const std::vector<Word>& vocabulary, int maxWords) {
  std::uniform_int_distribution<int> count(1, maxWords);
  std::uniform_int_distribution<std::size_t> pick(0, vocabulary.size() - 1);
  std::uniform_int_distribution<int> phraseLength(1, 4);
  std::vector<Word> words;
  for (int n = count(rng); n > 0; --n) words.push_back(vocabulary[pick(rng)]);
  std::vector<int> phrases;
  for (int left = static_cast<int>(words.size()); left > 0;) {
    int p = std::min(left, phraseLength(rng));
    phrases.push_back(p);
    left -= p;
  }
  Loaded l = Make(words, phrases);
  l.Read();
  return l;
}

const std::vector<Word>& AllRuleWords() {
  static const std::vector<Word> words = {
      kIku,    kIki,     kIka,       kKakou,   kKake,     kDekiPotential, kAri,       kAru,      kAtta,
      kI,      kWakari,  kIke,       kBenkyou, kShiMizen, kSaseru,        kSe,        kRareru,   kTakai,
      kTakakatta, kTakaku, kShizukaDe, kShizukaDeari, kShizukaJa, kCopulaDe, kCopulaDeari, kCopulaDeatte,
      kAroU,   kMase,    kN,         kDeshita, kNai,      kNaiSuffix,     kNakute,    kNaide,    kHoshii,
      kMai,    kGozaimasu, kGozaimase, kZonjimase, kZonjimasu, kGakusei, kHito, kHon,   kSore,
      kDe,     kDemo,    kJa,        kMo,      kWa,       kGa,            kTo,        kToParticle, kNa,
      kKa,     kNe,      kYo,        kPeriod,
  };
  return words;
}

// Fields at their limits: Korean of 99 bytes ending in the potential, a
// prefix one character short of full, codes and forms damaged.
void Stress(std::mt19937& rng, KoreanSentence& s) {
  std::uniform_int_distribution<int> coin(0, 5);
  std::uniform_int_distribution<int> state(-1, 2);
  const std::string longKorean = std::string(91, 'x') + std::string(" 수 있다"_ec);
  for (int k = 1; k < s.firstPhrase(); ++k) {
    Slot& slot = s.slot(k);
    if (coin(rng) == 0) slot.ruleState = state(rng);
    if (coin(rng) == 0) slot.korean.assign(longKorean);
    if (coin(rng) == 0) slot.prefixText.assign(std::string(17, 'p'));
    if (coin(rng) == 0) slot.korCode.assign("12345678");
    if (coin(rng) == 0) slot.conjForm.assign("99");
  }
}

TEST(PredicateRulesProperty, StaysInsideTheSlotsAndTheirFields) {
  std::mt19937 rng(20240611);
  int roundsWithChanges = 0;
  for (int round = 0; round < 400; ++round) {
    Loaded l = RandomSentence(rng, AllRuleWords(), round % 10 == 0 ? 280 : 24);
    KoreanSentence& s = *l.sentence;
    if (s.lastSlot() == 0) continue;
    Stress(rng, s);
    std::vector<std::string> outside;
    for (int k = s.firstPhrase(); k < kSlotCount; ++k) outside.push_back(Dump(s.At(k), false));
    const std::string slot0 = Dump(s.At(0));
    const std::string outsideArray = Dump(s.At(kSlotCount));
    std::vector<std::string> morphemes;
    for (int k = 1; k < s.firstPhrase(); ++k) morphemes.push_back(Dump(s.At(k)));

    s.ApplyPredicateRules();

    for (int k = 1; k < s.firstPhrase(); ++k)
      if (Dump(s.At(k)) != morphemes[static_cast<std::size_t>(k - 1)]) {
        ++roundsWithChanges;
        break;
      }

    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_EQ(Dump(s.At(0)), slot0);
    EXPECT_EQ(Dump(s.At(kSlotCount)), outsideArray);
    for (int k = s.firstPhrase(); k < kSlotCount; ++k)
      ASSERT_EQ(Dump(s.At(k), false), outside[static_cast<std::size_t>(k - s.firstPhrase())]) << "slot " << k;
    for (int k = 1; k < s.firstPhrase(); ++k) {
      const Slot& slot = s.At(k);
      EXPECT_LE(slot.korean.size(), 99u);
      EXPECT_LE(slot.prefixText.size(), 19u);
      EXPECT_GE(slot.ruleState, -1);
      EXPECT_LE(slot.ruleState, 2);
    }
    // The later passes run on whatever the rules left.
    s.FillAlignment();
    s.ConjugateMorpheme();
    s.ConjugateWords();
    s.ResolveAlternatives();
    s.AssembleOutput();
  }
  // The sentences are random, but the rules must have had work in them.
  EXPECT_GT(roundsWithChanges, 100);
}

TEST(PredicateRulesProperty, SentencesWithoutPatternsAreLeftAlone) {
  // Words that start no rule, or start one whose pattern cannot complete
  // among them.
  const std::vector<Word> plain = {kHon, kGakusei, kHito, kGa, kWa, kIku, kIki, kTakai, kTakaku, kPeriod};
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    Loaded l = RandomSentence(rng, plain, 30);
    KoreanSentence& s = *l.sentence;
    std::vector<std::string> before;
    for (int k = 0; k < kSlotCount; ++k) before.push_back(Dump(s.At(k)));
    s.ApplyPredicateRules();
    for (int k = 0; k < kSlotCount; ++k)
      ASSERT_EQ(Dump(s.At(k)), before[static_cast<std::size_t>(k)]) << "round " << round << " slot " << k;
  }
}

TEST(PredicateRulesProperty, PatternAtTheEndOfAFullSentence) {
  // 296 nouns, then a pattern whose rules look up to eight places ahead,
  // past the last slot of the array.
  std::vector<Word> words(292, kHon);
  for (const Word& w : {kGakusei, kDe, kWa, kAri, kMase, kN}) words.push_back(w);
  Loaded l = Make(words, {298});
  ASSERT_EQ(l.Read(), 299);
  l.sentence->ApplyPredicateRules();
  const KoreanSentence& s = *l.sentence;
  EXPECT_EQ(s.At(294).korean, "|1이|0가"_ec);
  EXPECT_EQ(s.At(297).korean, "아닙니다"_ec);
  EXPECT_EQ(s.At(298).ruleState, kStateAbsorbed);
}

TEST(PredicateRulesProperty, PrefixAppendStopsAtTheField) {
  Loaded l = Make({kIka, kSe, kNaiSuffix}, {3});
  ASSERT_GT(l.Read(), 0);
  const std::string nearlyFull(17, 'p');
  l.sentence->slot(3).prefixText.assign(nearlyFull);
  l.sentence->ApplyPredicateRules();
  // "지 못" is five bytes; only its first character fits.
  EXPECT_EQ(l.sentence->At(3).prefixText.view(), nearlyFull + std::string("지"_ec));
  EXPECT_EQ(l.sentence->At(3).korean, "하게 하다"_ec);
}

}  // namespace
}  // namespace qvt::kgen
