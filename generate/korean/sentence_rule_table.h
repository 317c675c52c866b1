#pragma once
// A pass of the generator written as an ordered table of named rules: each
// rule is a free function over the sentence, run at every morpheme position
// in turn, all rules at one position before the next position.
//
// The tables are constant; a pass works only on the sentence it is given.
#include <span>
#include <string_view>

#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {

struct SentenceRule {
  void (*apply)(KoreanSentence& s, int k);
  std::string_view why;  // what fixes the rule's place in its table
};

// Runs `rules` in their order at each morpheme position 1 .. firstPhrase() - 1.
inline void ApplyAtEachMorpheme(KoreanSentence& s, std::span<const SentenceRule> rules) {
  for (int k = 1; k < s.firstPhrase(); ++k)
    for (const SentenceRule& rule : rules) rule.apply(s, k);
}

}  // namespace qvt::kgen
