#pragma once
// The two input texts of one generation call: the parse result and the
// intermediate morpheme lines, each read from an open file or from memory.
//
// A call owns its cursor and the two texts (generate/common/text_source.h).
#include "generate/common/text_source.h"

namespace qvt::kgen {

using gen::TextSource;

struct GenInputCursor {
  TextSource parse;
  TextSource morphemes;

  bool AtEnd() const { return parse.AtEnd(); }
  long Tell() const { return parse.Tell(); }
  bool Seek(long offset) { return parse.Seek(offset); }
  // Views valid until the next read of the same text.
  bool ReadLine(std::string_view& line) { return parse.ReadLine(line); }
  bool SeekMorphemes(long offset) { return morphemes.Seek(offset); }
  bool ReadMorphemeLine(std::string_view& line) { return morphemes.ReadLine(line); }
};

}  // namespace qvt::kgen
