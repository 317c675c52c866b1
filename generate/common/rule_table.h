#pragma once
// A pass of a generator written as an ordered table of named rules: each
// rule is a free function over the sentence and one word position, and the
// pass runs every rule at one position before it moves to the next.
//
// The tables are constant; a pass works only on the sentence it is given.
#include <span>
#include <string_view>

namespace qvt::gen {

template <typename Sentence>
struct RuleStep {
  void (*apply)(Sentence& s, int position);
  std::string_view why;  // what fixes the rule's place in its table
};

// Runs `rules` in their order at each position first .. end - 1.
template <typename Sentence>
void ApplyAtEachPosition(Sentence& s, std::span<const RuleStep<Sentence>> rules, int first, int end) {
  for (int k = first; k < end; ++k)
    for (const RuleStep<Sentence>& rule : rules) rule.apply(s, k);
}

}  // namespace qvt::gen
