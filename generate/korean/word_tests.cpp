// Tests of single morphemes that the rule passes share: their words, their
// parts of speech and the conjugation forms they stand in.
#include <algorithm>
#include <initializer_list>

#include "generate/korean/code_set.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

// A decimal code as the readers store it (no leading zero); -1 for an empty
// text or anything else, so a damaged code matches no type or form.
int CodeNumber(const FixedText<3>& code) {
  std::string_view t = code.view();
  if (t.empty() || (t.size() > 1 && t[0] == '0')) return -1;
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

bool Visible(const Slot& s) { return s.ruleState != kStateAbsorbed && s.ruleState != kStateFixed; }

struct Form {
  int type;
  int form;
};

Form FormOf(const Slot& s) { return {CodeNumber(s.conjType), CodeNumber(s.conjForm)}; }

bool IsVerbTypeNumber(int t) { return t >= 1 && t <= 17; }
bool IsAdjectiveTypeNumber(int t) { return t >= 18 && t <= 20; }

// A na-adjective form: type 21 has one form fewer than types 22 and 23.
bool NaAdjectiveForm(const Slot& s, int form21, int form22) {
  Form f = FormOf(s);
  return (f.type == 21 && f.form == form21) || ((f.type == 22 || f.type == 23) && f.form == form22);
}

}  // namespace

bool KoreanSentence::MorphemeIs(int k, std::string_view base) const {
  const Slot& s = At(k);
  return s.baseForm == base && Visible(s);
}

bool KoreanSentence::MorphemeIs(int k, std::initializer_list<std::string_view> bases) const {
  return std::any_of(bases.begin(), bases.end(), [&](std::string_view b) { return MorphemeIs(k, b); });
}

bool KoreanSentence::MorphemeReadingIs(int k, std::string_view surface) const {
  const Slot& s = At(k);
  return k > 0 && s.surface == surface && Visible(s);
}

bool KoreanSentence::MorphemeReadingIs(int k, std::initializer_list<std::string_view> surfaces) const {
  return std::any_of(surfaces.begin(), surfaces.end(), [&](std::string_view t) { return MorphemeReadingIs(k, t); });
}

bool KoreanSentence::MorphemeHasForm(int k, std::string_view group, std::string_view entry) const {
  const Slot& s = At(k);
  return s.posGroup == group && s.posEntry == entry;
}

bool KoreanSentence::IsVerbType(int k) const { return InCodeSet(kVerbTypes, At(k).conjType.view()); }

bool KoreanSentence::IsAdjectiveType(int k) const { return InCodeSet(kAdjectiveTypes, At(k).conjType.view()); }

bool KoreanSentence::HasConjugation(int k) const {
  char c = At(k).conjType.at(0);
  return c >= '1' && c <= '9';
}

bool KoreanSentence::SemanticCodeIs(int k, std::string_view text, std::size_t n) const {
  std::string_view codes = At(k).semanticCodes.view();
  auto matches = [&](std::string_view code) {
    return code.size() >= n && text.size() >= n && code.substr(0, n) == text.substr(0, n);
  };
  if (matches(codes.substr(0, std::min<std::size_t>(codes.size(), 5)))) return true;
  return codes.size() > 6 && codes[5] == '/' && matches(codes.substr(6));
}

bool KoreanSentence::IsQuotingVerb(int k) const {
  return SemanticCodeIs(k, "230", 3) || SemanticCodeIs(k, "231", 3) || SemanticCodeIs(k, "232", 3) ||
         SemanticCodeIs(k, "2352", 4);
}

bool KoreanSentence::IsPastForm(int k) const {
  auto [t, f] = FormOf(At(k));
  if (IsVerbTypeNumber(t)) return f == 8;
  if (IsAdjectiveTypeNumber(t)) return f == 7;
  switch (t) {
    case 21: return In(f, {8, 21, 29});
    case 22:
    case 23: return In(f, {9, 22, 30});
    case 25: return In(f, {8, 19, 27});
    case 27: return f == 6;
    case 31:
    case 32:
    case 33: return f == 5;
    default: return false;
  }
}

bool KoreanSentence::IsPlainPastForm(int k) const {
  auto [t, f] = FormOf(At(k));
  if (IsVerbTypeNumber(t)) return f == 8;
  if (IsAdjectiveTypeNumber(t)) return f == 7;
  switch (t) {
    case 21: return In(f, {8, 21});
    case 22:
    case 23: return In(f, {9, 22});
    case 25: return In(f, {8, 19});
    case 31: return f == 5;
    default: return false;
  }
}

bool KoreanSentence::IsTerminalForm(int k) const {
  auto [t, f] = FormOf(At(k));
  if (IsVerbTypeNumber(t) || IsAdjectiveTypeNumber(t) || In(t, {26, 27, 31, 32, 33})) return f == 2;
  switch (t) {
    case 21: return In(f, {2, 16, 26});
    case 22:
    case 23: return In(f, {2, 17, 27});
    case 25: return In(f, {2, 14, 24});
    case 28: return In(f, {2, 4});
    case 29: return In(f, {2, 4, 5});
    default: return false;
  }
}

