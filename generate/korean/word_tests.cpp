// The questions every rule pass asks about a morpheme: its form, its kind,
// its meaning, and where its phrase begins.
#include <cstdlib>
#include <span>

#include "generate/korean/code_set.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/semantic_classes.h"  // made from data/korean/semantic_classes.tsv
#include "generate/korean/text_helpers.h"
#include "generate/korean/word_tests.h"
#include "generate/korean/word_classes.h"  // made from data/korean/word_classes.tsv

namespace qvt::kgen {
namespace {

// Answers questions about one morpheme from the codes and texts in its slot, without changing the
// slot or storing a result, so an answer holds until a rule next changes the sentence. Form tests
// turn the conjugation type and form into numbers and read the form by its type. Meaning tests
// compare the semantic codes with prefix classes, and word tests go through MorphemeIs or
// MorphemeReadingIs. Those word tests answer false for a morpheme that is absorbed or fixed, while
// the form and meaning tests ignore the rule state. The functions at the end walk over
// neighbouring slots and use position 0 for "none".
int TypeOf(const Slot& s) { return FieldCodeNumber(s.conjType, 0); }
int FormOf(const Slot& s) { return FieldCodeNumber(s.conjForm, -1); }

bool In(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (x == v) return true;
  return false;
}

// A form number means nothing without its type: form 8 is the past of types 1 to 17 but the
// ni-form of types 22 and 23. So each form test below checks the type range first.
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
  // Codes are taken as five characters, so a second one starts at index 6: "12100/11700" is tested
  // as "12100", then as "11700". An empty field still runs the test once, on an empty code, so the
  // test itself has to reject that.
  std::string_view codes = s.semanticCodes.view();
  if (test(codes.substr(0, std::min<std::size_t>(5, codes.size())))) return true;
  // The size check comes first, because it keeps both the index 5 and the start of the second code
  // inside the text.
  return codes.size() > 6 && codes[5] == '/' && test(codes.substr(6, 5));
}

// The code begins with one of the class's prefixes.
bool CodeInClass(std::string_view code, std::span<const std::string_view> semanticClass) {
  // A short prefix takes in every code below it. An empty prefix in a class would match any slot,
  // even one without codes.
  for (std::string_view prefix : semanticClass)
    if (code.starts_with(prefix)) return true;
  return false;
}

// One of the slot's semantic codes is in the class.
bool InSemanticClass(const Slot& s, std::span<const std::string_view> semanticClass) {
  return AnySemanticCode(s, [&](std::string_view c) { return CodeInClass(c, semanticClass); });
}

}  // namespace

// Unlike MorphemeIs, this does not look at the rule state, so it still answers for a morpheme that
// has been absorbed or fixed.
bool MorphemeHasForm(const SentenceSlots& s, int k, std::string_view group, std::string_view entry) {
  return s.At(k).posGroup == group && s.At(k).posEntry == entry;
}

bool IsVerbType(const SentenceSlots& s, int k) { return IsVerbTypeCode(s.At(k).conjType.c_str()); }
bool IsAdjectiveType(const SentenceSlots& s, int k) { return IsAdjectiveTypeCode(s.At(k).conjType.c_str()); }
bool HasConjugation(const SentenceSlots& s, int k) {
  // The first character is enough to tell that there is a type at all. This is wider than verb or
  // adjective: the copula's type 25 passes too.
  char c = s.At(k).conjType.at(0);
  return c >= '1' && c <= '9';
}
bool IsNoun(const SentenceSlots& s, int k) { return s.At(k).posGroup == "6"; }

bool IsPastForm(const SentenceSlots& s, int k) {
  const Slot& w = s.At(k);
  int t = TypeOf(w), f = FormOf(w);
  if (IsVerbTypeNumber(t)) return f == 8;
  if (IsIAdjectiveTypeNumber(t)) return f == 7;
  switch (t) {
    // Type 21 has three pasts; 8 is its datta form and 29 its deshita form. Types 22 and 23 have
    // the same three, each one number higher.
    case 21: return In(f, {8, 21, 29});
    case 22: case 23: return In(f, {9, 22, 30});
    case 25: return In(f, {8, 19, 27});
    case 27: return f == 6;
    case 31: case 32: case 33: return f == 5;
    default: return false;
  }
}

