#include "engine/exchange/morpheme_line_writer.h"

#include <cstring>

#include "engine/exchange/exchange_formats.h"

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

std::string FormatCodes(const PartOfSpeechCodes& codes) {
  std::string out;
  append_code(out, codes.group);
  append_code(out, codes.entry);
  append_code(out, codes.conj_type);
  append_code(out, codes.conj_form);
  return out;
}

void AppendMorphemeLine_JK(std::string& out, const MorphemeLineFields_JK& line) {
  // The line is sized first and copied in pieces: the transfer writes one
  // per candidate of every word.
  const std::string_view texts[] = {line.surface, line.base_form, line.korean, line.attributes, line.aux_code,
                                    line.semantic_codes};
  std::string codes;
  const bool short_codes = line.codes.group < 100 && line.codes.entry < 100 && line.codes.conj_type < 100 &&
                           line.codes.conj_form < 100 && line.codes.group >= 0 && line.codes.entry >= 0 &&
                           line.codes.conj_type >= 0 && line.codes.conj_form >= 0;
  if (!short_codes) codes = FormatCodes(line.codes);
  std::size_t size = (line.further ? 1 : 0) + 8 + (short_codes ? 8 : codes.size());
  for (std::string_view t : texts) size += t.size();
  const std::size_t at = out.size();
  out.resize(at + size);
  char* p = out.data() + at;
  const auto put = [&p](std::string_view t) {
    std::memcpy(p, t.data(), t.size());
    p += t.size();
  };
  const auto put_code = [&p](int code) {
    *p++ = static_cast<char>('0' + code / 10);
    *p++ = static_cast<char>('0' + code % 10);
  };
  if (line.further) *p++ = kLineFurtherCandidate;
  *p++ = '\t';
  put(line.surface);
  *p++ = '\t';
  put(line.base_form);
  *p++ = '\t';
  if (short_codes) {
    put_code(line.codes.group);
    put_code(line.codes.entry);
    put_code(line.codes.conj_type);
    put_code(line.codes.conj_form);
  } else {
    put(codes);
  }
  *p++ = '\t';
  put(line.korean);
  *p++ = '\t';
  put(line.attributes);
  *p++ = '\t';
  put(line.aux_code);
  *p++ = '\t';
  put(line.semantic_codes);
  *p++ = '\n';
}

}  // namespace qvt::engine
