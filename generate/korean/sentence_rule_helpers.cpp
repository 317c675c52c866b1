// Rewriting steps that the sentence rules call on a few fixed patterns.
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_rule_support.h"

namespace qvt::kgen {

// Counts back from k to s, the word before ませ, so k lies just past the negative: k = 5 with span 3
// gives s = 2, ませ at 3 and ん at 4. A でした after ん makes span 4 and is not touched here. The
// branches run in order, and the result is span or span + 1 depending on which one applies.
int KoreanSentence::RewriteMasen(int k, int span) {
  // The polite negative ませ + ん (+ でした) follows s.
  const int s = k - span;
  const Slot& word = At(s);
  const std::string_view next = At(s + 1).surface.view();
  // Settled before a branch overwrites the surface of s + 1, which next views.
  const bool gozaimasen = next == "ございませ"_ec || next == "御座いませ"_ec;

  if (word.posGroup == "9" && gozaimasen) {
    // ではございません and the like: "there is not".
    Slot& nai = RuleSlot(s + 1);
    nai.surface.assign("ない"_ec);
    nai.baseForm.assign("ない"_ec);
    nai.posGroup.assign("3");
    nai.conjType.assign("18");
    nai.conjForm.assign("2");
    SetCodeHead(nai, '3', 'A');
    nai.korean.assign("없다"_ec);
    RuleSlot(s + 2).ruleState = kStateAbsorbed;
    return span;
  }
  if (word.surface == "あり"_ec || word.surface == "有り"_ec) {
    Slot& ari = RuleSlot(s);
    if (IsAdjectiveType(*this, s - 1) || IsNaAdjectiveJaForm(*this, s - 1)) {
      // 高くありません: the adjective is negated.
      ari.korean.assign("지 않다"_ec);
      ari.korCode.assign("30R");
      JoinPhraseAt(s);
    } else {
      ari.korean.assign("없다"_ec);
    }
    ari.surface.assign("ない"_ec);
    ari.baseForm.assign("ない"_ec);
    RuleSlot(s + 1).ruleState = kStateAbsorbed;
    RuleSlot(s + 2).ruleState = kStateAbsorbed;
    return span + 1;
  }
  if (word.surface == "であり"_ec || (MorphemeIs(*this, s, "だ"_ec) && gozaimasen)) {
    Slot& nai = RuleSlot(s + 1);
    nai.korean.assign(" 아니다"_ec);
    nai.surface.assign("ない"_ec);
    nai.baseForm.assign("ない"_ec);
    RuleSlot(s + 2).ruleState = kStateAbsorbed;
    nai.ruleState = kStateSet;
    // Only the third code character changes; class R makes WordsWithoutBlank join the word to what
    // precedes it.
    nai.setEndingClass('R');
    return span + 1;
  }
  if (IsKnowingVerb(*this, s) && IsVerbRenyouForm(*this, s) && At(s + 2).surface == "ん"_ec) {
    Slot& n = RuleSlot(s + 2);
    // Korean has a separate verb for not knowing, so ん carries it and the two slots before print
    // nothing.
    n.korCode.assign("120");
    n.korean.assign("모르다"_ec);
    RuleSlot(s).ruleState = kStateAbsorbed;
    RuleSlot(s + 1).ruleState = kStateAbsorbed;
  } else {
    RuleSlot(s + 1).ruleState = kStateAbsorbed;
    NegatePotential(s + 1, s + 2);
  }
  return span;
}

}  // namespace qvt::kgen
