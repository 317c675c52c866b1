/*
 * Appends candidate lines to a caller's string. Each direction's function lays its texts out in
 * field order and hands them to one shared template, which inserts the codes at the given place,
 * computes the exact length, grows the string once and fills it.
 */
#include "engine/exchange/morpheme_line_writer.h"

#include <cstring>

#include "engine/exchange/exchange_formats.h"

namespace qvt::engine {

namespace {

// At least two digits, as "%02u" writes them.
void append_code(std::string& out, int code) {
  // A negative code turns into a large unsigned value and so takes the to_string branch.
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

namespace {

// One line: the marker, then `texts` with the codes after text number
// `codes_after`, TAB-separated, LF-ended. The line is sized first and copied
// in pieces: the transfer writes one per candidate of every word.
template <std::size_t N>
void append_line(std::string& out, bool further, const std::string_view (&texts)[N], std::size_t codes_after,
                 const PartOfSpeechCodes& c) {
  // put_code yields digits only for 0 to 99, so one code outside that range sends all four through
  // FormatCodes.
  const bool short_codes = c.group >= 0 && c.group < 100 && c.entry >= 0 && c.entry < 100 && c.conj_type >= 0 &&
                           c.conj_type < 100 && c.conj_form >= 0 && c.conj_form < 100;
  std::string codes;
  if (!short_codes) codes = FormatCodes(c);
  // N + 2 covers a TAB before each text, one before the codes, and the LF. For the Hrakkfo line in
  // the tests: 0 + 7 + 8 + 14 text bytes = 29.
  std::size_t size = (further ? 1 : 0) + (N + 2) + (short_codes ? 8 : codes.size());
  for (std::string_view t : texts) size += t.size();
  const std::size_t at = out.size();
  // Growing may move the buffer, so the pointer is taken afterwards, and the texts must not be
  // views into out itself.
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
  if (further) *p++ = kLineFurtherCandidate;
  for (std::size_t i = 0; i < N; ++i) {
    *p++ = '\t';
    // Bytes are copied as they stand; a TAB or LF inside a text would shift the fields for the
    // reader.
    put(texts[i]);
    // codes_after counts from 1: the value 2 places the codes after texts[1], which makes them
    // field 4 behind the marker.
    if (i + 1 == codes_after) {
      *p++ = '\t';
      if (short_codes) {
        put_code(c.group);
        put_code(c.entry);
        put_code(c.conj_type);
        put_code(c.conj_form);
      } else {
        put(codes);
      }
    }
  }
  *p++ = '\n';
}

}  // namespace

void AppendMorphemeLine_JK(std::string& out, const MorphemeLineFields_JK& line) {
  const std::string_view texts[] = {line.surface, line.base_form, line.korean, line.attributes, line.aux_code,
                                    line.semantic_codes};
  append_line(out, line.further, texts, 2, line.codes);
}

void AppendMorphemeLine_KJ(std::string& out, const MorphemeLineFields_KJ& line) {
  const std::string_view texts[] = {line.surface, line.japanese, line.attributes, line.aux_code,
                                    line.expression_key};
  append_line(out, line.further, texts, 1, line.codes);
}

}  // namespace qvt::engine
