#include "engine/common/morpheme_line_writer.h"

#include <cstdio>

namespace qvt::engine {

std::string FormatCodes(const PartOfSpeechCodes& codes) {
  char digits[48];
  const int n = std::snprintf(digits, sizeof digits, "%02u%02u%02u%02u", static_cast<unsigned>(codes.group),
                              static_cast<unsigned>(codes.entry), static_cast<unsigned>(codes.conj_type),
                              static_cast<unsigned>(codes.conj_form));
  return std::string(digits, n > 0 ? static_cast<std::size_t>(n) : 0);
}

void AppendMorphemeLine_JK(std::string& out, const MorphemeLineFields_JK& line) {
  if (line.further) out += 'D';
  out += '\t';
  out += line.surface;
  out += '\t';
  out += line.base_form;
  out += '\t';
  out += FormatCodes(line.codes);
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
