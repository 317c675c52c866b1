// Refilling a sentence from the word-position table an earlier generation
// wrote, for regeneration after the user chose another word.
#include <cstdio>
#include <span>

#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {
namespace {

template <std::size_t N, std::size_t M>
void FromBytes(FixedText<N>& field, const char (&bytes)[M]) {
  field.assign_bytes(std::span<const char>(bytes, M));
}

void FromCode(FixedText<3>& field, std::int8_t code) {
  char digits[8];
  int n = std::snprintf(digits, sizeof digits, "%d", code);
  field.assign(std::string_view(digits, n > 0 ? static_cast<std::size_t>(n) : 0));
}

}  // namespace

void KoreanSentence::LoadFromTable() {
  const engine::PosRecord& header = table_[0];
  int count = header.target_length;
  if (count <= 0) return;
  if (count + 1 >= engine::kSentenceSlots) {
    count = kMaxReloadSlots;
    overCap_ = 1;
  }
  firstPhrase_ = count + 1;
  for (int k = 1; k <= count; ++k) {
    const engine::PosWordInfoJK& w = table_[k].word.jk;
    Slot& s = slot(k);
    FromBytes(s.korean, w.korean);
    FromBytes(s.prefixText, w.prefix);
    FromBytes(s.surface, w.surface);
    FromBytes(s.baseForm, w.line_field2);
    s.korCode.assign_bytes(std::span<const char>(reinterpret_cast<const char*>(w.line_field6), 9));
    FromBytes(s.phraseMarks, w.phrase_features);
    s.joinPrev = w.glue;
    s.isPhrase = w.is_phrase;
    s.firstMorpheme = w.first_morpheme;
    s.nextLink = w.next_in_chain;
    FromCode(s.posGroup, w.part_of_speech[0]);
    FromCode(s.posEntry, w.part_of_speech[1]);
    FromCode(s.conjType, w.part_of_speech[2]);
    FromCode(s.conjForm, w.part_of_speech[3]);
    s.ruleState = w.slot_state;
  }
  RestorePhraseLinks();
}

// The table keeps only the forward links. The rules of the conjugation
// passes also ask which phrase a morpheme belongs to, so those links are
// rebuilt from the stored chains; a link that leaves the loaded slots ends
// its chain.
void KoreanSentence::RestorePhraseLinks() {
  const int last = firstPhrase_ - 1;
  auto inRange = [&](int k) { return k >= 1 && k <= last; };
  for (int k = 1; k <= last; ++k) {
    Slot& s = slot(k);
    if (!inRange(s.firstMorpheme)) s.firstMorpheme = 0;
    if (!inRange(s.nextLink)) s.nextLink = 0;
  }
  for (int p = 1; p <= last; ++p) {
    Slot& phrase = slot(p);
    if (phrase.isPhrase == 0) continue;
    int prev = 0;
    int steps = 0;
    for (int m = phrase.firstMorpheme; m != 0 && steps < last; m = At(m).nextLink, ++steps) {
      Slot& morpheme = slot(m);
      if (morpheme.isPhrase != 0 || morpheme.phrase != 0) {
        // a chain that runs into a phrase or into another chain ends here
        if (prev != 0) slot(prev).nextLink = 0; else phrase.firstMorpheme = 0;
        break;
      }
      morpheme.phrase = p;
      morpheme.prevLink = prev;
      phrase.lastMorpheme = m;
      prev = m;
    }
  }
}

}  // namespace qvt::kgen
