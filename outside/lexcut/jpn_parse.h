#pragma once
// One sentence through the parser: read the words of the intermediate line
// text, cut them into phrases, mark the phrases and write the parse result.
// Each stage is its own step so that tests can stop after any of them.
//
// Reentrant: a call works only on its own objects and on the shared
// read-only rules, so any number of threads may parse at once.
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/exchange/exchange_formats.h"
#include "engine/exchange/morpheme_line.h"
#include "outside/lexcut/lexcut_rules.h"
#include "outside/lexcut/phrase_marks.h"
#include "outside/lexcut/phrase_splitter.h"

namespace qvt::lexcut {

// Results of JpnParse; the engine treats every value but Parsed as "not
// parsed" and transliterates the sentence instead.
enum class ParseStatus : int {
  Parsed = engine::kParseOk,
  NoWords = 1,        // the text holds no word line
  BadLine = 2,        // a line of the text cannot be read
  TooManySlots = 3,   // words and phrases together exceed what a sentence holds
  ResultTooLong = 4,  // the result would not fit the caller's buffer
  NoRules = 5,        // the compiled-in rules could not be read
  NoText = 6,         // no text or no buffer was given
};


struct SentenceAnalysis {
  ParseStatus status = ParseStatus::Parsed;
  std::vector<engine::MorphemeWord> words;
  std::vector<Phrase> phrases;
  std::vector<PhraseMarks> marks;
};

// Everything up to the writing of the result.
SentenceAnalysis analyse_sentence(std::string_view morpheme_lines, const LexcutRules& rules);

// The whole call: analysis, then the result text in `out` (zero-terminated;
// an empty text whenever the answer is not Parsed).
ParseStatus parse_sentence(std::string_view morpheme_lines, std::span<char> out, const LexcutRules& rules);

}  // namespace qvt::lexcut
