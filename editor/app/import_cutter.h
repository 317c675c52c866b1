#pragma once
// Cuts an imported text into sentences as it is read: each sentence gets the
// run of blanks and line breaks before it as its separator and the
// characters up to its end mark as its text. One procedure serves both
// languages; a class table holds what differs (blanks, digits, stops, the
// end-mark classifier). The options are the current direction's
// sentence-end options.
//
// A sentence holds at most 512 bytes (513 to finish a double-byte
// character). A separator keeps its whole run of blanks and line breaks up
// to the longest text of a document; a longer run goes on after an empty
// sentence, so nothing of the file is lost. Pure over its reader; one thread.
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/sentence_end_options.h"
#include "editor/app/source_char_reader.h"

namespace qvt::editor {

struct CutSentence {
  std::string separator;
  std::string text;
  bool operator==(const CutSentence&) const = default;
};

struct CutResult {
  std::vector<CutSentence> sentences;  // at least one
  bool too_many = false;               // text followed the last sentence allowed
};

inline constexpr std::size_t kImportSentenceBytes = 512;

// The Korean end-mark classes: 1 "。", 2 ".", 3 "?", 4 "!", 8 "．", 9 "？",
// 10 "！", 11 ";" and "；"; 0 none.
int SentenceEndMark(const SourceChar& c, const SentenceEndOptions& options);
bool IsDigitChar(const SourceChar& c, bool korean);
bool IsNumberChar(const SourceChar& c, bool korean);

// Cuts the text from `first` (already read) to the end.
CutResult CutImportedText(SourceCharReader& reader, SourceChar first, bool korean, const SentenceEndOptions& options,
                          int max_sentences);

}  // namespace qvt::editor
