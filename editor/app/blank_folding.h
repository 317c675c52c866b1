#pragma once
// The blank-folding walk shared by the editor's two blank normalisations.
// They differ only in what counts as a word character, a bracket and a
// full-width blank, so each brings its own rules and the walk is written once:
//   - a blank survives (singly) when the character before or after it is a
//     word character and no bracket stands directly before it;
//   - further blanks of a run are dropped;
//   - blanks at both ends of the text go, unless a word character follows
//     a leading one.
// The text ends at its end or at its first zero byte.
#include <cstdint>
#include <string>
#include <string_view>

namespace qvt::editor {

struct BlankFoldRules {
  bool (*is_lead)(unsigned char b);
  std::uint16_t full_width_blank;            // lead byte in the high half
  bool (*is_word)(std::string_view ch);      // ch: one whole character
  bool (*is_bracket)(std::string_view ch);   // null: no brackets
};

std::string fold_blanks(std::string_view text, const BlankFoldRules& rules);

}  // namespace qvt::editor
