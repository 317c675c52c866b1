#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {

KoreanSentence::KoreanSentence(const GeneratorSettings& settings) : settings_(settings) {
  counters_ = &ownCounters_;
  Reset();
}

Slot* KoreanSentence::Writable(int k) {
  return (k >= 0 && k < kSlotCount) ? &slots_[static_cast<std::size_t>(k)] : nullptr;
}

engine::PosRecord* KoreanSentence::Entry(int r) {
  if (table_ == nullptr || r < 0 || r >= counters_->capacity) return nullptr;
  return table_ + r;
}

void KoreanSentence::Reset() {
  for (int k = 0; k < kSlotCount; ++k) {
    Slot& s = slots_[static_cast<std::size_t>(k)];
    s = Slot{};
    s.nextLink = k + 1;
  }
  slots_[0].nextLink = 0;
  slots_[kSlotCount - 1].nextLink = 0;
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
