#pragma once
// Tables of rule cases: a sentence of a few words, the pass to run on it, and
// what chosen slots must hold afterwards. Test-only.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generate/korean/korean_sentence.h"
#include "generate/korean/test_support.h"

namespace qvt::kgen::test {

// What slot k must hold; fields left unset are not looked at.
struct Expect {
  int k;
  std::optional<std::string_view> korean = {};
  std::optional<int> state = {};
  std::optional<std::string_view> code = {};
  std::optional<char> ending = {};
  std::optional<std::string_view> prefix = {};
  std::optional<std::string_view> surface = {};
  std::optional<std::string_view> base = {};
  std::optional<std::string_view> form = {};
  std::optional<std::string_view> type = {};
  std::optional<std::string_view> group = {};
  std::optional<std::string_view> semantic = {};
  std::optional<int> joinPrev = {};  // of the phrase that begins at k
};

// The semantic codes of word `k` (1-based), set after reading.
struct Semantic {
  int k;
  std::string_view codes;
};

struct RuleCase {
  std::string name;
  std::vector<Word> words;
  std::vector<int> phrases;  // words per phrase; empty: one phrase per word
  std::vector<Expect> expect;
  std::vector<Semantic> semantic = {};
};

inline void CheckSlot(const KoreanSentence& s, const Expect& e) {
  SCOPED_TRACE("slot " + std::to_string(e.k));
  const Slot& slot = s.At(e.k);
  if (e.korean) {
    EXPECT_EQ(slot.korean.view(), *e.korean);
  }
  if (e.state) {
    EXPECT_EQ(slot.ruleState, *e.state);
  }
  if (e.code) {
    EXPECT_EQ(slot.korCode.view(), *e.code);
  }
  if (e.ending) {
    EXPECT_EQ(slot.endingClass(), *e.ending);
  }
  if (e.prefix) {
    EXPECT_EQ(slot.prefixText.view(), *e.prefix);
  }
  if (e.surface) {
    EXPECT_EQ(slot.surface.view(), *e.surface);
  }
  if (e.base) {
    EXPECT_EQ(slot.baseForm.view(), *e.base);
  }
  if (e.form) {
    EXPECT_EQ(slot.conjForm.view(), *e.form);
  }
  if (e.type) {
    EXPECT_EQ(slot.conjType.view(), *e.type);
  }
  if (e.group) {
    EXPECT_EQ(slot.posGroup.view(), *e.group);
  }
  if (e.semantic) {
    EXPECT_EQ(slot.semanticCodes.view(), *e.semantic);
  }
  if (e.joinPrev) {
    int p = PhraseStartingAt(s, e.k);
    ASSERT_NE(p, 0) << "no phrase begins at " << e.k;
    EXPECT_EQ(s.At(p).joinPrev, *e.joinPrev);
  }
}

// Reads the sentence of `c` and returns it, ready for a pass.
inline Loaded ReadCase(const RuleCase& c, const GeneratorSettings& settings = TestSettings()) {
  std::vector<int> phrases = c.phrases;
  if (phrases.empty()) phrases.assign(c.words.size(), 1);
  Loaded l = Make(c.words, phrases);
  l.sentence = std::make_unique<KoreanSentence>(settings);
  l.Read();
  for (const Semantic& sc : c.semantic) l.sentence->slot(sc.k).semanticCodes.assign(sc.codes);
  return l;
}

using Pass = std::function<void(KoreanSentence&)>;

inline void RunCases(const std::vector<RuleCase>& cases, const Pass& pass,
                     const GeneratorSettings& settings = TestSettings()) {
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded l = ReadCase(c, settings);
    ASSERT_GT(l.sentence->lastSlot(), 0) << "sentence not read";
    pass(*l.sentence);
    for (const Expect& e : c.expect) CheckSlot(*l.sentence, e);
  }
}

}  // namespace qvt::kgen::test
