#pragma once
// Intermediate lines and Japanese texts for the generator's tests, written
// as they read: Japanese in UTF-8 is turned into code page 932.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "generate/japanese/generator_context.h"
#include "platform/code_page.h"

namespace qvt::jgen::test {

inline std::string Sj(std::string_view utf8) {
  return platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
}
inline std::string Utf8(std::string_view sjis) {
  return platform::convert(sjis, platform::CodePage::Cp932, platform::CodePage::Utf8).bytes;
}

struct Word {
  std::string korean;
  int wordClass = 5;
  int subClass = 1;
  std::string japanese;  // UTF-8
  std::string form;
  std::string marker;
  std::string key = "1";
};

inline Word W(std::string korean, int wordClass, int subClass, std::string japanese, std::string form = "",
              std::string marker = "", std::string key = "1") {
  Word w;
  w.korean = std::move(korean);
  w.wordClass = wordClass;
  w.subClass = subClass;
  w.japanese = std::move(japanese);
  w.form = std::move(form);
  w.marker = std::move(marker);
  w.key = std::move(key);
  return w;
}

// The first-candidate line of `w`; the Korean spelling may hold full-width
// characters, written in UTF-8 too.
inline std::string Line(const Word& w) {
  char codes[16];
  std::snprintf(codes, sizeof codes, "%02d%02d0000", w.wordClass % 100, w.subClass % 100);
  return "\t" + Sj(w.korean) + "\t" + codes + "\t" + Sj(w.japanese) + "\t" + w.form + "\t" + w.marker + "\t" + w.key + "\n";
}

// The lines of a sentence, closed by "E".
inline std::string Sentence(std::initializer_list<Word> words) {
  std::string text;
  for (const Word& w : words) text += Line(w);
  return text + "E\n";
}

// A context with the library's spelling table and notice, the dictionary
// stem given (none by default) and `notifier` to show the boxes.
inline GeneratorContext Context(platform::Notifier& notifier, std::filesystem::path stem = "/nonexistent/kjmdf") {
  GeneratorContext c;
  c.spelling = EmbeddedSpellingTable();
  c.dictionaryStem = std::move(stem);
  c.notifier = &notifier;
  c.notice = DefaultWordNotice();
  return c;
}

// The Korean blank between words: (1, 6), a full-width blank, no Japanese.
inline Word Blank() { return W("　", 1, 6, ""); }

}  // namespace qvt::jgen::test
