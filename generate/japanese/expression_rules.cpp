// The expression pass: particles chosen by what surrounds them, commas,
// middle dots, の and こと put between words, and a handful of words whose
// translation depends on their neighbours.
#include "generate/common/engine_literal.h"
#include "generate/common/rule_table.h"
#include "generate/japanese/japanese_sentence.h"
#include "generate/japanese/sentence_view.h"
#include "generate/japanese/word_classes.h"
#include "generate/japanese/word_text.h"

namespace qvt::jgen {

using gen::operator""_ec;

namespace {

using ExpressionRule = gen::RuleStep<JapaneseSentence>;

// Appends to the word's prefix only when the whole text fits.
void AppendPrefix(JapaneseSentence& s, int a, std::string_view text) {
  if (s.inside(a)) s.word(a).prefix.append_whole(text);
}

bool IsNoun(const JapaneseSentence& s, int a) { return IsClass(s, a, 5) || IsClass(s, a, 15); }

// 하고 after a verbal noun is して; after an adjectival noun で, as 인 is な.
void AfterVerbalNoun(JapaneseSentence& s, int a) {
  if (IsNoun(s, a) && s.word(a).subClass == 2 && IsWord(s, a + 1, "HaKo")) s.word(a + 1).japanese.assign("して"_ec);
}

void AfterAdjectivalNoun(JapaneseSentence& s, int a) {
  if (!IsNoun(s, a) || s.word(a).subClass != 3) return;
  if (IsWord(s, a + 1, "Fin")) s.word(a + 1).japanese.assign("な"_ec);
  if (IsWord(s, a + 1, "HaKo")) s.word(a + 1).japanese.assign("で"_ec);
}

void ParticleRules(JapaneseSentence& s, int a);

// 어디 straight before a verb drops the particle Korean leaves out, which
// Japanese must say (어디 있어요? どこにありますか): emptying it would lose どこ.
// Before 보다 it is mostly the interjection (어디 보자, "let me see"), which
// Japanese leaves unsaid.
void ParticlesOrWhere(JapaneseSentence& s, int a) {
  if (IsClass(s, a, 10)) {
    ParticleRules(s, a);
    return;
  }
  if (!IsWord(s, a, "FrDi") || !IsBlank(s, a + 1) || !IsClass(s, a + 2, 2)) return;
  if (IsWord(s, a + 2, "Vo") || IsWord(s, a + 2, "Voa")) {
    s.word(a).japanese.clear();
  } else {
    s.word(a).japanese.append_whole("に"_ec);
  }
}

// A surname in kana and a given name: 山田・花子.
void MiddleDot(JapaneseSentence& s, int a) {
  if (!s.word(a).Is(5, 6)) return;
  const int b = NextAfterBlank(s, a);
  if (b != 0 && s.word(b).Is(5, 7) && static_cast<unsigned char>(s.word(a).japanese.at(0)) <= 0x87)
    AppendPrefix(s, a + 1, "・"_ec);
}

// Names in a row are separated by commas.
void NameComma(JapaneseSentence& s, int a) {
  const JapaneseWord& w = s.word(a);
  if (!(w.Is(5, 6) || w.Is(5, 7) || w.Is(5, 8))) return;
  const int b = AfterOneBlank(s, a);
  if (b == 0 || s.word(b).wordClass != 5) return;
  const int sub = s.word(b).subClass;
  if ((sub == 6 || sub == 7 || sub == 8) && !(w.subClass == 6 && sub == 7)) AppendPrefix(s, b, ","_ec);
}

// 셈: intention after a verb in l, else reason.
void IntentionOrReason(JapaneseSentence& s, int a) {
  if (!IsWord(s, a, "Srim") || a < 3 || !IsBlank(s, a - 1)) return;
  const JapaneseWord& p = s.word(a - 2);
  if (p.wordClass != 6 && p.wordClass != 7) return;
  s.word(a).japanese.assign(EndsWith(p.korean.view(), "l") ? "つもり"_ec : "わけ"_ec);
}

// 같 after a noun: のようだ.
void LikeANoun(JapaneseSentence& s, int a) {
  if (!IsWord(s, a, "Kat") || s.word(a).form.at(0) != 'e') return;
  if (const int p = PreviousBeforeBlank(s, a); p != 0 && IsPlainNoun(s, p)) {
    s.word(a).japanese.assign("のようだ"_ec);
    s.word(a).form.set_at(1, ' ');
  }
}

// Form A: a noun before the word takes の.
void NoAfterNoun(JapaneseSentence& s, int a) {
  if (s.word(a).form.at(0) != 'A') return;
  const int p = PreviousBeforeBlank(s, a);
  if (p == 0 || !IsPlainNoun(s, p) || s.word(p).subClass == 3) return;
  const std::string_view j = s.word(p).japanese.view();
  if (j.size() >= 2 && !EndsWith(j, "の"_ec)) AppendPrefix(s, a, "の"_ec);
}

// Form B: the word takes の before a noun.
void NoBeforeNoun(JapaneseSentence& s, int a) {
  if (s.word(a).form.at(0) != 'B') return;
  const int n = NextAfterBlank(s, a);
  if (n == 0 || s.word(n).wordClass != 5 || !s.word(n).prefix.empty() || s.word(n).japanese.starts_with("の"_ec))
    return;
  s.word(a).japanese.append_whole("の"_ec);
}

void NounComma(JapaneseSentence& s, int a) {
  if (!s.word(a).Is(5, 5)) return;
  if (const int b = AfterOneBlank(s, a); b != 0 && s.word(b).Is(5, 5)) AppendPrefix(s, b, ","_ec);
}

void CommaAfterPredicate(JapaneseSentence& s, int a) {
  const JapaneseWord& w = s.word(a);
  if (!IsPredicateClass(w.wordClass) && w.marker.at(0) != 'P') return;
  const int b = AfterOneBlank(s, a);
  if (b == 0) return;
  const int c = s.word(b).wordClass;
  if (c == 5 || c == 8 || (c >= 11 && c <= 14)) AppendPrefix(s, b, ","_ec);
}

// After a negative, the nominalised ending takes こと and the form code 4.
void KotoAfterNegative(JapaneseSentence& s, int a) {
  JapaneseWord& w = s.word(a);
  std::size_t position = 0;
  if (w.form.at(0) == 'g' && w.form.at(1) == '0')
    position = 1;
  else if (w.form.at(0) == 'u' && w.form.at(2) == '0')
    position = 2;
  else
    return;
  if (!s.inside(a - 1)) return;
  const std::string_view p = s.word(a - 1).japanese.view();
  if (p.size() <= 3 || !EndsWith(p, "ない"_ec)) return;
  w.form.set_at(position, '4');
  AppendPrefix(s, a, "こと"_ec);
}

// 이 after a bracket or a quote is the subject particle.
void SubjectAfterSymbol(JapaneseSentence& s, int a) {
  if (!IsWord(s, a, "Fi") || s.word(a).wordClass != 12) return;
  const int p = PreviousBeforeBlank(s, a);
  if (p == 0) return;
  const JapaneseWord& q = s.word(p);
  if (q.Is(1, 4) || q.korean == "′"_ec || q.korean == "″"_ec) s.word(a).japanese.assign("が"_ec);
}

// The Korean full stop inside numbers and abbreviations is a point.
void Point(JapaneseSentence& s, int a) {
  JapaneseWord& w = s.word(a);
  if (!IsWord(s, a, "．"_ec) || w.japanese != "。"_ec || !s.inside(a - 1)) return;
  const JapaneseWord& p = s.word(a - 1);
  if (p.japanese == ".") {
    w.japanese.assign(".");
    return;
  }
  const bool closing = !s.inside(a + 1) || IsBlank(s, a + 1);
  const bool afterWord = p.wordClass == 5 || p.wordClass == 15 || p.wordClass == 1 || p.wordClass == 16;
  if (closing && !afterWord) return;
  const bool beforeSymbol = IsClass(s, a + 1, 1, 3) || IsClass(s, a + 1, 1, 4);
  if (!beforeSymbol || p.Is(5, 10)) w.japanese.assign(".");
}

// 두 before a counted noun.
void Two(JapaneseSentence& s, int a) {
  if (!IsWord(s, a, "Du") || s.word(a).japanese != "二"_ec) return;
  const int b = AfterOneBlank(s, a);
  if (b == 0 || s.word(b).wordClass != 5 || s.word(b).subClass == 10 || s.word(b).subClass == 13) return;
  s.word(a).japanese.assign(s.word(b).marker.at(0) == 'M' ? "二人の"_ec : "二つの"_ec);
}

// Particles that take the case their governing word asks for.
void GovernedParticle(JapaneseSentence& s, int a) {
  JapaneseWord& w = s.word(a);
  const std::string_view key = w.expressionKey.view();
  if (key != "48922" && key != "132444" && key != "48923") return;
  if (w.form.at(0) != 'Z' && (w.state == kWordAbsorbed || w.state == kWordFixed)) return;
  int g = NextAfterBlank(s, a);
  if (g != 0 && s.word(g).wordClass == 8) g = NextAfterBlank(s, g);
  if (g == 0) return;
  switch (s.word(g).marker.at(1)) {
    case 'N': w.japanese.assign("に"_ec); break;
    case 'T': w.japanese.assign("と"_ec); break;
    case 'S': w.japanese.assign("として"_ec); break;
    case 'K': w.japanese.assign("から"_ec); break;
    default: break;
  }
}

constexpr ExpressionRule kExpressionRules[] = {
    {AfterVerbalNoun, "before the particle rules: 하고 is read from the noun before it"},
    {AfterAdjectivalNoun, ""},
    {ParticlesOrWhere, "particles of class 10 take their rules here, every other word the 어디 rule"},
    {MiddleDot, "the dot before the name comma, which reads the same names"},
    {NameComma, ""},
    {IntentionOrReason, ""},
    {LikeANoun, ""},
    {NoAfterNoun, "の before the commas, which reads prefixes left empty"},
    {NoBeforeNoun, "reads the next word's prefix before the commas fill it"},
    {NounComma, ""},
    {CommaAfterPredicate, ""},
    {KotoAfterNegative, ""},
    {SubjectAfterSymbol, ""},
    {Point, ""},
    {Two, ""},
    {GovernedParticle, "last: the governing word's marker decides over any choice above"},
};

bool IsParticle(const JapaneseSentence& s, int a, std::string_view one, std::string_view other) {
  return IsWord(s, a, one) || IsWord(s, a, other);
}

// Particles after an adjectival noun, and や/か after a counted noun.
void ParticleRules(JapaneseSentence& s, int a) {
  JapaneseWord& w = s.word(a);
  const bool afterAdjectivalNoun = IsNoun(s, a - 1) && s.word(a - 1).subClass == 3;
  if (afterAdjectivalNoun && IsParticle(s, a, "Lo", "FeLo")) {
    w.japanese.assign("に"_ec);
    w.state = kWordFixed;
  } else if (afterAdjectivalNoun && IsParticle(s, a, "LoNen", "FeLoNen")) {
    w.japanese.assign("には"_ec);
  } else if (afterAdjectivalNoun && IsParticle(s, a, "FeLoDo", "LoDo")) {
    w.japanese.assign("にも"_ec);
  } else if (IsClass(s, a - 1, 15, 5) && IsParticle(s, a, "FiNa", "Na")) {
    const int n = NextAfterBlank(s, a);
    const bool counted = n != 0 && (s.word(n).Is(5, 10) || s.word(n).Is(5, 13));
    w.japanese.assign(counted ? "か"_ec : "も"_ec);
  }
}

}  // namespace

void JapaneseSentence::ApplyExpressionRules() {
  gen::ApplyAtEachPosition(*this, std::span<const ExpressionRule>(kExpressionRules), 1, count_);
}

}  // namespace qvt::jgen
