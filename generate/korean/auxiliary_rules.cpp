// Auxiliary verbs and expressions whose Korean is not the sum of their
// parts: the causative せる/させる here; the other rules of this family
// change nothing yet.
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_rule_support.h"

namespace qvt::kgen {

void KoreanSentence::ApplyCausative(int m) {
  if (!MorphemeIs(m + 1, {"せる"_ec, "させる"_ec}) || At(m).korean.size() < 4) return;
  if (!EndsWithHada(m)) {
    if (MorphemeIs(m + 2, "ない"_ec)) {
      // 行かせない: "does not let go" is V지 못하게 하다.
      Slot& nai = RuleSlot(m + 2);
      nai.korean.assign("하게 하다"_ec);
      nai.prefixText.append("지 못"_ec);
      nai.korCode.assign("10R");
      RuleSlot(m + 1).ruleState = kStateAbsorbed;
    } else if (MorphemeIs(m + 2, "られる"_ec)) {
      Slot& passive = RuleSlot(m + 2);
      Slot& causative = RuleSlot(m + 1);
      passive.korean = causative.korean;
      passive.korCode = causative.korCode;
      passive.ruleState = kStateFixed;
      causative.korean.assign("지다"_ec);
      causative.setEndingClass('Y');
      causative.ruleState = kStateFixed;
      SetCodeHead(causative, '1', '0');
    }
    return;
  }
  // 勉強させる: a 하다 verb takes 시키다 in place of 하다.
  Slot& causative = RuleSlot(m + 1);
  causative.setEndingClass('h');
  causative.korean.assign("시키다"_ec);
  if (MorphemeIs(m + 2, "られる"_ec)) {
    Slot& passive = RuleSlot(m + 2);
    passive.korean.assign("지다"_ec);
    passive.setEndingClass('Y');
    passive.ruleState = kStateFixed;
    SetCodeHead(passive, '1', '0');
  }
}

void KoreanSentence::ApplyRequestAfterNoun(int) {}
void KoreanSentence::ApplyAuxiliaryVerbs(int) {}
void KoreanSentence::ApplyTeAuxiliary(int) {}
void KoreanSentence::ApplyExcessAfterAdjective(int) {}
void KoreanSentence::ApplyToSuru(int) {}
void KoreanSentence::ApplyNaAdjectiveWish(int) {}
void KoreanSentence::ApplyTaruSuru(int) {}
void KoreanSentence::ApplyQuotation(int) {}
void KoreanSentence::ApplyWishWithOmou(int) {}
void KoreanSentence::ApplyUe(int) {}
void KoreanSentence::ApplyBakari(int) {}
void KoreanSentence::ApplyYou(int) {}
void KoreanSentence::ApplyTokoro(int) {}

}  // namespace qvt::kgen
