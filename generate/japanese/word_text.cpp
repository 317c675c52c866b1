/*
 * Walks mixed single-byte and double-byte text to find character boundaries, and measures and cuts
 * up romanised Korean spellings. The character tests step with one shared width function, so they
 * agree on where a character begins. The last syllable of a word can be cut out here and its
 * spelling then looked up in the spelling table.
 */
#include "generate/japanese/word_text.h"

#include <string>

#include "platform/text_bounds.h"

namespace qvt::jgen {

namespace {
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
// A lead byte at the very end counts as one byte, so a walk ends exactly at the text's size.
std::size_t CharWidth(std::string_view text, std::size_t i) {
  return platform::is_sjis_lead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}
}  // namespace

std::optional<std::size_t> LastCharacterAt(std::string_view text) {
  std::optional<std::size_t> last;
  for (std::size_t i = 0; i < text.size(); i += CharWidth(text, i)) last = i;
  return last;
}

bool IsKatakanaAt(std::string_view text, std::size_t at) {
  if (at + 1 >= text.size()) return false;
  const auto lead = static_cast<unsigned char>(text[at]);
  const auto trail = static_cast<unsigned char>(text[at + 1]);
  return lead == 0x83 && trail >= 0x40 && trail <= 0x96;
}

bool BeginsWithKatakana(std::string_view text) { return IsKatakanaAt(text, 0); }

bool EndsWithKatakana(std::string_view text) {
  auto last = LastCharacterAt(text);
  return last && IsKatakanaAt(text, *last);
}

// Bytes alone would mislead: ア is 0x83 0x41 and ends with the byte "A". The walk steps from 0 to
// 2, past position 1, so the answer is false.
bool EndsWith(std::string_view text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  const std::size_t at = text.size() - suffix.size();
  std::size_t i = 0;
  while (i < at) i += CharWidth(text, i);
  return i == at;
}

// Comparing widths keeps a one-byte c from matching a lead byte; an empty c is not found.
bool ContainsCharacter(std::string_view text, std::string_view c) {
  for (std::size_t i = 0; i < text.size(); i += CharWidth(text, i))
    if (text.substr(i, c.size()) == c && CharWidth(text, i) == c.size()) return true;
  return false;
}

// "HakKyo" gives 2 and "abKa" gives 1.
int SourceLength(std::string_view korean) {
  int n = 0;
  for (std::size_t i = 0; i < korean.size();) {
    const char c = korean[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      ++n;
      i += 2;
    } else if (IsUpper(c)) {
      ++n;
      for (++i; i < korean.size() && IsLower(korean[i]); ++i) {
      }
    } else if (IsLower(c)) {
      ++i;
    } else {
      ++n;
      ++i;
    }
  }
  return n;
}

std::optional<engine::Code> HangulFromSpelling(const engine::HangulSpellingTable* table, std::string_view spelling) {
  // Without a table every spelling counts as unknown.
  if (table == nullptr) return std::nullopt;
  while (!spelling.empty() && spelling.back() == ' ') spelling.remove_suffix(1);
  return table->CodeOf(spelling);
}

std::optional<std::string> LastSyllableSpelling(std::string_view korean) {
  // The run of single-byte letters at the end, found by walking characters.
  std::size_t run = 0;
  for (std::size_t i = 0; i < korean.size(); i += CharWidth(korean, i)) {
    const bool letter = CharWidth(korean, i) == 1 && (IsUpper(korean[i]) || IsLower(korean[i]));
    if (!letter) run = i + CharWidth(korean, i);
  }
  std::size_t i = korean.size();
  // Stopping at run keeps a trail byte from being read as a letter. "HakKyo" yields "kyo"; with
  // five lower-case letters at the end the step limit is reached before the capital, and nothing
  // is returned.
  for (int steps = 0; i > run && IsLower(korean[i - 1]) && steps < 4; ++steps) --i;
  if (i == run || !IsUpper(korean[i - 1])) return std::nullopt;
  std::string spelling(korean.substr(i - 1));
  spelling[0] = static_cast<char>(spelling[0] - 'A' + 'a');
  return spelling;
}

}  // namespace qvt::jgen
