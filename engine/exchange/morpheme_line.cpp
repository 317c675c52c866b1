#include "engine/exchange/morpheme_line.h"

#include <array>

#include "engine/exchange/exchange_formats.h"

namespace qvt::engine {
namespace {

constexpr std::size_t kFieldCount = 8;
constexpr std::size_t kCodeDigits = 8;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int two_digits(std::string_view s, std::size_t at) { return (s[at] - '0') * 10 + (s[at + 1] - '0'); }

}  // namespace

ParsedMorphemeLine parse_morpheme_line(std::string_view line) {
  ParsedMorphemeLine out;
  if (line.empty()) {
    out.error = MorphemeLineError::UnknownKind;
    return out;
  }
  switch (line.front()) {
    case kLineFirstCandidate: out.line.kind = MorphemeLineKind::Word; break;
    case kLineFurtherCandidate: out.line.kind = MorphemeLineKind::Alternative; break;
    case kLineSentenceEnd: out.line.kind = MorphemeLineKind::End; return out;
    default: out.error = MorphemeLineError::UnknownKind; return out;
  }
  if (line.back() == '\r') line.remove_suffix(1);

  std::array<std::string_view, kFieldCount> fields;
  std::size_t n = 0;
  std::size_t start = 0;
  for (; n + 1 < kFieldCount; ++n) {
    std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) break;
    fields[n] = line.substr(start, tab - start);
    start = tab + 1;
  }
  if (n + 1 < kFieldCount) {
    out.error = MorphemeLineError::MissingField;
    return out;
  }
  // The last field ends at a TAB as well; what follows it is not read.
  fields[n] = line.substr(start, line.find('\t', start) - start);

  std::string_view codes = fields[3];
  if (codes.size() != kCodeDigits) {
    out.error = MorphemeLineError::BadCodes;
    return out;
  }
  for (char c : codes) {
    if (!is_digit(c)) {
      out.error = MorphemeLineError::BadCodes;
      return out;
    }
  }
  MorphemeLine& m = out.line;
  m.surface = fields[1];
  m.base_form = fields[2];
  m.codes = {two_digits(codes, 0), two_digits(codes, 2), two_digits(codes, 4), two_digits(codes, 6)};
  m.korean = fields[4];
  m.attributes = fields[5];
  m.aux_code = fields[6];
  m.semantic_codes = fields[7];
  return out;
}

MorphemeText read_morpheme_words(std::string_view text) {
  MorphemeText out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t lf = text.find('\n', pos);
    std::size_t end = lf == std::string_view::npos ? text.size() : lf;
    ParsedMorphemeLine parsed = parse_morpheme_line(text.substr(pos, end - pos));
    if (parsed.error == MorphemeLineError::None && parsed.line.kind == MorphemeLineKind::Alternative &&
        out.words.empty()) {
      parsed.error = MorphemeLineError::OrphanAlternative;
    }
    if (parsed.error != MorphemeLineError::None) {
      out.error = parsed.error;
      out.error_offset = pos;
      return out;
    }
    if (parsed.line.kind == MorphemeLineKind::End) break;
    if (parsed.line.kind == MorphemeLineKind::Word) out.words.push_back({pos, parsed.line});
    pos = end + 1;
  }
  return out;
}

}  // namespace qvt::engine
