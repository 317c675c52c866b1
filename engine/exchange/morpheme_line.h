#pragma once
// Reading the intermediate line text of one sentence: one TAB-separated line
// per translation candidate, the first candidate of a word with an empty
// marker, every further one marked "D", the sentence closed by "E".
//
// Everything here is a view into the caller's text: nothing is copied and the
// text is never changed, so the views live exactly as long as the text. The
// functions keep no state and may be called from any thread.
#include <cstddef>
#include <string_view>
#include <vector>

namespace qvt::engine {

enum class MorphemeLineKind {
  Word,         // first candidate of a word (the line begins with TAB)
  Alternative,  // further candidate ("D")
  End,          // "E", the end of the sentence
  Unknown,      // any other first byte
};

// The four two-digit codes of field 4.
struct PartOfSpeechCodes {
  int group = 0;
  int entry = 0;
  int conj_type = 0;
  int conj_form = 0;
};

enum class MorphemeLineError {
  None,
  UnknownKind,   // the line begins with something other than TAB, "D" or "E"
  MissingField,  // fewer than eight fields
  BadCodes,      // field 4 is not exactly eight decimal digits
  OrphanAlternative,  // a "D" line before the first word of the sentence
};

// One candidate line split into its fields (the line without its LF; a CR
// before the LF is not part of the last field).
struct MorphemeLine {
  MorphemeLineKind kind = MorphemeLineKind::Unknown;
  std::string_view surface;
  std::string_view base_form;
  PartOfSpeechCodes codes;
  std::string_view korean;
  std::string_view attributes;      // the generator's Korean word code
  std::string_view aux_code;        // "U" for a user-dictionary word
  std::string_view semantic_codes;  // "12100" or "12100/11700"
};

struct ParsedMorphemeLine {
  MorphemeLine line;
  MorphemeLineError error = MorphemeLineError::None;
};

// Splits one line. An "E" line is complete by its kind alone; a TAB or "D"
// line must carry all eight fields.
ParsedMorphemeLine parse_morpheme_line(std::string_view line);

// One candidate line of the Korean-to-Japanese direction: seven fields, no
// base form; the surface is the romanised jamo spelling of the Korean word.
struct MorphemeLine_KJ {
  MorphemeLineKind kind = MorphemeLineKind::Unknown;
  std::string_view surface;  // romanised spelling (one letter per jamo)
  PartOfSpeechCodes codes;   // group, entry, phonological condition, fourth code
  std::string_view japanese;
  std::string_view attributes;      // the generator's form information
  std::string_view aux_code;        // "U" for a user-dictionary word
  std::string_view expression_key;  // the multi-word expression key
};

struct ParsedMorphemeLine_KJ {
  MorphemeLine_KJ line;
  MorphemeLineError error = MorphemeLineError::None;
};

// Splits one Korean-to-Japanese line as parse_morpheme_line does, with seven
// fields.
ParsedMorphemeLine_KJ parse_morpheme_line_kj(std::string_view line);

// A word of the sentence: its first candidate and the byte offset of that
// candidate's line in the whole text (the offset the parse result refers to).
struct MorphemeWord {
  std::size_t offset = 0;
  MorphemeLine line;
};

struct MorphemeText {
  std::vector<MorphemeWord> words;
  MorphemeLineError error = MorphemeLineError::None;
  std::size_t error_offset = 0;  // start of the offending line
};

// Reads the words of the first sentence in `text`, up to its "E" line or the
// end of the text (a text cut short before "E" keeps the words it has). A
// line that does not parse, or a "D" line before the first word, ends the
// reading with the error and the offset of that line; `words` then holds the
// words before it.
MorphemeText read_morpheme_words(std::string_view text);

}  // namespace qvt::engine
