// The conjugation pass: every predicate takes the inflection its ending
// asks for, and an ending that inflects in turn goes on as a predicate.
#include "generate/common/engine_literal.h"
#include "generate/common/rule_table.h"
#include "generate/japanese/conjugation.h"
#include "generate/japanese/japanese_sentence.h"
#include "generate/japanese/word_classes.h"
#include "generate/japanese/word_text.h"

namespace qvt::jgen {

using gen::operator""_ec;

namespace {

// "||" in an ending: the word is carried by the predicate before it.
constexpr std::string_view kAbsorbed = "||";

std::string_view FormBytes(const JapaneseWord& w) { return {w.form.bytes().data(), w.form.bytes().size() - 1}; }

// Where the ending's letter group stands: position 0, else 3; -1 when
// neither holds one of `letters`.
int LetterGroupAt(const JapaneseWord& w, std::string_view letters) {
  if (letters.find(w.form.byte(0)) != std::string_view::npos && w.form.byte(0) != '\0') return 0;
  if (letters.find(w.form.byte(3)) != std::string_view::npos && w.form.byte(3) != '\0') return 3;
  return -1;
}

void SkipBlank(const JapaneseSentence& s, int& i) {
  if (s.inside(i) && s.word(i).Is(1, 6)) ++i;
}

// An ending marked u still holds both alternatives: the verb's before "#",
// the adjective's after it, each with its own code letter.
void PrepareEnding(JapaneseWord& f, int at, bool afterVerb, std::string& text) {
  const std::size_t hash = text.find('#');
  if (afterVerb) {
    if (hash != std::string::npos) text.resize(hash);
    f.form.set_byte(static_cast<std::size_t>(at), '9');
  } else {
    if (hash != std::string::npos) text.erase(0, hash + 1);
    f.form.set_byte(static_cast<std::size_t>(at), 'g');
    f.form.set_byte(static_cast<std::size_t>(at + 1), f.form.byte(static_cast<std::size_t>(at + 2)));
  }
  f.form.set_byte(static_cast<std::size_t>(at + 2), '\0');
}

// Inflects predicate b and its ending; the ending, when it inflects in
// turn, is returned as the next predicate (0 when there is none).
int ConjugateOne(JapaneseSentence& s, int b) {
  JapaneseWord& pw = s.word(b);
  auto p = CutPredicate(pw.japanese.view(), FormBytes(pw));
  if (!p) return 0;

  int f = b + 1;
  SkipBlank(s, f);
  bool past = false;
  while (s.inside(f) && s.word(f).japanese.starts_with(kAbsorbed)) {
    const char third = s.word(f).japanese.at(2);
    if (third == '#' && p->kind != '8') break;
    if (third == 'P') past = true;
    s.word(f).japanese.clear();
    ++f;
    SkipBlank(s, f);
  }

  Ending e;
  int group = -1;
  JapaneseWord* fw = s.inside(f) ? &s.word(f) : nullptr;
  if (fw != nullptr) {
    e.text = fw->japanese.view();
    if (int u = LetterGroupAt(*fw, "u"); u >= 0) PrepareEnding(*fw, u, p->kind == '8', e.text);
    group = LetterGroupAt(*fw, "9g");
    if (group >= 0) {
      const bool verbEnding = fw->form.byte(static_cast<std::size_t>(group)) == '9';
      e.code = fw->form.byte(static_cast<std::size_t>(group + 1));
      const int mode = s.negationMode;
      ChooseNegationAlternative(e, verbEnding, mode);
      s.negationMode = 0;
      // A negated ending that is a verb of its own now ends in ない and
      // inflects as an adjective.
      if (mode != 0 && fw->form.byte(0) == '8' && EndsWith(e.text, "ない"_ec)) {
        fw->form.set_byte(0, 'd');
        fw->form.set_byte(1, ' ');
      }
    }
  }

  if (past && group >= 0) ApplyPast(*p, e);
  auto inflection = Inflect(*p, e, s.negationMode);
  if (!inflection) return 0;
  if (e.code == kNoCode) s.negationMode = 0;
  std::string joined = p->stem + *inflection;
  if (group >= 0) RepairSeam(*p, joined, e);

  // A text that would not fit its field leaves both words as they were.
  if (joined.size() > engine::kMaxJapaneseField_KJ || e.text.size() > engine::kMaxJapaneseField_KJ) return 0;
  pw.japanese.assign(joined);
  if (fw == nullptr) return 0;
  fw->japanese.assign(e.text);
  if (group >= 0) fw->form.set_byte(static_cast<std::size_t>(group + 1), e.code);
  return fw->wordClass == 4 || fw->wordClass > 24 ? f : 0;
}

void ConjugateWords(JapaneseSentence& s, int b) {
  while (b != 0) b = ConjugateOne(s, b);
}

using ConjugationRule = gen::RuleStep<JapaneseSentence>;

void SetNegationMode(JapaneseSentence& s, int a) {
  const JapaneseWord& w = s.word(a);
  if (!w.Is(14, 3)) return;
  if (w.form.at(0) == 'X') s.negationMode = 1;
  if (w.form.at(0) == 'Y') s.negationMode = 2;
}

void ConjugatePredicate(JapaneseSentence& s, int a) {
  const JapaneseWord& w = s.word(a);
  if (IsPredicateClass(w.wordClass) || (w.wordClass == 9 && w.form.at(0) == 'e')) ConjugateWords(s, a);
}

constexpr ConjugationRule kConjugationRules[] = {
    {SetNegationMode, "first: the negation word governs the predicate after it"},
    {ConjugatePredicate, "predicates, and the copula among the particles, with their endings"},
};

}  // namespace

void JapaneseSentence::Conjugate() {
  gen::ApplyAtEachPosition(*this, std::span<const ConjugationRule>(kConjugationRules), 1, count_);
}

}  // namespace qvt::jgen