// Narrower than IsPastForm: the highest past number of types 21, 22, 23 and 25 is left out, and
// types 27, 32 and 33 do not count. Type 21 with form 29 is therefore past but not plain past.
bool IsPlainPastForm(const SentenceSlots& s, int k) {
  const Slot& w = s.At(k);
  int t = TypeOf(w), f = FormOf(w);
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

bool IsTerminalForm(const SentenceSlots& s, int k) {
  const Slot& w = s.At(k);
  int t = TypeOf(w), f = FormOf(w);
  // These types share form 2 as their one terminal form. The types in the switch have further
  // ones, such as 16 (dearu) and 26 (desu) for type 21.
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

bool IsVerbBaseForm(const SentenceSlots& s, int k) {
  int t = TypeOf(s.At(k));
  // Types 32 and 33 count as verbs here, but not in the mizen, renyou, past and te tests that
  // follow, which keep to types 1 to 17.
  return (IsVerbTypeNumber(t) || t == 32 || t == 33) && FormOf(s.At(k)) == 2;
}
bool IsVerbMizenForm(const SentenceSlots& s, int k) { return IsVerbTypeNumber(TypeOf(s.At(k))) && FormOf(s.At(k)) == 3; }
bool IsVerbRenyouForm(const SentenceSlots& s, int k) { return IsVerbTypeNumber(TypeOf(s.At(k))) && FormOf(s.At(k)) == 7; }
bool IsVerbPastForm(const SentenceSlots& s, int k) { return IsVerbTypeNumber(TypeOf(s.At(k))) && FormOf(s.At(k)) == 8; }
bool IsVerbTeForm(const SentenceSlots& s, int k) { return IsVerbTypeNumber(TypeOf(s.At(k))) && FormOf(s.At(k)) == 11; }
bool IsConcessiveTeForm(const SentenceSlots& s, int k) {
  // The te-form is 11 for a verb and 10 for an adjective, so each number is accepted only together
  // with its own kind of type.
  return (IsVerbType(s, k) && s.At(k).conjForm == "11") || (IsAdjectiveType(s, k) && s.At(k).conjForm == "10");
}
bool IsAdjectiveAdverbialForm(const SentenceSlots& s, int k) {
  return IsIAdjectiveTypeNumber(TypeOf(s.At(k))) && FormOf(s.At(k)) == 6;
}
bool IsAdjectiveBungoRenyouForm(const SentenceSlots& s, int k) {
  return IsIAdjectiveTypeNumber(TypeOf(s.At(k))) && FormOf(s.At(k)) == 18;
}
bool IsAdjectiveStem(const SentenceSlots& s, int k) {
  int t = TypeOf(s.At(k));
  // Form 1 is the stem for i-adjectives and na-adjectives alike, so one range covers both.
  // IsNaAdjectiveStem is the same test from type 21 up.
  return t >= 18 && t <= 23 && FormOf(s.At(k)) == 1;
}
bool IsNaAdjectiveStem(const SentenceSlots& s, int k) {
  int t = TypeOf(s.At(k));
  return t >= 21 && t <= 23 && FormOf(s.At(k)) == 1;
}
// In this group of tests the first number is for type 21 and the second, one higher, for types 22
// and 23. The type must decide: form 8 is datta for type 21 but ni for type 22.
bool IsNaAdjectiveDeForm(const SentenceSlots& s, int k) { return NaAdjectiveForm(s.At(k), 11, 12); }
bool IsNaAdjectiveNiForm(const SentenceSlots& s, int k) { return NaAdjectiveForm(s.At(k), 7, 8); }
bool IsNaAdjectiveJaForm(const SentenceSlots& s, int k) { return NaAdjectiveForm(s.At(k), 13, 14); }
bool IsNaAdjectiveDattaForm(const SentenceSlots& s, int k) { return NaAdjectiveForm(s.At(k), 8, 9); }
bool IsNaAdjectiveDearuForm(const SentenceSlots& s, int k) { return NaAdjectiveForm(s.At(k), 16, 17); }
bool IsNaAdjectiveDeariForm(const SentenceSlots& s, int k) { return NaAdjectiveForm(s.At(k), 20, 21); }
bool IsNaAdjectiveDeatteForm(const SentenceSlots& s, int k) { return NaAdjectiveForm(s.At(k), 24, 25); }
bool IsNaAdjectiveDesuForm(const SentenceSlots& s, int k) { return NaAdjectiveForm(s.At(k), 26, 27); }
bool IsNaAdjectiveDeshitaForm(const SentenceSlots& s, int k) { return NaAdjectiveForm(s.At(k), 29, 30); }
bool IsCopulaDeOrJaForm(const SentenceSlots& s, int k) {
  // The copula has its own numbering. It agrees with type 21 on 11 and 13, but its deari form is
  // 18 where type 21 has 20, so numbers cannot be carried over from one to the other.
  return TypeOf(s.At(k)) == 25 && In(FormOf(s.At(k)), {11, 13});
}
bool IsCopulaDeariForm(const SentenceSlots& s, int k) { return TypeOf(s.At(k)) == 25 && FormOf(s.At(k)) == 18; }
bool IsCopulaDeatteForm(const SentenceSlots& s, int k) { return TypeOf(s.At(k)) == 25 && FormOf(s.At(k)) == 22; }
bool IsCopulaDeareForm(const SentenceSlots& s, int k) { return TypeOf(s.At(k)) == 25 && FormOf(s.At(k)) == 15; }

bool EndsWithHada(const SentenceSlots& s, int k) {
  std::string_view korean = s.At(k).korean.view();
  return korean.size() > 3 && EndsWith(korean, "하다"_ec);
}

int PhraseStartingAt(const SentenceSlots& s, int k) {
  // Phrases have slots in the same array as morphemes, so the result is a slot position. 0 stands
  // both for a morpheme without a phrase and for one inside a phrase but not at its start.
  int p = s.At(k).phrase;
  return (p > 0 && s.At(p).firstMorpheme == k) ? p : 0;
}

int PredicateStart(const SentenceSlots& s, int k) {
  // A する directly after a noun of entry 2 forms one predicate with it, so 勉強 + する starts at 勉強.
  // After a noun of another entry, such as 本, the predicate starts at する itself.
  return (s.At(k).baseForm == "する"_ec && MorphemeHasForm(s, k - 1, "6", "2")) ? k - 1 : k;
}

int PreviousOpenMorpheme(const SentenceSlots& s, int k) {
  int p = k;
  // Walks left over absorbed morphemes and stops at position 0. With 3, 4 and 5 absorbed, starting
  // at 5 gives 2; a k that is not absorbed is returned as it is. A fixed morpheme also ends the
  // walk.
  for (int steps = 0; steps < k && p > 0 && s.At(p).ruleState == kStateAbsorbed; ++steps) --p;
  return p > 0 && s.At(p).ruleState != kStateAbsorbed ? p : 0;
}

bool SemanticCodeIs(const SentenceSlots& s, int k, std::string_view text, std::size_t n) {
  return AnySemanticCode(s.At(k), [&](std::string_view code) {
    // Both texts must have at least n characters, so a code shorter than n cannot match on the
    // part it has. Either of the slot's two codes may match.
    return code.size() >= n && text.size() >= n && code.substr(0, n) == text.substr(0, n);
  });
}

bool IsPersonNoun(const SentenceSlots& s, int k) {
  // Either source is enough: a noun of entry 5 counts without any semantic code, and a fitting
  // code counts whatever the part of speech.
  return MorphemeHasForm(s, k, "6", "5") || InSemanticClass(s.At(k), semantic_class::kPersonNoun);
}

bool IsPlaceNoun(const SentenceSlots& s, int k) {
  return MorphemeHasForm(s, k, "6", "4") || InSemanticClass(s.At(k), semantic_class::kPlaceNoun);
}

bool IsPersonalPronoun(const SentenceSlots& s, int k) {
  // The Korean must equal one of these words exactly, so the answer changes as soon as a rule
  // rewrites the slot's Korean.
  return IsNoun(s, k) && OneOf(s.At(k).korean.view(), {"그"_ec, "그녀"_ec, "그들"_ec, "나"_ec, "저"_ec, "너"_ec,
                                                      "우리"_ec, "저희"_ec, "당신"_ec});
}

bool IsTimeNoun(const SentenceSlots& s, int k) { return InSemanticClass(s.At(k), semantic_class::kTimeNoun); }

bool IsQuotingVerb(const SentenceSlots& s, int k) { return InSemanticClass(s.At(k), semantic_class::kQuotingVerb); }

bool IsThingNoun(const SentenceSlots& s, int k) { return InSemanticClass(s.At(k), semantic_class::kThingNoun); }

bool IsCompanionVerb(const SentenceSlots& s, int k) {
  std::string_view codes = s.At(k).semanticCodes.view();
  // Only a first code beginning with 2 has to prove itself; with no code, or another first digit,
  // the answer is yes. "21600" alone fails the class, while "21600/21700" passes through its
  // second code.
  if (codes.empty() || codes[0] != '2') return true;
  return InSemanticClass(s.At(k), semantic_class::kCompanionVerb);
}

bool IsIntentionVerb(const SentenceSlots& s, int k) {
  // する passes by its base form alone, before its semantic codes are looked at.
  return s.At(k).baseForm == "する"_ec || InSemanticClass(s.At(k), semantic_class::kIntentionVerb);
}

bool IsConcreteNoun(const SentenceSlots& s, int k) {
  // With two codes, one in the class is enough to qualify, but one in the exceptions is enough to
  // refuse.
  return InSemanticClass(s.At(k), semantic_class::kConcreteNoun) &&
         !InSemanticClass(s.At(k), semantic_class::kConcreteNounException);
}

bool IsKnowingVerb(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kKnowingVerb); }

bool IsQuotingNoun(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kQuotingNoun); }

