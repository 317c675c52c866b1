/*
 * Appends one line of eight tab-separated fields per morpheme to the caller's string, so many
 * lines can gather in one buffer. The four part-of-speech codes run together in one field, padded
 * by the same helper that FormatCodes uses.
 */
#include "engine/common/morpheme_line_writer.h"


namespace qvt::engine {

namespace {

// At least two digits, as "%02u" writes them.
void append_code(std::string& out, int code) {
  const auto value = static_cast<unsigned>(code);
  if (value < 100) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
  } else {
    out += std::to_string(value);
  }
}

}  // namespace

// No separator is written: 1, 2, 0 and 13 give "01020013".
std::string FormatCodes(const PartOfSpeechCodes& codes) {
  std::string out;
  append_code(out, codes.group);
  append_code(out, codes.entry);
  append_code(out, codes.conj_type);
  append_code(out, codes.conj_form);
  return out;
}

void AppendMorphemeLine_JK(std::string& out, const MorphemeLineFields_JK& line) {
  // Without the D the line still starts with its tab, so the later columns keep their places.
  if (line.further) out += 'D';
  out += '\t';
  out += line.surface;
  out += '\t';
  out += line.base_form;
  out += '\t';
  append_code(out, line.codes.group);
  append_code(out, line.codes.entry);
  append_code(out, line.codes.conj_type);
  append_code(out, line.codes.conj_form);
  out += '\t';
  out += line.korean;
  out += '\t';
  out += line.attributes;
  out += '\t';
  out += line.aux_code;
  out += '\t';
  out += line.semantic_codes;
  out += '\n';
}

}  // namespace qvt::engine
