#pragma once
// The questions every rule asks about a morpheme: its form, its kind, its
// meaning, and where its phrase begins. Free functions over the read-only
// slots; a position outside the slots is an empty slot.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "generate/korean/sentence_slots.h"

namespace qvt::kgen {

// A morpheme still open to rules with this base form or surface. Rules ask
// these for every morpheme against words they name as literals; inline, a
// comparison with a literal is one of a few bytes.
inline bool IsOpenToRules(const SentenceSlots& s, int k) {
  const Slot& w = s.At(k);
  return k > 0 && k < kSlotCount && w.ruleState != kStateAbsorbed && w.ruleState != kStateFixed;
}
inline bool MorphemeIs(const SentenceSlots& s, int k, std::string_view base) {
  return IsOpenToRules(s, k) && s.At(k).baseForm == base;
}
inline bool MorphemeReadingIs(const SentenceSlots& s, int k, std::string_view surface) {
  return IsOpenToRules(s, k) && s.At(k).surface == surface;
}
// The same tests against several words: true when one of them matches.
inline bool MorphemeIs(const SentenceSlots& s, int k, std::span<const std::string_view> bases) {
  if (!IsOpenToRules(s, k)) return false;
  for (std::string_view b : bases)
    if (s.At(k).baseForm == b) return true;
  return false;
}
inline bool MorphemeIs(const SentenceSlots& s, int k, std::initializer_list<std::string_view> bases) {
  return MorphemeIs(s, k, std::span<const std::string_view>(bases.begin(), bases.size()));
}
inline bool MorphemeReadingIs(const SentenceSlots& s, int k, std::span<const std::string_view> surfaces) {
  if (!IsOpenToRules(s, k)) return false;
  for (std::string_view t : surfaces)
    if (s.At(k).surface == t) return true;
  return false;
}
inline bool MorphemeReadingIs(const SentenceSlots& s, int k, std::initializer_list<std::string_view> surfaces) {
  return MorphemeReadingIs(s, k, std::span<const std::string_view>(surfaces.begin(), surfaces.size()));
}
bool MorphemeHasForm(const SentenceSlots& s, int k, std::string_view group, std::string_view entry);
bool IsVerbType(const SentenceSlots& s, int k);
bool IsAdjectiveType(const SentenceSlots& s, int k);
bool HasConjugation(const SentenceSlots& s, int k);
bool IsNoun(const SentenceSlots& s, int k);
bool IsPastForm(const SentenceSlots& s, int k);
bool IsPlainPastForm(const SentenceSlots& s, int k);
bool IsTerminalForm(const SentenceSlots& s, int k);
bool IsVerbBaseForm(const SentenceSlots& s, int k);
bool IsVerbMizenForm(const SentenceSlots& s, int k);
bool IsVerbRenyouForm(const SentenceSlots& s, int k);
bool IsVerbPastForm(const SentenceSlots& s, int k);
bool IsVerbTeForm(const SentenceSlots& s, int k);
// The te-form that も makes "even if": 行っても, 高くても, 行かなくても.
bool IsConcessiveTeForm(const SentenceSlots& s, int k);
bool IsAdjectiveAdverbialForm(const SentenceSlots& s, int k);
bool IsAdjectiveBungoRenyouForm(const SentenceSlots& s, int k);
bool IsAdjectiveStem(const SentenceSlots& s, int k);
bool IsNaAdjectiveStem(const SentenceSlots& s, int k);
bool IsNaAdjectiveDeForm(const SentenceSlots& s, int k);
bool IsNaAdjectiveNiForm(const SentenceSlots& s, int k);
bool IsNaAdjectiveJaForm(const SentenceSlots& s, int k);
bool IsNaAdjectiveDattaForm(const SentenceSlots& s, int k);
bool IsNaAdjectiveDearuForm(const SentenceSlots& s, int k);
bool IsNaAdjectiveDeariForm(const SentenceSlots& s, int k);
bool IsNaAdjectiveDeatteForm(const SentenceSlots& s, int k);
bool IsNaAdjectiveDesuForm(const SentenceSlots& s, int k);
bool IsNaAdjectiveDeshitaForm(const SentenceSlots& s, int k);
bool IsCopulaDeOrJaForm(const SentenceSlots& s, int k);
bool IsCopulaDeariForm(const SentenceSlots& s, int k);
bool IsCopulaDeatteForm(const SentenceSlots& s, int k);
bool IsCopulaDeareForm(const SentenceSlots& s, int k);
bool EndsWithHada(const SentenceSlots& s, int k);
int PhraseStartingAt(const SentenceSlots& s, int k);
int PredicateStart(const SentenceSlots& s, int k);
int PreviousOpenMorpheme(const SentenceSlots& s, int k);
bool SemanticCodeIs(const SentenceSlots& s, int k, std::string_view text, std::size_t n);
// Classes of meaning, by the semantic codes (data/korean/semantic_classes.tsv),
// and of words (data/korean/word_classes.tsv).
bool IsPersonNoun(const SentenceSlots& s, int k);
bool IsPlaceNoun(const SentenceSlots& s, int k);
bool IsTimeNoun(const SentenceSlots& s, int k);
bool IsQuotingVerb(const SentenceSlots& s, int k);
bool IsPersonalPronoun(const SentenceSlots& s, int k);  // by its Korean: 그, 나, 우리...
bool IsThingNoun(const SentenceSlots& s, int k);
bool IsCompanionVerb(const SentenceSlots& s, int k);  // と after its partner means "with"
bool IsIntentionVerb(const SentenceSlots& s, int k);
bool IsKnowingVerb(const SentenceSlots& s, int k);
bool IsQuotingNoun(const SentenceSlots& s, int k);  // 発表, 主張...: quotes with と before する
bool IsEventNoun(const SentenceSlots& s, int k);    // 会見, 試合...: で after it is where
bool IsAskedThing(const SentenceSlots& s, int k);  // 道, 名前...: 聞く of it is 묻다
bool IsHeldEvent(const SentenceSlots& s, int k);  // 会議, 祭り...: what is held (열리다)
bool IsCarriedOut(const SentenceSlots& s, int k);  // 行う of it is 실시하다
bool IsFeltNoun(const SentenceSlots& s, int k);  // 怒り, 不安...: 覚える of it is 느끼다
bool IsForgivenWrong(const SentenceSlots& s, int k);  // 罪, 過ち...: 許す of it is 용서하다
bool IsAwaitedEvent(const SentenceSlots& s, int k);  // 選挙, 卒業...: 控える of it is 앞두다
bool IsBecomingNoun(const SentenceSlots& s, int k);  // 完成, 決定...: する without an object is 되다
bool IsGrowingNoun(const SentenceSlots& s, int k);   // 拡大, 改善...: the same, of a change under way
bool IsHarm(const SentenceSlots& s, int k);       // 被害, 死者...: what a cause brings (로 인한)
bool IsStateVerb(const SentenceSlots& s, int k);  // 持つ, 属する...: a state before a noun
bool IsSufferedAct(const SentenceSlots& s, int k);
bool IsTimeSince(const SentenceSlots& s, int k);
bool IsDirectionNoun(const SentenceSlots& s, int k);  // 北, 外, 方...: へ after it is 으로
bool IsReceivedAct(const SentenceSlots& s, int k);    // 攻撃, 歓迎...: される after it is 받다
bool IsChangeInto(const SentenceSlots& s, int k);     // 変更, 選ぶ...: に before it is 으로
bool IsObjectOfNi(const SentenceSlots& s, int k);     // 勝つ, 従う...: に before it is 을
bool IsTakePost(const SentenceSlots& s, int k);       // 就任, 就く...: に before it is 에
bool IsDirectedAct(const SentenceSlots& s, int k);    // 影響, 関与...: への before it is 에 대한
bool IsSufferedPassive(const SentenceSlots& s, int k);  // 脅迫, 誘拐...: される after it is 당하다
bool IsForecastNoun(const SentenceSlots& s, int k);   // 予想, 確認...: a clause with と before it is 것으로
bool IsSeemingVerb(const SentenceSlots& s, int k);    // 見える, 思える...: ように before it is 것처럼
bool IsHeadingVerb(const SentenceSlots& s, int k);    // 向かう, 移動...: へ before it is 으로  // 暴行, 逮捕...: をされる is 당하다
// The first predicate at or after k: 0 if there is none.
int NextPredicate(const SentenceSlots& s, int k);
// The last predicate of the sentence at or after k is in the past.
bool SentenceEndsInThePast(const SentenceSlots& s, int k);
// What begins at k quotes the clause before a と: a verb of saying or
// thinking, する (来ないとしている), or a noun of saying with its する
// (来ると発表した) or with a punctuation mark after it (a headline:
// 来ると発表。); a も or は may come first (ないとも述べた).
bool QuotedByWhatFollows(const SentenceSlots& s, int k);
bool IsConcreteNoun(const SentenceSlots& s, int k);

// A Japanese comma (、 or ，).
bool IsComma(std::string_view surface);

}  // namespace qvt::kgen
