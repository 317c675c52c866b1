/*
 * Folds blanks in one pass by copying the first blank of a run at once and taking it back when the
 * next character, or the end of the text, shows that it may not stay.
 */
#include "editor/app/blank_folding.h"

#include <cstddef>

namespace qvt::editor {

std::string fold_blanks(std::string_view text, const BlankFoldRules& rules) {
  text = text.substr(0, text.find('\0'));
  std::string out;
  out.reserve(text.size());
  std::size_t pending = 0;  // bytes of the blank copied last while it may still go
  bool last_word = false;   // the last non-blank character was a word character
  bool after_bracket = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // A lead byte at the very end has no partner and counts as a single byte.
    const std::size_t w = rules.is_lead(b) && i + 1 < text.size() ? 2 : 1;
    const std::string_view ch = text.substr(i, w);
    i += w;
    const bool blank = ch == " " || (w == 2 && static_cast<unsigned char>(ch[0]) == rules.full_width_blank >> 8 &&
                                     static_cast<unsigned char>(ch[1]) == (rules.full_width_blank & 0xFF));
    if (blank) {
      if (pending == 0) {
        out.append(ch);
        pending = w;
      }
      // Leaves after_bracket as it was, so in "( a", with "(" a bracket and no word character, the
      // blank still goes.
      continue;
    }
    if (!after_bracket && rules.is_word(ch)) {
      last_word = true;
    } else {
      if (pending != 0 && !last_word) out.resize(out.size() - pending);
      last_word = false;
    }
    pending = 0;
    out.append(ch);
    after_bracket = rules.is_bracket != nullptr && rules.is_bracket(ch);
  }
  if (pending != 0) out.resize(out.size() - pending);
  return out;
}

}  // namespace qvt::editor
