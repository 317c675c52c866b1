#pragma once
// Writes the parse result of one sentence: a "*" line per phrase with its
// marks, a "!" line per word with the byte offset of its first line in the
// intermediate text, and the closing "E".
#include <cstddef>
#include <span>
#include <string>

#include "engine/exchange/exchange_formats.h"
#include "engine/exchange/morpheme_line.h"
#include "outside/lexcut/phrase_marks.h"
#include "outside/lexcut/phrase_splitter.h"

namespace qvt::lexcut {

// The "*" line of a phrase, without its LF: "* 3 <ID:（動詞連体）><WO1>", the
// Japanese in code page 932.
std::string phrase_line(std::size_t number, const PhraseMarks& marks);

// Appends LF-ended lines to a caller's buffer and keeps one byte for the
// terminating NUL. Owns nothing; used for one result.
class ResultWriter {
 public:
  explicit ResultWriter(std::span<char> out) : out_(out) {}

  // False, and nothing written, when the line is longer than a reader takes
  // or would not leave room for the terminator.
  bool line(std::string_view text);
  // Terminates what was written; false for an empty buffer.
  bool finish();

 private:
  std::span<char> out_;
  std::size_t used_ = 0;
};

// Writes the whole result; false when it does not fit (the buffer then holds
// an empty text when it has room for one byte).
bool write_parse_result(std::span<const engine::MorphemeWord> words, std::span<const Phrase> phrases,
                        std::span<const PhraseMarks> marks, std::span<char> out);

}  // namespace qvt::lexcut
