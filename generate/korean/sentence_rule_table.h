#pragma once
// The rule tables of the Korean generator's word and pattern passes
// (generate/common/rule_table.h), run at every morpheme position.
#include <span>

#include "generate/common/rule_table.h"
#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {

using SentenceRule = gen::RuleStep<KoreanSentence>;

// Runs `rules` in their order at each morpheme position 1 .. firstPhrase() - 1.
inline void ApplyAtEachMorpheme(KoreanSentence& s, std::span<const SentenceRule> rules) {
  gen::ApplyAtEachPosition(s, rules, 1, s.firstPhrase());
}

}  // namespace qvt::kgen
