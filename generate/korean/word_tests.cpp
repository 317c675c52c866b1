// The questions every rule pass asks about a morpheme: its form, its kind,
// its meaning, and where its phrase begins.
#include <cstdlib>
#include <span>

#include "generate/korean/code_set.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/semantic_classes.h"  // made from data/korean/semantic_classes.tsv
#include "generate/korean/text_helpers.h"
#include "generate/korean/word_classes.h"  // made from data/korean/word_classes.tsv

namespace qvt::kgen {
namespace {

int TypeOf(const Slot& s) { return s.conjType.empty() ? 0 : std::atoi(s.conjType.c_str()); }
int FormOf(const Slot& s) { return s.conjForm.empty() ? -1 : std::atoi(s.conjForm.c_str()); }

bool In(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (x == v) return true;
  return false;
}

bool IsVerbTypeNumber(int t) { return t >= 1 && t <= 17; }
bool IsIAdjectiveTypeNumber(int t) { return t >= 18 && t <= 20; }

// A na-adjective form: the first form for type 21, the second for types 22
// and 23, which carry one more form before the others.
bool NaAdjectiveForm(const Slot& s, int form21, int form2223) {
  int t = TypeOf(s);
  return (t == 21 && FormOf(s) == form21) || ((t == 22 || t == 23) && FormOf(s) == form2223);
}

// The semantic codes of a slot: one code, or two joined by "/".
template <typename Test>
bool AnySemanticCode(const Slot& s, Test test) {
  std::string_view codes = s.semanticCodes.view();
  if (test(codes.substr(0, std::min<std::size_t>(5, codes.size())))) return true;
  return codes.size() > 6 && codes[5] == '/' && test(codes.substr(6, 5));
}

// The code begins with one of the class's prefixes.
bool CodeInClass(std::string_view code, std::span<const std::string_view> semanticClass) {
  for (std::string_view prefix : semanticClass)
    if (code.starts_with(prefix)) return true;
  return false;
}

// One of the slot's semantic codes is in the class.
bool InSemanticClass(const Slot& s, std::span<const std::string_view> semanticClass) {
  return AnySemanticCode(s, [&](std::string_view c) { return CodeInClass(c, semanticClass); });
}

}  // namespace

bool KoreanSentence::MorphemeIs(int k, std::string_view base) const {
  const Slot& s = At(k);
  return k > 0 && k < kSlotCount && s.baseForm == base && s.ruleState != kStateAbsorbed && s.ruleState != kStateFixed;
}

bool KoreanSentence::MorphemeReadingIs(int k, std::string_view surface) const {
  const Slot& s = At(k);
  return k > 0 && k < kSlotCount && s.surface == surface && s.ruleState != kStateAbsorbed && s.ruleState != kStateFixed;
}

bool KoreanSentence::MorphemeIs(int k, std::span<const std::string_view> bases) const {
  for (std::string_view b : bases)
    if (MorphemeIs(k, b)) return true;
  return false;
}

bool KoreanSentence::MorphemeIs(int k, std::initializer_list<std::string_view> bases) const {
  return MorphemeIs(k, std::span<const std::string_view>(bases.begin(), bases.size()));
}

bool KoreanSentence::MorphemeReadingIs(int k, std::initializer_list<std::string_view> surfaces) const {
  for (std::string_view t : surfaces)
    if (MorphemeReadingIs(k, t)) return true;
  return false;
}

bool KoreanSentence::MorphemeHasForm(int k, std::string_view group, std::string_view entry) const {
  return At(k).posGroup == group && At(k).posEntry == entry;
}

bool KoreanSentence::IsVerbType(int k) const { return InCodeSet(kVerbTypes, At(k).conjType.view()); }
bool KoreanSentence::IsAdjectiveType(int k) const { return InCodeSet(kAdjectiveTypes, At(k).conjType.view()); }
bool KoreanSentence::HasConjugation(int k) const {
  char c = At(k).conjType.at(0);
  return c >= '1' && c <= '9';
}
bool KoreanSentence::IsNoun(int k) const { return At(k).posGroup == "6"; }

bool KoreanSentence::IsPastForm(int k) const {
  const Slot& s = At(k);
  int t = TypeOf(s), f = FormOf(s);
  if (IsVerbTypeNumber(t)) return f == 8;
  if (IsIAdjectiveTypeNumber(t)) return f == 7;
  switch (t) {
    case 21: return In(f, {8, 21, 29});
    case 22: case 23: return In(f, {9, 22, 30});
    case 25: return In(f, {8, 19, 27});
    case 27: return f == 6;
    case 31: case 32: case 33: return f == 5;
    default: return false;
  }
}

bool KoreanSentence::IsPlainPastForm(int k) const {
  const Slot& s = At(k);
  int t = TypeOf(s), f = FormOf(s);
  if (IsVerbTypeNumber(t)) return f == 8;
  if (IsIAdjectiveTypeNumber(t)) return f == 7;
  switch (t) {
    case 21: return In(f, {8, 21});
    case 22: case 23: return In(f, {9, 22});
    case 25: return In(f, {8, 19});
    case 31: return f == 5;
    default: return false;
  }
}

bool KoreanSentence::IsTerminalForm(int k) const {
  const Slot& s = At(k);
  int t = TypeOf(s), f = FormOf(s);
  if (IsVerbTypeNumber(t) || IsIAdjectiveTypeNumber(t) || In(t, {26, 27, 31, 32, 33})) return f == 2;
  switch (t) {
    case 21: return In(f, {2, 16, 26});
    case 22: case 23: return In(f, {2, 17, 27});
    case 25: return In(f, {2, 14, 24});
    case 28: return In(f, {2, 4});
    case 29: return In(f, {2, 4, 5});
    default: return false;
  }
}

bool KoreanSentence::IsVerbBaseForm(int k) const {
  int t = TypeOf(At(k));
  return (IsVerbTypeNumber(t) || t == 32 || t == 33) && FormOf(At(k)) == 2;
}
bool KoreanSentence::IsVerbMizenForm(int k) const { return IsVerbTypeNumber(TypeOf(At(k))) && FormOf(At(k)) == 3; }
bool KoreanSentence::IsVerbRenyouForm(int k) const { return IsVerbTypeNumber(TypeOf(At(k))) && FormOf(At(k)) == 7; }
bool KoreanSentence::IsVerbPastForm(int k) const { return IsVerbTypeNumber(TypeOf(At(k))) && FormOf(At(k)) == 8; }
bool KoreanSentence::IsVerbTeForm(int k) const { return IsVerbTypeNumber(TypeOf(At(k))) && FormOf(At(k)) == 11; }
bool KoreanSentence::IsAdjectiveAdverbialForm(int k) const {
  return IsIAdjectiveTypeNumber(TypeOf(At(k))) && FormOf(At(k)) == 6;
}
bool KoreanSentence::IsAdjectiveBungoRenyouForm(int k) const {
  return IsIAdjectiveTypeNumber(TypeOf(At(k))) && FormOf(At(k)) == 18;
}
bool KoreanSentence::IsAdjectiveStem(int k) const {
  int t = TypeOf(At(k));
  return t >= 18 && t <= 23 && FormOf(At(k)) == 1;
}
bool KoreanSentence::IsNaAdjectiveStem(int k) const {
  int t = TypeOf(At(k));
  return t >= 21 && t <= 23 && FormOf(At(k)) == 1;
}
bool KoreanSentence::IsNaAdjectiveDeForm(int k) const { return NaAdjectiveForm(At(k), 11, 12); }
bool KoreanSentence::IsNaAdjectiveNiForm(int k) const { return NaAdjectiveForm(At(k), 7, 8); }
bool KoreanSentence::IsNaAdjectiveJaForm(int k) const { return NaAdjectiveForm(At(k), 13, 14); }
bool KoreanSentence::IsNaAdjectiveDattaForm(int k) const { return NaAdjectiveForm(At(k), 8, 9); }
bool KoreanSentence::IsNaAdjectiveDearuForm(int k) const { return NaAdjectiveForm(At(k), 16, 17); }
bool KoreanSentence::IsNaAdjectiveDeariForm(int k) const { return NaAdjectiveForm(At(k), 20, 21); }
bool KoreanSentence::IsNaAdjectiveDeatteForm(int k) const { return NaAdjectiveForm(At(k), 24, 25); }
bool KoreanSentence::IsNaAdjectiveDesuForm(int k) const { return NaAdjectiveForm(At(k), 26, 27); }
bool KoreanSentence::IsNaAdjectiveDeshitaForm(int k) const { return NaAdjectiveForm(At(k), 29, 30); }
bool KoreanSentence::IsCopulaDeOrJaForm(int k) const {
  return TypeOf(At(k)) == 25 && In(FormOf(At(k)), {11, 13});
}
bool KoreanSentence::IsCopulaDeariForm(int k) const { return TypeOf(At(k)) == 25 && FormOf(At(k)) == 18; }
bool KoreanSentence::IsCopulaDeatteForm(int k) const { return TypeOf(At(k)) == 25 && FormOf(At(k)) == 22; }

bool KoreanSentence::EndsWithHada(int k) const {
  std::string_view korean = At(k).korean.view();
  return korean.size() > 3 && EndsWith(korean, "하다"_ec);
}

int KoreanSentence::PhraseStartingAt(int k) const {
  int p = At(k).phrase;
  return (p > 0 && At(p).firstMorpheme == k) ? p : 0;
}

int KoreanSentence::JoinPhraseAt(int k) {
  int p = PhraseStartingAt(k);
  if (Slot* s = p != 0 ? Writable(p) : nullptr) s->joinPrev = 1;
  return p;
}

int KoreanSentence::PredicateStart(int k) const {
  return (At(k).baseForm == "する"_ec && MorphemeHasForm(k - 1, "6", "2")) ? k - 1 : k;
}

int KoreanSentence::PreviousOpenMorpheme(int k) const {
  int p = k;
  for (int steps = 0; steps < k && p > 0 && At(p).ruleState == kStateAbsorbed; ++steps) --p;
  return p > 0 && At(p).ruleState != kStateAbsorbed ? p : 0;
}

bool KoreanSentence::SemanticCodeIs(int k, std::string_view text, std::size_t n) const {
  return AnySemanticCode(At(k), [&](std::string_view code) {
    return code.size() >= n && text.size() >= n && code.substr(0, n) == text.substr(0, n);
  });
}

bool KoreanSentence::IsPersonNoun(int k) const {
  return MorphemeHasForm(k, "6", "5") || InSemanticClass(At(k), semantic_class::kPersonNoun);
}

bool KoreanSentence::IsPlaceNoun(int k) const {
  return MorphemeHasForm(k, "6", "4") || InSemanticClass(At(k), semantic_class::kPlaceNoun);
}

bool KoreanSentence::IsTimeNoun(int k) const { return InSemanticClass(At(k), semantic_class::kTimeNoun); }

bool KoreanSentence::IsQuotingVerb(int k) const { return InSemanticClass(At(k), semantic_class::kQuotingVerb); }

bool KoreanSentence::IsThingNoun(int k) const { return InSemanticClass(At(k), semantic_class::kThingNoun); }

bool KoreanSentence::IsCompanionVerb(int k) const {
  std::string_view codes = At(k).semanticCodes.view();
  if (codes.empty() || codes[0] != '2') return true;
  return InSemanticClass(At(k), semantic_class::kCompanionVerb);
}

bool KoreanSentence::IsIntentionVerb(int k) const {
  return At(k).baseForm == "する"_ec || InSemanticClass(At(k), semantic_class::kIntentionVerb);
}

bool KoreanSentence::IsConcreteNoun(int k) const {
  return InSemanticClass(At(k), semantic_class::kConcreteNoun) &&
         !InSemanticClass(At(k), semantic_class::kConcreteNounException);
}

bool KoreanSentence::IsKnowingVerb(int k) const { return MorphemeIs(k, word_class::kKnowingVerb); }

}  // namespace qvt::kgen
