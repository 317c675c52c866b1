// The predicate rule pass: Japanese predicate endings become choices of
// Korean endings. The rules of each family (negation, copula, polite
// endings, questions, auxiliary verbs) live in files of their own and are
// called, in their fixed order, from the steps run at each morpheme.
//
// Every step sees what the steps before it wrote, at this morpheme and at
// earlier ones; what a rule writes into later morphemes (a rewritten
// surface, a fixed or absorbed state) steers the steps when the pass gets
// there. No step is skipped because an earlier one matched.
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_rule_support.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {

void KoreanSentence::ApplyPredicateRules() {
  for (int m = 1; m < firstPhrase_ && m < kSlotCount; ++m) ApplyPredicateSteps(m);
}

void KoreanSentence::ApplyPredicateSteps(int m) {
  const Slot& s = At(m);

  // Requests: ください, いただく after a noun of action.
  if (MorphemeIs(*this, m, {"下さる"_ec, "くださる"_ec, "頂く"_ec, "いただく"_ec})) ApplyRequestAfterNoun(m);
  if (MorphemeReadingIs(*this, m, "あろう"_ec) && MorphemeIs(*this, m, "ある"_ec)) ApplyConjectureAro(m);
  if (MorphemeHasForm(*this, m, "7", "3")) ApplyDemonstrativeCopula(m);
  // A phrase that begins with ます, ました, ございます... follows the
  // predicate it belongs to without a blank.
  if (s.conjType == "31" && s.baseForm.size() < 12) JoinPhraseAt(m);
  // A bare サ変 noun and its する or できる are one Korean verb (공부하다,
  // 공부할 수 있다), printed joined even where the parse set them apart.
  if (MorphemeHasForm(*this, m - 1, "6", "2") && (PredicateStart(*this, m) == m - 1 || MorphemeIs(*this, m, {"できる"_ec, "出来る"_ec})))
    JoinPhraseAt(m);
  if (MorphemeReadingIs(*this, m, "か"_ec)) ApplyQuestionParticle(m);
  if (MorphemeReadingIs(*this, m, "な"_ec)) ApplyProhibitive(m);

  if (IsVerbRenyouForm(*this, m)) ApplyVerbStemRules(m);
  if (IsVerbMizenForm(*this, m)) ApplyCausative(m);
  if (IsVerbTeForm(*this, m)) ApplyTeAuxiliary(m);
  // The copula's であっては before ならない forbids being so, as a verb's
  // ては does (パスであってはならない: 패스여서는 안 된다).
  if (HasConjugation(*this, m) && EndsWith(At(m).surface.view(), "であって"_ec) && MorphemeReadingIs(*this, m + 1, "は"_ec))
    ApplyObligation(m + 2);
  if (IsAdjectiveAdverbialForm(*this, m) || IsAdjectiveBungoRenyouForm(*this, m) || IsNaAdjectiveDeForm(*this, m))
    ApplyAdverbialNegation(m);
  if (IsAdjectiveAdverbialForm(*this, m) || IsNaAdjectiveNiForm(*this, m)) ApplyBecome(m);
  ApplyRegret(m);
  if (IsNaAdjectiveDeariForm(*this, m)) ApplyAdjectiveMasen(m);
  if (IsNaAdjectiveJaForm(*this, m) && MorphemeReadingIs(*this, m + 1, "あり"_ec)) {
    ApplyAdjectiveMasen(m + 1);
    RuleSlot(m + 1).ruleState = kStateAbsorbed;
    JoinPhraseAt(m + 1);
  }
  if (IsCopulaDeariForm(*this, m)) ApplyCopulaMasen(m);
  if (IsAdjectiveStem(*this, m)) ApplyExcessAfterAdjective(m);
  if (IsNaAdjectiveStem(*this, m)) ApplyToSuru(m);
  if (IsNaAdjectiveStem(*this, m) && At(m + 1).posGroup == "6") ApplyTekiBeforeNoun(m);
  if (IsNaAdjectiveDeatteForm(*this, m)) ApplyNaAdjectiveWish(m);
  if (s.conjType == "24" && MorphemeIs(*this, m + 1, "する"_ec)) ApplyTaruSuru(m);
  if (IsCopulaDeOrJaForm(*this, m)) ApplyCopulaTeNegation(m);
  if (IsCopulaDeatteForm(*this, m)) ApplyCopulaWish(m);
  if (IsCopulaDeareForm(*this, m)) ApplyCopulaConcession(m);
  if (MorphemeIs(*this, m, {"ない"_ec, "無い"_ec, "ぬ"_ec})) ApplyNegation(m);
  if (MorphemeIs(*this, m, "まい"_ec)) ApplyNegativeConjecture(m);
  if (!HasConjugation(*this, m) && MorphemeReadingIs(*this, m + 1, {"で"_ec, "でも"_ec, "じゃ"_ec})) ApplyCopulaNegation(m);
  if (MorphemeIs(*this, m, {"御座います"_ec, "ございます"_ec})) ApplyGozaimasu(m);
  if (MorphemeIs(*this, m, {"存じます"_ec, "ぞんじます"_ec})) ApplyZonjimasu(m);

  if ((s.posGroup == "6" || s.posGroup == "14") && MorphemeReadingIs(*this, m + 1, "と"_ec) &&
      MorphemeIs(*this, m + 2, {"いう"_ec, "言う"_ec, "申す"_ec, "もうす"_ec}))
    ApplyQuotation(m);
  if (MorphemeReadingIs(*this, m, "たい"_ec) && MorphemeReadingIs(*this, m + 1, "と"_ec) &&
      MorphemeIs(*this, m + 2, {"思う"_ec, "おもう"_ec}))
    ApplyWishWithOmou(m);
  if (MorphemeReadingIs(*this, m, {"うえ"_ec, "上"_ec})) ApplyUe(m);
  if (IsVerbPastForm(*this, m - 1) && MorphemeIs(*this, m, "ばかりだ"_ec)) ApplyBakari(m);
  if (MorphemeReadingIs(*this, m, "よう"_ec) && MorphemeIs(*this, m, "よう"_ec)) ApplyYou(m);
  if (MorphemeReadingIs(*this, m, "ところ"_ec) && IsVerbPastForm(*this, m - 1)) ApplyTokoro(m);
  if (MorphemeReadingIs(*this, m, {"でしょう"_ec, "でしょ"_ec, "のでしょう"_ec, "んでしょう"_ec})) ApplyDeshou(m);
  ApplyNegativeTag(m);
  if (MorphemeReadingIs(*this, m, "？"_ec)) ApplyQuestionMark(m);
  ApplyGreeting(m);
}

int KoreanSentence::JoinPhraseAt(int k) {
  int p = PhraseStartingAt(*this, k);
  if (Slot* phrase = p != 0 ? Writable(p) : nullptr) phrase->joinPrev = 1;
  return p;
}

Slot* KoreanSentence::PhraseOf(int k) {
  const int p = At(k).phrase;
  return (p >= firstPhrase_ && p <= lastSlot_) ? Writable(p) : nullptr;
}

Slot& KoreanSentence::RuleSlot(int k) {
  if (IsMorphemeAt(k) && k < kSlotCount) return slot(k);
  scratchSlot_ = Slot{};
  return scratchSlot_;
}

void KoreanSentence::ApplyVerbStemRules(int m) {
  // A potential has its whole ending; the auxiliary verbs after it are not
  // looked at.
  if (ApplyVerbMasen(m)) return;
  ApplyAuxiliaryVerbs(m);
}

}  // namespace qvt::kgen
