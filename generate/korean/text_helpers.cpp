/*
 * Finds character boundaries by walking from the start of the text, since a trail byte can have
 * the value of a lead byte or an ASCII letter and so cannot be recognised on its own. A step is
 * two bytes at a lead byte and one otherwise; a lead byte that ends the text counts as one, which
 * keeps the walk inside it. The aligned searches accept a match where such a walk lands, and the
 * remaining functions classify a character or a spelling.
 */
#include "generate/korean/text_helpers.h"

#include "generate/korean/engine_literal.h"

namespace qvt::kgen {

std::size_t LastChar(std::string_view text) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < text.size();) {
    last = i;
    i += (IsLeadByte(text[i]) && i + 1 < text.size()) ? 2 : 1;
  }
  return last;
}

// A `pos` inside a character gives the start of that character, and one past the end gives the
// last character.
std::size_t PrevChar(std::string_view text, std::size_t pos) {
  std::size_t prev = 0;
  for (std::size_t i = 0; i < text.size() && i < pos;) {
    prev = i;
    i += (IsLeadByte(text[i]) && i + 1 < text.size()) ? 2 : 1;
  }
  return prev;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  // The suffix must begin where a character begins, not on a trail byte.
  const std::size_t start = text.size() - suffix.size();
  std::size_t i = 0;
  while (i < start) i += (IsLeadByte(text[i]) && i + 1 < text.size()) ? 2 : 1;
  return i == start;
}

std::size_t FindText(std::string_view text, std::string_view needle) {
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i).starts_with(needle)) return i;
    i += (IsLeadByte(text[i]) && i + 1 < text.size()) ? 2 : 1;
  }
  // Reached with an empty needle just when the text is empty too; otherwise the loop has matched
  // it at 0.
  return needle.empty() ? 0 : std::string_view::npos;
}

bool ContainsText(std::string_view text, std::string_view needle) {
  return FindText(text, needle) != std::string_view::npos;
}

bool EndsWithText(std::string_view text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  const std::size_t start = text.size() - suffix.size();
  std::size_t i = 0;
  while (i < start) i += (IsLeadByte(text[i]) && i + 1 < text.size()) ? 2 : 1;
  // The walk may overshoot by one: in "ンI" the bytes of 的 start at 1, but the walk goes from 0 to
  // 2.
  return i == start;
}

int TrimRightBlanks(char* text, int index) {
  while (index >= 0 && text[index] == ' ') --index;
  // With all blanks, index is -1 and the terminator lands on the first byte.
  text[index + 1] = '\0';
  return index;
}

bool IsJamo(std::string_view c) {
  return c.size() >= 2 && static_cast<unsigned char>(c[0]) == 0x95 && static_cast<unsigned char>(c[1]) >= 0x40 &&
         static_cast<unsigned char>(c[1]) <= 0x72;
}

char LatinLetterOf(std::string_view c) {
  if (c.empty()) return 0;
  auto b0 = static_cast<unsigned char>(c[0]);
  if (b0 >= 'A' && b0 <= 'Z') return static_cast<char>(b0);
  if (b0 >= 'a' && b0 <= 'z') return static_cast<char>(b0 - 'a' + 'A');
  if (b0 == 0x82 && c.size() >= 2) {
    auto t = static_cast<unsigned char>(c[1]);
    // Full-width capitals and small letters are two separate runs of trail bytes: ａ is 0x82 0x81,
    // offset 0, so 'A'.
    if (t >= 0x60 && t <= 0x79) return static_cast<char>('A' + (t - 0x60));
    if (t >= 0x81 && t <= 0x9A) return static_cast<char>('A' + (t - 0x81));
  }
  return 0;
}

bool IsAEoSyllableSpelling(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  if (s.size() < 2 || s.size() > 3) return false;
  if (s[1] != 'a' && s[1] != 'r') return false;
  return s.size() == 2 || s[2] == 'i';
}

bool EndsInTenThousandsUnit(std::string_view korean) {
  return korean.ends_with("만"_ec) || korean.ends_with("억"_ec) || korean.ends_with("조"_ec);
}

}  // namespace qvt::kgen
