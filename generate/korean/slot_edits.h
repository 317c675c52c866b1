#pragma once
// The small edits the rule passes make to the slots around a morpheme.
//
// Rules address their neighbours by relative position and may reach past
// the end of the sentence or before its start. An edit at a position outside
// the slot array, or at the unused slot 0, goes nowhere, so a rule can write
// "K(m+2) = ..." without checking where m+2 lies.
//
// Every text stays inside its field: an assignment is cut at a character
// boundary, while an append (an adverb before a verb, a syllable after a
// noun) that does not fit whole is refused, because half an adverb or half
// an ending would print as a broken word. Pure functions over the sentence
// they are given; not synchronised.
#include <string_view>

#include "generate/korean/korean_sentence.h"

namespace qvt::kgen::edit {

inline Slot* At(KoreanSentence& s, int k) { return k >= 1 ? s.Writable(k) : nullptr; }

inline void Korean(KoreanSentence& s, int k, std::string_view text) {
  if (Slot* p = At(s, k)) p->korean.assign(text);
}

inline void State(KoreanSentence& s, int k, int state) {
  if (Slot* p = At(s, k)) p->ruleState = state;
}

inline void Code(KoreanSentence& s, int k, std::string_view code) {
  if (Slot* p = At(s, k)) p->korCode.assign(code);
}

// One character of the Korean word code (0 class, 1 subclass, 2 ending class).
inline void CodeChar(KoreanSentence& s, int k, std::size_t i, char c) {
  if (Slot* p = At(s, k)) p->korCode.set_at(i, c);
}

inline void Class(KoreanSentence& s, int k, char c) { CodeChar(s, k, 2, c); }

// Leaves the code without an ending class: it ends after its second character.
inline void ClearClass(KoreanSentence& s, int k) {
  if (Slot* p = At(s, k)) p->korCode.truncate(2);
}

template <std::size_t N>
bool AppendWhole(FixedText<N>& field, std::string_view text) {
  if (field.size() + text.size() > FixedText<N>::kMaxBytes) return false;
  return field.append(text);
}

inline bool AppendKorean(KoreanSentence& s, int k, std::string_view text) {
  Slot* p = At(s, k);
  return p != nullptr && AppendWhole(p->korean, text);
}

inline bool AppendPrefix(KoreanSentence& s, int k, std::string_view text) {
  Slot* p = At(s, k);
  return p != nullptr && AppendWhole(p->prefixText, text);
}

inline void Prefix(KoreanSentence& s, int k, std::string_view text) {
  if (Slot* p = At(s, k)) p->prefixText.assign(text);
}

// Replaces the last `length` bytes of the Korean of k by `text`, when the
// result fits; else the Korean is left as it was.
inline bool ReplaceKoreanTail(KoreanSentence& s, int k, std::size_t length, std::string_view text) {
  Slot* p = At(s, k);
  if (p == nullptr) return false;
  std::size_t size = p->korean.size();
  if (length > size || size - length + text.size() > decltype(p->korean)::kMaxBytes) return false;
  p->korean.truncate(size - length);
  return p->korean.append(text);
}

}  // namespace qvt::kgen::edit
