/*
 * Refills one sentence from the parse cursor or, without one, from the position table, then runs
 * its passes in a fixed order and returns overCap_. Load installs the borrowed table and counters
 * before it resets and reads. Regeneration starts at conjugation and ends with its own assembly
 * pass.
 */
#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {

// The sentence's own counters serve until Load, so Entry can always read a capacity. touchedEnd_
// starts at kSlotCount, which makes this first Reset link every slot.
KoreanSentence::KoreanSentence(const GeneratorSettings& settings) : settings_(settings) {
  counters_ = &ownCounters_;
  Reset();
}

// Handing out a slot raises the mark even if nothing is written, because Reset clears only the
// slots below it: asking for slot 5 makes it at least 6.
Slot* KoreanSentence::Writable(int k) {
  if (k < 0 || k >= kSlotCount) return nullptr;
  if (k >= touchedEnd_) touchedEnd_ = k + 1;
  return &slots_[static_cast<std::size_t>(k)];
}

engine::PosRecord* KoreanSentence::Entry(int r) {
  if (table_ == nullptr || r < 0 || r >= counters_->capacity) return nullptr;
  return table_ + r;
}

void KoreanSentence::Reset() {
  // Slots from touchedEnd_ on were never handed out for writing since the
  // last reset, so they still hold what it left there.
  for (int k = 0; k < touchedEnd_; ++k) {
    Slot& s = slots_[static_cast<std::size_t>(k)];
    s = Slot{};
    s.nextLink = (k == 0 || k == kSlotCount - 1) ? 0 : k + 1;
  }
  touchedEnd_ = 0;
  emptySlot_ = Slot{};
  header_.clear();
  sourceEnd_ = 0;
  lastSlot_ = 0;
  firstPhrase_ = 1;
}

void KoreanSentence::Load(GenInputCursor* cursor, engine::PosRecord* table, GenerationCounters& counters) {
  text_.clear();
  overCap_ = 0;
  cursor_ = cursor;
  table_ = table;
  counters_ = &counters;
  Reset();
  if (cursor_ != nullptr) {
    ReadParsed();
  } else if (table_ != nullptr) {
    LoadFromTable();
  }
}

int KoreanSentence::Generate() {
  PrepareSentence();
  FixLeadingParticle();
  ApplySentenceRules();
  ApplyNumberRules();
  ApplyPredicateRules();
  ChooseParticles();
  FillAlignment();
  ConjugateMorpheme();
  ConjugateWords();
  ResolveAlternatives();
  AssembleOutput();
  return overCap_;
}

int KoreanSentence::Regenerate() {
  ConjugateMorpheme();
  ConjugateWords();
  ResolveAlternatives();
  AssembleRegenerated();
  return overCap_;
}

void KoreanSentence::ApplySentenceRules() {
  ApplyWordRules();
  ApplyPatternRules();
}

}  // namespace qvt::kgen
