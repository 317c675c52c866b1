#pragma once
// Test fixtures: intermediate line texts built from words written in UTF-8,
// and a readable summary of what the parser made of them.
#include <string>
#include <string_view>
#include <vector>

#include "outside/lexcut/jpn_parse.h"
#include "platform/code_page.h"

namespace qvt::lexcut::testing {

inline std::string cp932(std::string_view utf8) {
  return platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
}
inline std::string utf8(std::string_view cp932_text) {
  return platform::convert(cp932_text, platform::CodePage::Cp932, platform::CodePage::Utf8).bytes;
}

// One word: surface, base form (the surface when empty), the eight code
// digits, semantic codes.
struct W {
  const char* surface;
  const char* codes;
  const char* base = "";
  const char* semantic = "";
};

// The intermediate lines of a sentence, each word with one "D" candidate so
// that offsets have to skip lines, closed by "E".
inline std::string morpheme_text(const std::vector<W>& words) {
  std::string text;
  for (const W& w : words) {
    std::string surface = cp932(w.surface);
    std::string base = *w.base ? cp932(w.base) : surface;
    std::string fields = surface + "\t" + base + "\t" + w.codes + "\tk\t10R\t\t" + w.semantic + "\n";
    text += "\t" + fields;
    text += "D\t" + fields;
  }
  return text + "E\n";
}

// "[私の]NO2 [書いた]V [本を]WO1": each phrase's words, then V or A for a
// clause before a noun (verb, adjective or copula), Q for a quotation, and
// the case tag.
inline std::string summary(const SentenceAnalysis& a) {
  std::string out;
  for (std::size_t p = 0; p < a.phrases.size(); ++p) {
    if (p) out += ' ';
    out += '[';
    for (std::size_t i = a.phrases[p].first; i <= a.phrases[p].last; ++i) out += utf8(a.words[i].line.surface);
    out += ']';
    const PhraseMarks& m = a.marks[p];
    if (m.adnominal == Adnominal::Verb) out += 'V';
    if (m.adnominal == Adnominal::AdjectiveOrCopula) out += 'A';
    if (m.quotation) out += 'Q';
    if (m.case_tag) {
      out += case_tag_letters(m.case_tag->kind);
      out += m.case_tag->subtype;
    }
  }
  return out;
}

}  // namespace qvt::lexcut::testing
