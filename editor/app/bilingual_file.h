#pragma once
// The bilingual document file (".JKT"): the editor's own file, one byte
// sequence with no padding:
//   0x00, the 24-byte signature "t_Mirel/" + "JK"|"KJ" + " #" + 12 flag
//   digits, 0x00, the sentence count in decimal + 0x00, per sentence the
//   separator + 0x00 and the Korean text + 0x00, per sentence the Japanese
//   text + 0x00, and when flag digit 1 is "1" per sentence the third-pane
//   text + 0x00.
// This codec is the format's only owner. Decoding builds a fresh list of
// sentences and never touches a document; it refuses any file whose texts
// would land in the wrong sentences. Pure functions, any thread.
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/sentence.h"

namespace qvt::editor {

// The signature of a document written in `direction` (0 Japanese to
// Korean, 1 Korean to Japanese) with the third pane showing `shown`.
std::string BilingualFileSignature(int direction, ThirdPaneKind shown);

// The whole file, leading 0x00 included. Block 7 is written only when the
// third pane is shown.
std::string EncodeBilingualFile(const std::vector<Sentence>& sentences, int direction, ThirdPaneKind shown);

enum class BilingualFileError {
  None,
  BadSignature,   // not one of the accepted signature prefixes
  BadCount,       // a count beyond the document's limit
  Truncated,      // a text of blocks 5 or 6 cut by the end of the file
  TextTooLong,    // a text of more than 32767 bytes
};

struct DecodedBilingualFile {
  BilingualFileError error = BilingualFileError::None;
  int direction = 0;           // from the signature
  bool had_third_pane = false; // flag digit 1
  // Empty when the count was 0; otherwise the file's sentences with empty
  // memory labels and no blocks.
  std::vector<Sentence> sentences;
};

// Decodes what follows the leading 0x00 (the caller has looked at it to
// tell a bilingual file from a text file).
DecodedBilingualFile DecodeBilingualFile(std::string_view after_lead);

}  // namespace qvt::editor