bool IsEventNoun(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kEventNoun); }
bool IsAskedThing(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kAskedThing); }
bool IsHeldEvent(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kHeldEvent); }
bool IsCarriedOut(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kCarriedOut); }
bool IsFeltNoun(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kFeltNoun); }
bool IsForgivenWrong(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kForgivenWrong); }
bool IsAwaitedEvent(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kAwaitedEvent); }
bool IsBecomingNoun(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kBecomingNoun); }
bool IsGrowingNoun(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kGrowingNoun); }
bool IsHarm(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kHarm); }
bool IsStateVerb(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kStateVerb); }
bool IsSufferedAct(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kSufferedAct); }
bool IsTimeSince(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kTimeSince); }
bool IsDirectionNoun(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kDirectionNoun); }
bool IsHeadingVerb(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kHeadingVerb); }
bool IsReceivedAct(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kReceivedAct); }
bool IsChangeInto(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kChangeInto); }
bool IsObjectOfNi(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kObjectOfNi); }
bool IsTakePost(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kTakePost); }
// This one compares the surface, where the neighbouring word classes compare the base form, so its
// class has to list words as they stand in the sentence.
bool IsDirectedAct(const SentenceSlots& s, int k) { return MorphemeReadingIs(s, k, word_class::kDirectedAct); }
bool IsSufferedPassive(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kSufferedPassive); }
bool IsForecastNoun(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kForecastNoun); }
bool IsSeemingVerb(const SentenceSlots& s, int k) { return MorphemeIs(s, k, word_class::kSeemingVerb); }

