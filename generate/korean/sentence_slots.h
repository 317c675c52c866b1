#pragma once
// The slots of one sentence: one per morpheme (1..firstPhrase-1), then one
// per phrase (firstPhrase..lastSlot); slot 0 is never used, so a link of 0
// means "none". SentenceSlots is the read-only side of KoreanSentence that
// the word tests (word_tests.h) read; the passes own the writing side.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/exchange/exchange_formats.h"
#include "generate/common/fixed_text.h"

namespace qvt::kgen {

using gen::FixedText;

inline constexpr int kSlotCount = 300;
// Slots a table reload fills at most.
inline constexpr int kMaxReloadSlots = engine::kMaxReloadRecords;

// Rule states of a morpheme.
enum RuleState : std::int32_t {
  kStateFixed = -1,    // decided; invisible to later rules
  kStateOpen = 0,
  kStateSet = 1,       // decided; still visible to later rules
  kStateAbsorbed = 2,  // printed as nothing, not conjugated
};

struct Slot {
  std::int32_t sourceStart = 0;
  FixedText<51> surface;
  FixedText<41> baseForm;
  FixedText<3> posGroup;
  FixedText<3> posEntry;
  FixedText<3> conjType;
  FixedText<3> conjForm;
  FixedText<100> korean;
  FixedText<9> korCode;
  FixedText<14> semanticCodes;
  // The Korean of the noun the same written word also is, where the
  // analysis took a verb's stem (間違い: 間違う and the noun 실수).
  FixedText<41> nounKorean;
  std::int32_t isPhrase = 0;
  FixedText<32> phraseMarks;
  FixedText<5> caseTag;
  std::int32_t ruleState = kStateOpen;
  std::int32_t joinPrev = 0;
  FixedText<20> prefixText;
  std::int32_t phrase = 0;
  std::int32_t firstMorpheme = 0;
  std::int32_t lastMorpheme = 0;
  std::int32_t nextLink = 0;

  // The ending class the conjugation carries out: the third character of
  // the Korean word code.
  char endingClass() const { return korCode.byte(2); }
  void setEndingClass(char c) { korCode.set_at(2, c); }
  // The word no longer conjugates: a noun or adverb put in a predicate's place.
  void dropConjugation() {
    conjType.assign("0");
    conjForm.assign("0");
    korCode.assign("0");
  }
};

class SentenceSlots {
 public:
  // The slot at k; an empty slot for any index outside the array.
  const Slot& At(int k) const {
    return (k >= 0 && k < kSlotCount) ? slots_[static_cast<std::size_t>(k)] : emptySlot_;
  }
  int lastSlot() const { return lastSlot_; }
  int firstPhrase() const { return firstPhrase_; }
  bool IsMorphemeAt(int k) const { return k >= 1 && k < firstPhrase_; }

 protected:
  std::array<Slot, kSlotCount> slots_;
  Slot emptySlot_;
  int lastSlot_ = 0;
  int firstPhrase_ = 1;
};

}  // namespace qvt::kgen
