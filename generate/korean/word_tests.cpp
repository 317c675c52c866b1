// Questions the rule passes ask about a morpheme: what it reads, its part of
// speech and conjugation form, and what its semantic codes say it means.
#include <array>
#include <initializer_list>

#include "generate/korean/code_set.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {
namespace {

constexpr std::string_view kNaAdjectiveType21 = "|21|";
constexpr std::string_view kNaAdjectiveTypes22And23 = "|22|23|";

// The one or two semantic codes of a slot: five characters each, the second
// after a "/" in the sixth place.
std::array<std::string_view, 2> SemanticCodes(const Slot& s) {
  std::string_view field = s.semanticCodes.view();
  std::string_view first = field.substr(0, 5);
  std::string_view second = field.size() > 6 && field[5] == '/' ? field.substr(6, 5) : std::string_view();
  return {first, second};
}

bool AnyCodeStartsWith(const Slot& s, std::string_view prefix) {
  for (std::string_view code : SemanticCodes(s))
    if (!code.empty() && code.starts_with(prefix)) return true;
  return false;
}

// A code of "12" followed by a character in [low, high].
bool AnyCode12Then(const Slot& s, char low, char high) {
  for (std::string_view code : SemanticCodes(s))
    if (code.size() >= 3 && code.starts_with("12") && code[2] >= low && code[2] <= high) return true;
  return false;
}

bool FormIn(const Slot& s, std::initializer_list<std::string_view> forms) {
  for (std::string_view f : forms)
    if (s.conjForm == f) return true;
  return false;
}

// The na-adjective form tests: type 21 carries one form fewer than types 22
// and 23.
bool NaAdjectiveForm(const Slot& s, std::string_view form21, std::string_view form22) {
  if (InCodeSet(kNaAdjectiveType21, s.conjType.view())) return s.conjForm == form21;
  if (InCodeSet(kNaAdjectiveTypes22And23, s.conjType.view())) return s.conjForm == form22;
  return false;
}

bool Visible(const Slot& s) { return s.ruleState != kStateAbsorbed && s.ruleState != kStateFixed; }

}  // namespace

bool KoreanSentence::MorphemeIs(int k, std::string_view base) const {
  return At(k).baseForm == base && Visible(At(k));
}

bool KoreanSentence::MorphemeReadingIs(int k, std::string_view surface) const {
  return k > 0 && At(k).surface == surface && Visible(At(k));
}

bool KoreanSentence::MorphemeHasForm(int k, std::string_view group, std::string_view entry) const {
  return At(k).posGroup == group && At(k).posEntry == entry;
}

bool KoreanSentence::IsVerbType(int k) const { return InCodeSet(kVerbTypes, At(k).conjType.view()); }

bool KoreanSentence::IsAdjectiveType(int k) const { return InCodeSet(kAdjectiveTypes, At(k).conjType.view()); }

bool KoreanSentence::IsVerbBaseForm(int k) const {
  return (IsVerbType(k) || InCodeSet("|32|33|", At(k).conjType.view())) && At(k).conjForm == "2";
}

bool KoreanSentence::IsVerbRenyouForm(int k) const { return IsVerbType(k) && At(k).conjForm == "7"; }

bool KoreanSentence::IsVerbTeForm(int k) const { return IsVerbType(k) && At(k).conjForm == "11"; }

bool KoreanSentence::IsTerminalForm(int k) const {
  const Slot& s = At(k);
  std::string_view type = s.conjType.view();
  if (IsVerbType(k) || IsAdjectiveType(k) || InCodeSet("|26|27|31|32|33|", type)) return s.conjForm == "2";
  if (type == "21") return FormIn(s, {"2", "16", "26"});
  if (type == "22" || type == "23") return FormIn(s, {"2", "17", "27"});
  if (type == "25") return FormIn(s, {"2", "14", "24"});
  if (type == "28") return FormIn(s, {"2", "4"});
  if (type == "29") return FormIn(s, {"2", "4", "5"});
  return false;
}

