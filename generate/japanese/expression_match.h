#pragma once
// Matching a multi-word expression of the dictionary against the words
// around the word that carries its key, and writing its Japanese into the
// matched words.
//
// Matching reads the sentence only; applying writes only the matched words.
// No state; any thread on distinct sentences.
#include <array>
#include <optional>
#include <span>

#include "generate/japanese/expression_format.h"
#include "generate/japanese/japanese_sentence.h"

namespace qvt::jgen {

// Where each expression word stands in the sentence; 0 for an optional word
// found missing.
struct ExpressionPlacement {
  std::array<int, kMaxExpressionWords> position{};
  int words = 0;
};

// Whether sentence word `w` meets the conditions of fields 1 to 4 of `line`.
bool MeetsExpressionLine(const JapaneseWord& w, const ExpressionLine& line);

// The expression of `lines` whose keyed word `keyed` lies on word `a`: the
// placement when every present word matches, with optional ("S") words
// dropped where that makes it match; nothing otherwise.
std::optional<ExpressionPlacement> MatchExpression(const JapaneseSentence& s, int a, int keyed,
                                                   std::span<const ExpressionLine> lines);

// Fields 6 and 7 into the placed words.
void ApplyExpression(JapaneseSentence& s, const ExpressionPlacement& placement, std::span<const ExpressionLine> lines);

}  // namespace qvt::jgen