bool KoreanSentence::IsVerbBaseForm(int k) const {
  auto [t, f] = FormOf(At(k));
  return (IsVerbTypeNumber(t) || t == 32 || t == 33) && f == 2;
}

bool KoreanSentence::IsVerbMizenForm(int k) const {
  auto [t, f] = FormOf(At(k));
  return IsVerbTypeNumber(t) && f == 3;
}

bool KoreanSentence::IsVerbRenyouForm(int k) const {
  auto [t, f] = FormOf(At(k));
  return IsVerbTypeNumber(t) && f == 7;
}

bool KoreanSentence::IsVerbPastForm(int k) const {
  auto [t, f] = FormOf(At(k));
  return IsVerbTypeNumber(t) && f == 8;
}

bool KoreanSentence::IsVerbTeForm(int k) const {
  auto [t, f] = FormOf(At(k));
  return IsVerbTypeNumber(t) && f == 11;
}

bool KoreanSentence::IsAdjectiveAdverbialForm(int k) const {
  auto [t, f] = FormOf(At(k));
  return IsAdjectiveTypeNumber(t) && f == 6;
}

bool KoreanSentence::IsAdjectiveBungoRenyouForm(int k) const {
  auto [t, f] = FormOf(At(k));
  return IsAdjectiveTypeNumber(t) && f == 18;
}

bool KoreanSentence::IsAdjectiveStem(int k) const {
  auto [t, f] = FormOf(At(k));
  return t >= 18 && t <= 23 && f == 1;
}

bool KoreanSentence::IsNaAdjectiveStem(int k) const {
  auto [t, f] = FormOf(At(k));
  return t >= 21 && t <= 23 && f == 1;
}

bool KoreanSentence::IsNaAdjectiveDeForm(int k) const { return NaAdjectiveForm(At(k), 11, 12); }
bool KoreanSentence::IsNaAdjectiveJaForm(int k) const { return NaAdjectiveForm(At(k), 13, 14); }
bool KoreanSentence::IsNaAdjectiveDattaForm(int k) const { return NaAdjectiveForm(At(k), 8, 9); }
bool KoreanSentence::IsNaAdjectiveDearuForm(int k) const { return NaAdjectiveForm(At(k), 16, 17); }
bool KoreanSentence::IsNaAdjectiveDeariForm(int k) const { return NaAdjectiveForm(At(k), 20, 21); }
bool KoreanSentence::IsNaAdjectiveDeatteForm(int k) const { return NaAdjectiveForm(At(k), 24, 25); }
bool KoreanSentence::IsNaAdjectiveDesuForm(int k) const { return NaAdjectiveForm(At(k), 26, 27); }
bool KoreanSentence::IsNaAdjectiveDeshitaForm(int k) const { return NaAdjectiveForm(At(k), 29, 30); }

bool KoreanSentence::IsCopulaDeOrJaForm(int k) const {
  auto [t, f] = FormOf(At(k));
  return t == 25 && (f == 11 || f == 13);
}

bool KoreanSentence::IsCopulaDeariForm(int k) const {
  auto [t, f] = FormOf(At(k));
  return t == 25 && f == 18;
}

bool KoreanSentence::IsCopulaDeatteForm(int k) const {
  auto [t, f] = FormOf(At(k));
  return t == 25 && f == 22;
}

bool KoreanSentence::EndsWithHada(int k) const {
  std::string_view korean = At(k).korean.view();
  return korean.size() > 3 && EndsWith(korean, "하다"_ec);
}

int KoreanSentence::PhraseStartingAt(int k) const {
  const int p = At(k).phrase;
  return (p > 0 && p < kSlotCount && At(p).firstMorpheme == k) ? p : 0;
}

int KoreanSentence::JoinPhraseAt(int k) {
  const int p = PhraseStartingAt(k);
  if (p != 0) RuleSlot(p).joinPrev = 1;
  return p;
}

int KoreanSentence::PredicateStart(int k) const {
  return (At(k).baseForm == "する"_ec && MorphemeHasForm(k - 1, "6", "2")) ? k - 1 : k;
}

int KoreanSentence::PreviousOpenMorpheme(int k) const {
  if (k <= 0) return 0;
  int p = k;
  for (int steps = 0; steps < k && At(p).ruleState == kStateAbsorbed; ++steps) --p;
  return p;
}

Slot& KoreanSentence::RuleSlot(int k) {
  if (k >= 1 && k < kSlotCount) return slots_[static_cast<std::size_t>(k)];
  scratchSlot_ = Slot{};
  return scratchSlot_;
}

}  // namespace qvt::kgen
