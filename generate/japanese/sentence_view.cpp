#include "generate/japanese/sentence_view.h"

#include "generate/japanese/word_text.h"

namespace qvt::jgen {

bool IsWord(const JapaneseSentence& s, int a, std::string_view korean) {
  if (!s.inside(a)) return false;
  const JapaneseWord& w = s.word(a);
  return w.korean.view() == korean && w.state != kWordAbsorbed && w.state != kWordFixed;
}

bool IsBlank(const JapaneseSentence& s, int a) { return s.inside(a) && s.word(a).Is(1, 6); }

bool IsClass(const JapaneseSentence& s, int a, int cls, int sub) {
  return s.inside(a) && s.word(a).wordClass == cls && (sub < 0 || s.word(a).subClass == sub);
}

bool IsPlainNoun(const JapaneseSentence& s, int a) {
  return (IsClass(s, a, 5) && s.word(a).subClass != 14) || IsClass(s, a, 15);
}

int NextAfterBlank(const JapaneseSentence& s, int a) {
  int n = a + 1;
  if (IsBlank(s, n)) ++n;
  return s.inside(n) ? n : 0;
}

int PreviousBeforeBlank(const JapaneseSentence& s, int a) {
  int p = a - 1;
  if (IsBlank(s, p)) --p;
  return s.inside(p) ? p : 0;
}

int AfterOneBlank(const JapaneseSentence& s, int a) { return IsBlank(s, a + 1) && s.inside(a + 2) ? a + 2 : 0; }

int SourceLength(const JapaneseSentence& s, int a) { return s.inside(a) ? SourceLength(s.word(a).korean.view()) : 0; }

}  // namespace qvt::jgen
