#pragma once
// Small tests and writes that the predicate rules of every family share.
#include <string>
#include <string_view>

#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {

// The full stop that ends a sentence.
inline bool IsPeriodAt(const KoreanSentence& s, int k) { return MorphemeReadingIs(s, k, {"。"_ec, "．"_ec}); }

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

enum class FinalParticle { None, Ne, Yo, Ka };

// When ね, よ or か stands at k, `target` takes the matching ending and the
// particle is absorbed into it; which of them stood there.
inline FinalParticle AbsorbFinalParticle(KoreanSentence& s, Slot& target, int k, const FinalParticleEndings& e) {
  FinalParticle particle = FinalParticle::None;
  std::string_view ending;
  if (MorphemeReadingIs(s, k, "ね"_ec)) {
    particle = FinalParticle::Ne;
    ending = e.ne;
  } else if (MorphemeReadingIs(s, k, "よ"_ec)) {
    particle = FinalParticle::Yo;
    ending = e.yo;
  } else if (MorphemeReadingIs(s, k, "か"_ec)) {
    particle = FinalParticle::Ka;
    ending = e.ka;
  } else {
    return particle;
  }
  target.korean.assign(ending);
  s.RuleSlot(k).ruleState = kStateAbsorbed;
  if (ending == e.ka) QuestionMarkOnPeriod(s, k + 1);
  return particle;
}

// The first character of the part-of-speech group: several rules look only
// at that (a noun is any group beginning with "6").
inline bool GroupBeginsWith(const KoreanSentence& s, int k, char c) { return s.At(k).posGroup.at(0) == c; }

// The endings of a polite negative (아닙니다, 지 않습니다): as it stands,
// before a noun, and before each final particle; then the same in the past,
// when でした follows it.
struct PoliteNegativeEndings {
  std::string_view plain;
  std::string_view beforeNoun;
  FinalParticleEndings particle;
  std::string_view past;
  FinalParticleEndings pastParticle;
};

// What closed a polite negative: でした (its Korean then carries the
// polite ending), a final particle, a noun, or nothing.
struct PoliteNegativeClose {
  bool past = false;
  bool beforeNoun = false;
  FinalParticle particle = FinalParticle::None;
  bool byNothing() const { return !past && !beforeNoun && particle == FinalParticle::None; }
};

// ませ + ん after k: the ませ becomes the polite negative (decided, ending
// class R) and ん is absorbed into it; nullptr when they do not follow k.
inline Slot* TakePoliteNegative(KoreanSentence& s, int k) {
  if (!MorphemeReadingIs(s, k + 1, "ませ"_ec) || !MorphemeReadingIs(s, k + 2, "ん"_ec)) return nullptr;
  Slot& masen = s.RuleSlot(k + 1);
  masen.ruleState = kStateSet;
  s.RuleSlot(k + 2).ruleState = kStateAbsorbed;
  masen.setEndingClass('R');
  return &masen;
}

// Chooses the ending of the polite negative `target` by what follows it at
// k: でした (absorbed, then the final particle after it), a final particle
// (absorbed), a noun, or anything else.
inline PoliteNegativeClose ClosePoliteNegative(KoreanSentence& s, Slot& target, int k, const PoliteNegativeEndings& e) {
  if (MorphemeReadingIs(s, k, "でした"_ec)) {
    s.RuleSlot(k).ruleState = kStateAbsorbed;
    target.korean.assign(e.past);
    if (AbsorbFinalParticle(s, target, k + 1, e.pastParticle) == FinalParticle::None) target.korCode.set_at(1, 'a');
    return {.past = true};
  }
  const bool nounFollows = GroupBeginsWith(s, k, '6');
  target.korean.assign(nounFollows ? e.beforeNoun : e.plain);
  return {.beforeNoun = nounFollows, .particle = AbsorbFinalParticle(s, target, k, e.particle)};
}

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
