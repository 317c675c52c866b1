#pragma once
// Sentences for rule tests, built slot by slot without the readers: phrases
// of morphemes with their codes, Korean, semantic codes and the phrases'
// case tags and marks, linked the way the parse reader links them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "generate/korean/generator_settings.h"
#include "generate/korean/korean_sentence.h"

namespace qvt::kgen::test {

struct Morph {
  std::string_view surface;
  std::string_view base;
  std::string_view codes;  // eight digits: group, entry, type, form
  std::string_view korean;
  std::string_view semantic = "";
  std::string_view korCode = "";
};

struct TestPhrase {
  std::vector<Morph> words;
  std::string_view tag = "";
  std::string_view marks = "|";
};

// A two-digit code without its leading zero.
inline std::string CodeText(std::string_view two) {
  return two.size() == 2 && two[0] == '0' ? std::string(two.substr(1)) : std::string(two);
}

// Owns the settings (with the first-person form the test asks for), the
// call counters and the sentence that borrows them; not copyable, so the
// sentence's references stay valid. One test, one thread.
class HandBuiltSentence {
 public:
  explicit HandBuiltSentence(const std::vector<TestPhrase>& phrases, int watashi = 0)
      : settings_(HangulSpelling(EmbeddedSpellingTable()), watashi),
        sentence_(std::make_unique<KoreanSentence>(settings_)) {
    KoreanSentence& s = *sentence_;
    s.SetCounters(counters_, nullptr);
    int n = 0;
    for (const TestPhrase& p : phrases) n += static_cast<int>(p.words.size());
    const int lastSlot = n + static_cast<int>(phrases.size());
    s.SetShape(n + 1, lastSlot);
    int k = 0;
    int j = n;
    for (const TestPhrase& p : phrases) {
      Slot& phrase = s.slot(++j);
      phrase.isPhrase = 1;
      phrase.caseTag.assign(p.tag);
      phrase.phraseMarks.assign(p.marks);
      phrase.nextLink = j == lastSlot ? 0 : j + 1;
      for (std::size_t w = 0; w < p.words.size(); ++w) {
        const Morph& m = p.words[w];
        Slot& slot = s.slot(++k);
        slot.surface.assign(m.surface);
        slot.baseForm.assign(m.base);
        slot.posGroup.assign(CodeText(m.codes.substr(0, 2)));
        slot.posEntry.assign(CodeText(m.codes.substr(2, 2)));
        slot.conjType.assign(CodeText(m.codes.substr(4, 2)));
        slot.conjForm.assign(CodeText(m.codes.substr(6, 2)));
        slot.korean.assign(m.korean);
        slot.korCode.assign(m.korCode);
        slot.semanticCodes.assign(m.semantic);
        slot.phrase = j;
        if (w == 0) phrase.firstMorpheme = k;
        phrase.lastMorpheme = k;
        if (w + 1 == p.words.size()) slot.nextLink = 0;
      }
    }
  }

  HandBuiltSentence(const HandBuiltSentence&) = delete;
  HandBuiltSentence& operator=(const HandBuiltSentence&) = delete;

  KoreanSentence& operator*() { return *sentence_; }
  KoreanSentence* operator->() { return sentence_.get(); }
  const Slot& operator[](int k) const { return sentence_->At(k); }

 private:
  GeneratorSettings settings_;
  GenerationCounters counters_;
  std::unique_ptr<KoreanSentence> sentence_;
};

}  // namespace qvt::kgen::test
