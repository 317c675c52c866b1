#pragma once
// The changes a rule makes to the morphemes around it.
//
// Rules name neighbours by offset (m-2 .. m+3) without checking that they
// exist; a write to a position that is not a morpheme of the sentence (slot
// 0, a phrase slot, or beyond) is dropped here, so a phrase slot never takes
// a morpheme's Korean or state. Reads need no such care: KoreanSentence::At
// answers an empty slot outside the array. Stateless helpers.
#include <string_view>

#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {

// The morpheme at k, or nullptr when k is not one of the sentence's morphemes.
inline Slot* MorphemeToChange(KoreanSentence& s, int k) {
  return (k >= 1 && k < s.firstPhrase()) ? s.Writable(k) : nullptr;
}

inline void SetKorean(KoreanSentence& s, int k, std::string_view text) {
  if (Slot* p = MorphemeToChange(s, k)) p->korean.assign(text);
}

inline void SetState(KoreanSentence& s, int k, int state) {
  if (Slot* p = MorphemeToChange(s, k)) p->ruleState = state;
}

inline void SetClass(KoreanSentence& s, int k, char endingClass) {
  if (Slot* p = MorphemeToChange(s, k)) p->setEndingClass(endingClass);
}

inline void SetKorCode(KoreanSentence& s, int k, std::string_view code) {
  if (Slot* p = MorphemeToChange(s, k)) p->korCode.assign(code);
}

// The first character of the Korean word code: the kind of word the
// conjugation makes of it.
inline void SetWordKind(KoreanSentence& s, int k, char kind) {
  if (Slot* p = MorphemeToChange(s, k)) p->korCode.set_at(0, kind);
}

// The phrase slot of morpheme k, for its case tag and marks; nullptr when k
// belongs to no phrase.
inline Slot* PhraseOf(KoreanSentence& s, int k) {
  int p = s.At(k).phrase;
  return (p >= s.firstPhrase() && p <= s.lastSlot()) ? s.Writable(p) : nullptr;
}

}  // namespace qvt::kgen
