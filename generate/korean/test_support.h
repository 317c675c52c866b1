#pragma once
// Inputs for the generator tests: intermediate lines and parse results built
// from a few words, and a spelling table in the library's layout.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/exchange/morpheme_line_writer.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/generator_settings.h"
#include "generate/korean/korean_sentence.h"

namespace qvt::kgen::test {

// The library's own settings with the plain first-person form.
inline const GeneratorSettings& TestSettings() {
  static const GeneratorSettings settings{HangulSpelling(EmbeddedSpellingTable()), 0};
  return settings;
}

struct Word {
  std::string_view surface;
  std::string_view base;
  std::string_view codes;  // eight digits
  std::string_view korean;
  std::string_view korCode = "";
  std::vector<std::string_view> alternatives = {};  // further candidates, "D" lines
  std::string_view semantic = "00000";              // semantic codes, field 8
};

// The four codes of an eight-digit text such as "02010502"; anything else
// is a broken fixture and throws.
inline engine::PartOfSpeechCodes CodesOf(std::string_view digits) {
  auto two = [&](std::size_t i) { return (digits.at(i) - '0') * 10 + (digits.at(i + 1) - '0'); };
  const engine::PartOfSpeechCodes codes{two(0), two(2), two(4), two(6)};
  if (engine::FormatCodes(codes) != digits) throw std::invalid_argument("codes must be eight digits");
  return codes;
}

// Intermediate lines for `words`; `offsets` receives where each word begins.
inline std::string MorphemeText(const std::vector<Word>& words, std::vector<std::size_t>& offsets) {
  std::string text;
  for (const Word& w : words) {
    offsets.push_back(text.size());
    engine::MorphemeLineFields_JK line{.surface = w.surface,
                                       .base_form = w.base,
                                       .codes = CodesOf(w.codes),
                                       .korean = w.korean,
                                       .attributes = w.korCode,
                                       .aux_code = "",
                                       .semantic_codes = w.semantic};
    engine::AppendMorphemeLine_JK(text, line);
    line.further = true;
    for (std::string_view alt : w.alternatives) {
      line.korean = alt;
      engine::AppendMorphemeLine_JK(text, line);
    }
  }
  text += "E\n";
  return text;
}

// A parse result of one sentence: `phrases` lists the number of words of
// each phrase, in order; `phraseLines` (optional) the text after "*".
inline std::string ParseText(const std::vector<std::size_t>& offsets, const std::vector<int>& phrases,
                             const std::vector<std::string>& phraseLines = {}, std::string_view extra = "") {
  std::string text = "# S-ID:1\n";
  std::size_t w = 0;
  for (std::size_t p = 0; p < phrases.size(); ++p) {
    text += "* " + (p < phraseLines.size() ? phraseLines[p] : std::to_string(p)) + "\n";
    for (int k = 0; k < phrases[p]; ++k) text += "! " + std::to_string(offsets.at(w++)) + "\n";
  }
  text += extra;
  text += "E\n";
  return text;
}

inline const Word kNoun{"本"_ec, "本"_ec, "06010000", "책"_ec};
inline const Word kParticleWo{"を"_ec, "を"_ec, "09010000", "|1을|0를"_ec};
inline const Word kVerb{"読む"_ec, "読む"_ec, "02010502", "읽다"_ec};
inline const Word kPeriod{"。"_ec, "。"_ec, "01010000", "."};

// Texts and a sentence read from them through a cursor over memory.
struct Loaded {
  std::string morphemes;
  std::string parse;
  GenInputCursor cursor;
  GenerationCounters counters;
  std::unique_ptr<KoreanSentence> sentence = std::make_unique<KoreanSentence>(TestSettings());

  int Read(engine::PosRecord* table = nullptr) {
    cursor.parse = TextSource::FromMemory(parse.c_str());
    cursor.morphemes = TextSource::FromMemory(morphemes.c_str());
    sentence->Load(&cursor, table, counters);
    return sentence->lastSlot();
  }
};

inline Loaded Make(const std::vector<Word>& words, const std::vector<int>& phrases,
            const std::vector<std::string>& lines = {}, std::string_view extra = "") {
  Loaded l;
  std::vector<std::size_t> offsets;
  l.morphemes = MorphemeText(words, offsets);
  l.parse = ParseText(offsets, phrases, lines, extra);
  return l;
}

}  // namespace qvt::kgen::test