bool KoreanSentence::IsNaAdjectiveStem(int k) const { return NaAdjectiveForm(At(k), "1", "1"); }
bool KoreanSentence::IsNaAdjectiveDattaForm(int k) const { return NaAdjectiveForm(At(k), "8", "9"); }
bool KoreanSentence::IsNaAdjectiveDearuForm(int k) const { return NaAdjectiveForm(At(k), "16", "17"); }
bool KoreanSentence::IsNaAdjectiveDesuForm(int k) const { return NaAdjectiveForm(At(k), "26", "27"); }
bool KoreanSentence::IsNaAdjectiveDeshitaForm(int k) const { return NaAdjectiveForm(At(k), "29", "30"); }

bool KoreanSentence::IsPastForm(int k) const {
  const Slot& s = At(k);
  std::string_view type = s.conjType.view();
  if (IsVerbType(k)) return s.conjForm == "8";
  if (IsAdjectiveType(k)) return s.conjForm == "7";
  if (type == "21") return FormIn(s, {"8", "21", "29"});
  if (type == "22" || type == "23") return FormIn(s, {"9", "22", "30"});
  if (type == "25") return FormIn(s, {"8", "19", "27"});
  if (type == "27") return s.conjForm == "6";
  if (type == "31" || type == "32" || type == "33") return s.conjForm == "5";
  return false;
}

bool KoreanSentence::SemanticCodeIs(int k, std::string_view text, std::size_t n) const {
  if (text.size() < n) return false;
  for (std::string_view code : SemanticCodes(At(k)))
    if (code.size() >= n && code.substr(0, n) == text.substr(0, n)) return true;
  return false;
}

bool KoreanSentence::IsPersonNoun(int k) const { return MorphemeHasForm(k, "6", "5") || AnyCode12Then(At(k), '0', '4'); }

bool KoreanSentence::IsPlaceNoun(int k) const {
  return MorphemeHasForm(k, "6", "4") || AnyCode12Then(At(k), '5', '\x7F') || AnyCodeStartsWith(At(k), "117");
}

bool KoreanSentence::IsTimeNoun(int k) const { return AnyCodeStartsWith(At(k), "116"); }

bool KoreanSentence::IsQuotingVerb(int k) const {
  for (std::string_view code : SemanticCodes(At(k)))
    if (code.size() >= 3 && code.starts_with("23") && code[2] >= '0' && code[2] <= '2') return true;
  return AnyCodeStartsWith(At(k), "2352");
}

bool KoreanSentence::IsSemanticClass14(int k) const { return AnyCodeStartsWith(At(k), "14"); }

bool KoreanSentence::IsCompanionVerb(int k) const {
  static constexpr std::string_view kCompanionCodes[] = {"21110", "21120", "21130", "21300", "21521", "21525",
                                                         "21554", "21556", "21562", "21700", "23061", "235"};
  const auto codes = SemanticCodes(At(k));
  if (codes[0].empty() || !codes[0].starts_with("2")) return true;
  for (std::string_view code : codes)
    for (std::string_view c : kCompanionCodes)
      if (!code.empty() && code.starts_with(c)) return true;
  return false;
}

bool KoreanSentence::IsIntentionVerb(int k) const {
  return At(k).baseForm == "する"_ec || AnyCodeStartsWith(At(k), "23060");
}

bool KoreanSentence::IsNoun(int k) const { return At(k).posGroup == "6"; }

bool KoreanSentence::HasConjugation(int k) const {
  char c = At(k).conjType.at(0);
  return c >= '1' && c <= '9';
}

int KoreanSentence::PhraseStartingAt(int k) const {
  if (k <= 0) return 0;
  int p = At(k).phrase;
  return (p > 0 && At(p).firstMorpheme == k) ? p : 0;
}

int KoreanSentence::PreviousOpenMorpheme(int k) const {
  int p = k;
  for (int steps = 0; p > 0 && steps < k && At(p).ruleState == kStateAbsorbed; ++steps) --p;
  return p > 0 && At(p).ruleState != kStateAbsorbed ? p : 0;
}

}  // namespace qvt::kgen
