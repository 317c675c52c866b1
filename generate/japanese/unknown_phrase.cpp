// Korean the engine could not analyse: a word that does not stand alone is
// merged with the words around it, up to the nearest symbols, into one word
// written in katakana.
#include "generate/japanese/unknown_phrase.h"

#include "generate/common/engine_literal.h"
#include "generate/japanese/sentence_view.h"
#include "generate/japanese/transliteration.h"
#include "generate/japanese/word_classes.h"
#include "generate/japanese/word_text.h"

namespace qvt::jgen {

using gen::operator""_ec;

namespace {

// Phrases longer than this are never merged.
constexpr std::size_t kMaxPhraseBytes = 511;

// The start of a word: the first word, or one after a symbol, a number, an
// unknown word, a blank at the end of the word before, or a form marked K.
bool StartsPhrase(const JapaneseSentence& s, int a) {
  if (a == 1) return true;
  const JapaneseWord& p = s.word(a - 1);
  return p.wordClass == 1 || p.Is(5, 10) || p.wordClass == 16 || EndsWith(p.korean.view(), "　"_ec) ||
         s.word(a).form.at(2) == 'K';
}

bool BeginsWithBlank(const JapaneseSentence& s, int n) { return s.inside(n) && s.word(n).korean.starts_with("　"_ec); }

}  // namespace

int StandsAlone(const JapaneseSentence& s, int a) {
  const JapaneseWord& w = s.word(a);
  const int n = a + 1;
  if (!s.inside(n)) return 1;
  const JapaneseWord& next = s.word(n);
  const bool blankNext = BeginsWithBlank(s, n);
  const bool start = StartsPhrase(s, a);
  const bool unmarked = w.marker.at(0) == 'U';
  if (w.Is(5, 14)) {
    if (next.wordClass == 1 || unmarked || blankNext) return start;
    if (next.Is(5, 10)) return 1;
    if (next.wordClass != 16) return 0;
    return start;
  }
  if (w.Is(5, 12)) {
    if (next.Is(5, 6) || next.Is(5, 7) || next.Is(5, 8)) return 0;
    if (static_cast<unsigned char>(w.japanese.at(0)) != 0x83) return 1;
    if (next.wordClass == 9 || next.wordClass == 10 || next.wordClass == 1 || unmarked || blankNext) return start;
    if (next.Is(5, 10)) return 1;
    if (next.wordClass == 16 || next.wordClass == 15) return start;
    return 0;
  }
  if (w.Is(5, 6) || w.Is(5, 7) || w.Is(5, 8)) return next.wordClass == 8 || IsClass(s, a - 1, 8) ? 0 : 1;
  if (IsParticleClass(w.wordClass)) {
    if (next.wordClass == 1 || unmarked) return 1;
    if (w.wordClass == 9 && (IsParticleClass(next.wordClass) ||
                             ((w.subClass == 5 || w.subClass == 6) && IsAdnominalOrEnding(next.wordClass))))
      return 1;
    if (blankNext || next.Is(5, 10)) return 1;
    return w.form.at(2) == 'K' ? 1 : 0;
  }
  if (IsAdnominalGroup(w.wordClass)) {
    return next.wordClass == 1 || IsParticleClass(next.wordClass) || blankNext || IsPredicateClass(next.wordClass) ||
                   w.subClass == 3 || next.Is(5, 10)
               ? 1
               : 0;
  }
  const bool inflecting = w.Is(2, 2) || w.Is(2, 4) || w.Is(3, 2) || w.Is(3, 4) || w.Is(3, 6) ||
                          (IsAuxiliaryGroup(w.wordClass) && (w.subClass == 2 || w.subClass == 4 || w.subClass == 6 ||
                                                             w.subClass == 8));
  if (inflecting) {
    const int c = next.wordClass;
    return c == 1 || c == 2 || c == 3 || c == 4 || c == 6 || c == 7 || (c >= 17 && c <= 33) || blankNext ||
                   next.Is(5, 10)
               ? 1
               : 0;
  }
  return 1;
}

void MergeUnknownPhrase(JapaneseSentence& s, int a) {
  if (StandsAlone(s, a)) return;
  int first = a, last = a;
  while (first > 1 && s.word(first - 1).wordClass != 1) --first;
  while (last + 1 < s.count() && s.word(last + 1).wordClass != 1) ++last;
  std::string phrase;
  for (int b = first; b <= last; ++b) {
    const std::string_view korean = s.word(b).korean.view();
    if (ContainsCharacter(korean, "　"_ec)) return;
    phrase += korean;
    if (phrase.size() >= kMaxPhraseBytes) return;
  }
  auto reading = TransliterateHangul(s.context().spelling, phrase);
  if (!reading) return;
  s.word(first).japanese.assign(*reading);
  for (int b = first; b <= last; ++b) {
    JapaneseWord& w = s.word(b);
    if (b != first) w.japanese.clear();
    w.form.assign("Z");
    w.wordClass = 16;
    w.subClass = 4;
  }
}

}  // namespace qvt::jgen
