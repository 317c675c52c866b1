#pragma once
// The reviewable source of the multi-word dictionary kjmdf (data/kjmdf/),
// UTF-8 text. Each expression is a line "key TAB K" (K the 0-based position
// of the word that carries the key) followed by one line per word of the
// expression with its seven fields separated by TAB (expression_format.h
// says what they mean); a blank line ends the expression and lines that
// begin with "#" are comments.
//
// Plain values and pure functions; any thread.
#include <string>
#include <string_view>
#include <vector>

#include "generate/japanese/expression_format.h"

namespace qvt::kjmdf {

struct SourceExpression {
  std::string key;
  int keyed = 0;
  std::vector<std::array<std::string, jgen::kExpressionFields>> words;
  int line = 0;  // where it begins in the source, for messages
};

struct ParsedSource {
  std::vector<SourceExpression> expressions;
  std::string error;  // "line N: ..." when the source is not usable
};

ParsedSource ParseSource(std::string_view text);
// The source of `expressions`, without comments; ParseSource reads it back
// to the same expressions.
std::string FormatSource(const std::vector<SourceExpression>& expressions);

}  // namespace qvt::kjmdf
