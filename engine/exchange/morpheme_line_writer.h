#pragma once
// Writing the intermediate line text (the reader is morpheme_line.h): one
// line per translation candidate, TAB-separated, LF-ended; the first
// candidate of a word has an empty marker, every further one "D".
//
// Stateless; any thread.
#include <string>
#include <string_view>

#include "engine/exchange/morpheme_line.h"

namespace qvt::engine {

// The fields of one Japanese-to-Korean line (eight fields).
struct MorphemeLineFields_JK {
  bool further = false;  // "D": not the first candidate of its word
  std::string_view surface;
  std::string_view base_form;
  PartOfSpeechCodes codes;
  std::string_view korean;
  std::string_view attributes;
  std::string_view aux_code;  // "U" for a user-dictionary word
  std::string_view semantic_codes;
};

// The eight decimal digits of field 4, two per code with a leading zero.
std::string FormatCodes(const PartOfSpeechCodes& codes);

void AppendMorphemeLine_JK(std::string& out, const MorphemeLineFields_JK& line);

// The fields of one Korean-to-Japanese line (seven fields).
struct MorphemeLineFields_KJ {
  bool further = false;  // "D": not the first candidate of its word
  std::string_view surface;  // romanised spelling
  PartOfSpeechCodes codes;
  std::string_view japanese;
  std::string_view attributes;
  std::string_view aux_code;  // "U" for a user-dictionary word
  std::string_view expression_key;
};

void AppendMorphemeLine_KJ(std::string& out, const MorphemeLineFields_KJ& line);

}  // namespace qvt::engine