int NextPredicate(const SentenceSlots& s, int k) {
  // Morphemes end where the phrase slots begin, so firstPhrase() bounds the search. The morpheme
  // at k itself may be the answer.
  for (; k < s.firstPhrase(); ++k)
    if (HasConjugation(s, k)) return k;
  return 0;
}

bool SentenceEndsInThePast(const SentenceSlots& s, int k) {
  // The scan runs backwards and the first conjugated morpheme it meets decides. A past form
  // earlier in the sentence does not count when the last predicate is not past.
  for (int p = s.firstPhrase() - 1; p >= k; --p)
    if (HasConjugation(s, p)) return IsPastForm(s, p);
  return false;
}

bool QuotedByWhatFollows(const SentenceSlots& s, int k) {
  // One も or は is passed over, and only as a particle, whose group begins with 9.
  if (MorphemeReadingIs(s, k, {"も"_ec, "は"_ec}) && s.At(k).posGroup.starts_with("9")) ++k;
  // Who said it and how may stand between (と彼は述べた, と熱烈に証言した,
  // と改めて述べた).
  for (int between = 0; between < 3; ++between) {
    // A sayer is two morphemes, a noun and its は or が, so it moves k by two; the other skipped
    // words move it by one. In と彼は熱烈に証言した the first pass skips 彼は, the second 熱烈に, and the third
    // stops at 証言.
    const bool sayer = IsNoun(s, k) && MorphemeReadingIs(s, k + 1, {"は"_ec, "が"_ec}) &&
                       s.At(k + 1).posGroup.starts_with("9");
    if (sayer) k += 2;
    else if (s.At(k).posGroup.starts_with("8") || IsNaAdjectiveNiForm(s, k) || IsAdjectiveAdverbialForm(s, k) ||
             MorphemeReadingIs(s, k, "改めて"_ec))
      ++k;
    else break;
  }
  // A quoting verb settles the answer here, so the する tests below are not reached for it. Code
  // 23061, in either place, turns that answer into no.
  if (IsQuotingVerb(s, k)) return !SemanticCodeIs(s, k, "23061", 5);
  // とする after a clause claims it (来ないとしている: 오지 않는다고 하고
  // 있다); the する of the compound particle として prints nothing.
  if (MorphemeIs(s, k, "する"_ec) && s.At(k).korean != "||"_ec) return true;
  // or its passive, which the rules may have made of さ + れる (とされる).
  if (s.At(k).surface == "さ"_ec && s.At(k + 1).baseForm == "される"_ec) return true;
  // The する may already be part of a passive the rules made (予想される).
  return IsQuotingNoun(s, k) && (s.At(k + 1).baseForm == "する"_ec || s.At(k + 1).posGroup.starts_with("1"));
}

bool IsComma(std::string_view surface) { return surface == "、"_ec || surface == "，"_ec; }

}  // namespace qvt::kgen
