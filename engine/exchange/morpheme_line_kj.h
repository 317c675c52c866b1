#pragma once
// Reading one intermediate line of the Korean-to-Japanese engine: seven
// TAB-separated fields,
//   <marker> TAB Korean TAB codes TAB Japanese TAB form TAB marker letters
//            TAB expression key
// where the first marker is empty for a word's first candidate and "D" for
// every further one, the Korean is the word in the capitalised romanised
// spelling, and the codes are the word class, subclass and two further
// two-digit codes. The line "E" closes the sentence.
//
// The parse is a view into the caller's line: nothing is copied, so the
// fields live as long as the line. No state; any thread.
#include <string_view>

#include "engine/exchange/morpheme_line.h"

namespace qvt::engine {

enum class MorphemeLineErrorKJ {
  None,
  UnknownKind,     // the line begins with something other than TAB, "D" or "E"
  MissingField,    // the line ends after its Korean, Japanese, form or marker field
  ShortCodes,      // the line ends inside its code field (fewer than eight digits)
};

struct MorphemeLineKJ {
  MorphemeLineKind kind = MorphemeLineKind::Unknown;
  std::string_view korean;
  // The three codes the generator keeps; the fourth pair is only required
  // to be present. Digits are read as they stand, without a check.
  int word_class = 0;
  int subclass = 0;
  int code3 = 0;
  std::string_view japanese;
  std::string_view form;
  std::string_view marker;
  std::string_view expression_key;  // up to TAB, CR, LF or the end
};

struct ParsedMorphemeLineKJ {
  MorphemeLineKJ line;
  MorphemeLineErrorKJ error = MorphemeLineErrorKJ::None;
};

// Splits one line (its LF and a CR before it are not part of the last
// field). An "E" line is complete by its kind alone.
ParsedMorphemeLineKJ parse_morpheme_line_kj(std::string_view line);

}  // namespace qvt::engine
