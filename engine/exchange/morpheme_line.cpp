#include "engine/exchange/morpheme_line.h"

#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/exchange/exchange_formats.h"

namespace qvt::engine {
namespace {

constexpr std::size_t kFieldCount = 8;
constexpr std::size_t kFieldCount_KJ = 7;
constexpr std::size_t kCodeDigits = 8;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int two_digits(std::string_view s, std::size_t at) { return (s[at] - '0') * 10 + (s[at + 1] - '0'); }

// Calls `on_tab(position)` for the TABs of `line` in order while it returns
// true. Every candidate line of a sentence is split three times on its way
// through the transfer, the parser and the generator, and its fields are a
// few bytes each: sixteen bytes are tested at once where the processor can.
template <typename OnTab>
void for_each_tab(std::string_view line, OnTab on_tab) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i tabs = _mm_set1_epi8('\t');
  for (; i + 16 <= line.size(); i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + i));
    auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, tabs)));
    for (; found != 0; found &= found - 1)
      if (!on_tab(i + static_cast<std::size_t>(std::countr_zero(found)))) return;
  }
#endif
  for (; i < line.size(); ++i)
    if (line[i] == '\t' && !on_tab(i)) return;
}

}  // namespace

namespace {

// The kind of a line and, for a candidate line, its `count` fields split
// at TABs (the last one ends at a TAB too; what follows it is not read) with
// field 4 checked to be eight digits.
template <std::size_t Count>
MorphemeLineError split_candidate_line(std::string_view line, MorphemeLineKind& kind,
                                       std::array<std::string_view, Count>& fields, PartOfSpeechCodes& codes,
                                       std::size_t codes_field) {
  if (line.empty()) return MorphemeLineError::UnknownKind;
  switch (line.front()) {
    case kLineFirstCandidate: kind = MorphemeLineKind::Word; break;
    case kLineFurtherCandidate: kind = MorphemeLineKind::Alternative; break;
    case kLineSentenceEnd: kind = MorphemeLineKind::End; return MorphemeLineError::None;
    default: return MorphemeLineError::UnknownKind;
  }
  if (line.back() == '\r') line.remove_suffix(1);
  std::size_t n = 0;
  std::size_t start = 0;
  for_each_tab(line, [&](std::size_t tab) {
    fields[n] = line.substr(start, tab - start);
    start = tab + 1;
    return ++n < Count;
  });
  if (n + 1 < Count) return MorphemeLineError::MissingField;
  if (n + 1 == Count) fields[n] = line.substr(start);

  const std::string_view digits = fields[codes_field];
  if (digits.size() != kCodeDigits) return MorphemeLineError::BadCodes;
  for (char c : digits)
    if (!is_digit(c)) return MorphemeLineError::BadCodes;
  codes = {two_digits(digits, 0), two_digits(digits, 2), two_digits(digits, 4), two_digits(digits, 6)};
  return MorphemeLineError::None;
}

}  // namespace

ParsedMorphemeLine parse_morpheme_line(std::string_view line) {
  ParsedMorphemeLine out;
  std::array<std::string_view, kFieldCount> fields;
  MorphemeLine& m = out.line;
  out.error = split_candidate_line(line, m.kind, fields, m.codes, 3);
  if (out.error != MorphemeLineError::None || m.kind == MorphemeLineKind::End) return out;
  m.surface = fields[1];
  m.base_form = fields[2];
  m.korean = fields[4];
  m.attributes = fields[5];
  m.aux_code = fields[6];
  m.semantic_codes = fields[7];
  return out;
}

ParsedMorphemeLine_KJ parse_morpheme_line_kj(std::string_view line) {
  ParsedMorphemeLine_KJ out;
  std::array<std::string_view, kFieldCount_KJ> fields;
  MorphemeLine_KJ& m = out.line;
  out.error = split_candidate_line(line, m.kind, fields, m.codes, 2);
  if (out.error != MorphemeLineError::None || m.kind == MorphemeLineKind::End) return out;
  m.surface = fields[1];
  m.japanese = fields[3];
  m.attributes = fields[4];
  m.aux_code = fields[5];
  m.expression_key = fields[6];
  return out;
}

MorphemeText read_morpheme_words(std::string_view text) {
  MorphemeText out;
  out.words.reserve(64);  // a long sentence's words without regrowing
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
