#pragma once
// The phonological agreement of a particle or ending with the word before
// it, in two halves: what the word before offers (the sound its surface
// ends in, and whether it is an irregular stem in ㄹ), worked out once per
// word, and what the particle's condition (its third code) asks of that.
// Pure functions; the table of final consonants they read is built once,
// at the first use, and only read afterwards, so any thread may call them.
#include <cstdint>

#include "engine/kj/analysis/lattice_node_kj.h"

namespace qvt::kj {

inline constexpr int kAgrees = 1;
inline constexpr int kDisagrees = 4;

// How a word ends, as the agreement test sees it.
struct WordEnding {
  enum Sound : std::int8_t { NotALetter = -1, Vowel = 0, Consonant = 1, Rieul = 2 } sound = NotALetter;
  bool irregular_rieul_stem = false;  // its endings may take the consonant form after ㄹ
};

WordEnding EndingOf(const LatticeNode_KJ& previous);
// kAgrees or kDisagrees.
int Agreement(int condition, const WordEnding& previous);
// Both halves at once.
inline int AllomorphCheck(const LatticeNode_KJ& previous, const LatticeNode_KJ& node) {
  return Agreement(node.condition, EndingOf(previous));
}

}  // namespace qvt::kj
