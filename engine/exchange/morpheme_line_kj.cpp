#include "engine/exchange/morpheme_line_kj.h"

#include "engine/exchange/exchange_formats.h"

namespace qvt::engine {

namespace {

// The two characters of a code pair, as digits; anything else counts 0.
int code_pair(std::string_view codes, std::size_t at) {
  auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; };
  return digit(codes[at]) * 10 + digit(codes[at + 1]);
}

// The field starting at `from` up to the next TAB; `from` moves behind that
// TAB, or to npos when the line ended without one.
std::string_view next_field(std::string_view line, std::size_t& from) {
  std::size_t tab = line.find('\t', from);
  std::string_view field = line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from);
  from = tab == std::string_view::npos ? std::string_view::npos : tab + 1;
  return field;
}

}  // namespace

ParsedMorphemeLineKJ parse_morpheme_line_kj(std::string_view line) {
  ParsedMorphemeLineKJ out;
  if (std::size_t end = line.find_first_of("\r\n"); end != std::string_view::npos) line = line.substr(0, end);
  if (line.empty()) {
    out.error = MorphemeLineErrorKJ::UnknownKind;
    return out;
  }
  switch (line[0]) {
    case kLineFirstCandidate: out.line.kind = MorphemeLineKind::Word; break;
    case kLineFurtherCandidate: out.line.kind = MorphemeLineKind::Alternative; break;
    case kLineSentenceEnd: out.line.kind = MorphemeLineKind::End; return out;
    default: out.error = MorphemeLineErrorKJ::UnknownKind; return out;
  }
  std::size_t at = line.find('\t');
  if (at == std::string_view::npos) {
    out.error = MorphemeLineErrorKJ::MissingField;
    return out;
  }
  ++at;
  MorphemeLineKJ& l = out.line;
  l.korean = next_field(line, at);
  if (at == std::string_view::npos) {
    out.error = MorphemeLineErrorKJ::MissingField;
    return out;
  }
  std::string_view codes = next_field(line, at);
  if (codes.size() < 8) {
    out.error = MorphemeLineErrorKJ::ShortCodes;
    return out;
  }
  l.word_class = code_pair(codes, 0);
  l.subclass = code_pair(codes, 2);
  l.code3 = code_pair(codes, 4);
  // The Japanese, form and marker fields must each be followed by another.
  std::string_view* fields[] = {&l.japanese, &l.form, &l.marker};
  for (std::string_view* field : fields) {
    if (at == std::string_view::npos) {
      out.error = MorphemeLineErrorKJ::MissingField;
      return out;
    }
    *field = next_field(line, at);
  }
  if (at == std::string_view::npos) {
    out.error = MorphemeLineErrorKJ::MissingField;
    return out;
  }
  l.expression_key = next_field(line, at);
  return out;
}

}  // namespace qvt::engine
