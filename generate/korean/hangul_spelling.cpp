/*
 * Turns characters into blank-padded letter spellings and reads the final-consonant class off the
 * last letter. Hangul is looked up in the table directly; a Hanja goes through its reading, which
 * is then classed like any Hangul. WordFinalClass tries both in turn and looks into or before
 * round brackets when a word ends in one.
 */
#include "generate/korean/hangul_spelling.h"

#include <algorithm>
#include <cstdint>

#include "generate/korean/hanja_reading.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

constexpr Spelling kBlank{' ', ' ', ' ', ' ', ' '};

}  // namespace

HangulSpelling::HangulSpelling(std::span<const char> table)
    : table_(engine::HangulSpellingTable::Parse(
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(table.data()), table.size()))) {}

int FinalClassOfLetter(char letter) {
  switch (letter) {
    case ' ': return kFinalUnknown;
    // The letter r stands for a vowel in these spellings, hence its place among the open ones.
    case 'a': case 'e': case 'i': case 'o': case 'r': case 'u': return kFinalOpen;
    case 'l': return kFinalRieul;
    default: return kFinalOther;
  }
}

Spelling HangulSpelling::SpellHangul(std::string_view c) const {
  // Without a table, or for a single byte, the blank spelling leads on to the unknown class.
  if (!table_ || c.size() < 2 || !IsLeadByte(c[0])) return kBlank;
  std::string_view cell = table_->SpellingOf(engine::code_at(c, 0));
  Spelling s = kBlank;
  std::copy_n(cell.begin(), std::min<std::size_t>(cell.size(), 5), s.begin());
  return s;
}

bool HangulSpelling::HangulFromSpelling(std::string_view spelling, char out[2]) const {
  auto code = table_ ? table_->CodeOf(spelling) : std::nullopt;
  if (!code) return false;
  out[0] = static_cast<char>(engine::lead_of(*code));
  out[1] = static_cast<char>(engine::trail_of(*code));
  return true;
}

char HangulSpelling::LastSpellingLetter(std::string_view c) const {
  if (c.empty() || !IsLeadByte(c[0])) return ' ';
  Spelling s = SpellHangul(c);
  // Skips the padding from the right: hai and two blanks give i, an open syllable.
  for (int i = 4; i >= 1; --i)
    if (s[i] != ' ') return s[i];
  return s[0];
}

int HangulSpelling::FinalConsonantClass(std::string_view c) const {
  return FinalClassOfLetter(LastSpellingLetter(c));
}

int HangulSpelling::HanjaFinalClass(std::string_view c) const {
  auto reading = HanjaReading(c);
  return reading ? FinalConsonantClass(*reading) : kFinalUnknown;
}

int HangulSpelling::WordFinalClass(std::string_view word, std::size_t last) const {
  if (last >= word.size()) return kFinalUnknown;
  std::string_view c = word.substr(last);
  int cls = FinalConsonantClass(c);
  if (cls >= 0) return cls;
  cls = HanjaFinalClass(c);
  if (cls >= 0 || c.substr(0, 1) != ")") return cls;
  // A word in round brackets takes its class from the word inside them.
  if (word.size() <= 4 || word.size() > 126) return cls;
  std::string_view inner = word.substr(0, word.size() - 1);
  // In 책(book) the k inside has no class, so the text before the bracket is tried and 책 gives the
  // consonant class.
  int inner_class = FinalConsonantClass(inner.substr(LastChar(inner)));
  if (inner_class >= 0) return inner_class;
  std::size_t open = inner.rfind('(');
  if (open == std::string_view::npos) return cls;
  inner = inner.substr(0, open);
  // Nothing stands before the bracket, as in (book): the class stays unknown.
  if (inner.empty()) return cls;
  return FinalConsonantClass(inner.substr(LastChar(inner)));
}

}  // namespace qvt::kgen
