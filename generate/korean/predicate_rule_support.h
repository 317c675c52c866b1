#pragma once
// Small tests and writes that the predicate rules of every family share.
#include <string>
#include <string_view>

#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {

// The full stop that ends a sentence.
inline bool IsPeriodAt(const KoreanSentence& s, int k) { return s.MorphemeReadingIs(k, {"。"_ec, "．"_ec}); }

// A sentence turned into a question ends with a question mark.
inline void QuestionMarkOnPeriod(KoreanSentence& s, int k) {
  if (IsPeriodAt(s, k)) s.RuleSlot(k).korean.assign("?");
}

// The polite endings a predicate takes when a final particle follows it.
struct FinalParticleEndings {
  std::string_view ne;  // ね: …네요
  std::string_view yo;  // よ: …는데요
  std::string_view ka;  // か: …습니까, and the sentence becomes a question
};

// When ね, よ or か stands at k, `target` takes the matching ending and the
// particle is absorbed into it; false when none stands there.
inline bool AbsorbFinalParticle(KoreanSentence& s, Slot& target, int k, const FinalParticleEndings& e) {
  std::string_view ending;
  if (s.MorphemeReadingIs(k, "ね"_ec)) {
    ending = e.ne;
  } else if (s.MorphemeReadingIs(k, "よ"_ec)) {
    ending = e.yo;
  } else if (s.MorphemeReadingIs(k, "か"_ec)) {
    ending = e.ka;
  } else {
    return false;
  }
  target.korean.assign(ending);
  s.RuleSlot(k).ruleState = kStateAbsorbed;
  if (ending == e.ka) QuestionMarkOnPeriod(s, k + 1);
  return true;
}

// The first character of the part-of-speech group: several rules look only
// at that (a noun is any group beginning with "6").
inline bool GroupBeginsWith(const KoreanSentence& s, int k, char c) { return s.At(k).posGroup.at(0) == c; }

// Sets the class digit and the subclass of a Korean word code and keeps the
// rest of it.
inline void SetCodeHead(Slot& slot, char kind, char subclass) {
  slot.korCode.set_at(0, kind);
  slot.korCode.set_at(1, subclass);
}

// Replaces the ending `from` of `field` by `to`; the caller has checked that
// the text ends with `from`.
template <std::size_t N>
void ReplaceEnding(FixedText<N>& field, std::size_t fromLength, std::string_view to) {
  std::string text(field.view().substr(0, field.size() - fromLength));
  text += to;
  field.assign(text);
}

}  // namespace qvt::kgen
