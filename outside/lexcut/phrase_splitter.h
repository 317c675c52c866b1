#pragma once
// Cuts a sentence's words into phrases: a content word with the function
// words that follow it, and a predicate with the verbs and adjectives that
// complete it (compound verbs, auxiliaries after a te-form). A サ変 noun and
// the する after it are one verb: one phrase, headed by する.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/exchange/morpheme_line.h"
#include "outside/lexcut/lexcut_rules.h"

namespace qvt::lexcut {

inline constexpr std::size_t kNoWord = static_cast<std::size_t>(-1);

// A run of consecutive words [first, last] of the sentence.
struct Phrase {
  std::size_t first = 0;
  std::size_t last = 0;
  std::size_t head = kNoWord;  // its first content word (する after a サ変 noun), if any
};

// Every word lands in exactly one phrase and the phrases follow each other
// without gaps; a sentence of words gives at least one phrase.
std::vector<Phrase> split_phrases(std::span<const engine::MorphemeWord> words, const LexcutRules& rules);

}  // namespace qvt::lexcut
