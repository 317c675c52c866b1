#pragma once
// Character walking over engine-code text, shared by every pass.
//
// Engine code and Shift-JIS share one lead-byte test, so one walk serves
// Japanese and Korean words alike. All functions are pure; pointers point
// into NUL-terminated text the caller owns.
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace qvt::kgen {

constexpr bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
constexpr bool IsLeadByte(char b) { return IsLeadByte(static_cast<unsigned char>(b)); }

// Byte offset of the start of the last character of `text`; 0 when empty.
std::size_t LastChar(std::string_view text);
// Byte offset of the character before the one at `pos`; 0 at the start.
std::size_t PrevChar(std::string_view text, std::size_t pos);

// The text ends with `suffix`, and the suffix starts on a character of it.
bool EndsWith(std::string_view text, std::string_view suffix);

// Character-aligned searches: a match must start on a character boundary,
// so the trail byte of one character and the lead byte of the next never
// make a false match in double-byte text.
bool ContainsText(std::string_view text, std::string_view needle);
bool EndsWithText(std::string_view text, std::string_view suffix);
// Offset of the first aligned match, or npos.
std::size_t FindText(std::string_view text, std::string_view needle);

// Steps `index` down over blanks, cuts the text after the last non-blank and
// returns that index (-1 when all were blank). `text` must hold at least
// index + 2 bytes.
int TrimRightBlanks(char* text, int index);

// The text is one of the options.
constexpr bool OneOf(std::string_view text, std::initializer_list<std::string_view> options) {
  for (std::string_view o : options)
    if (text == o) return true;
  return false;
}

// One of the 51 modern jamo letters of the engine code (0x9540-0x9572).
bool IsJamo(std::string_view character);

// An ASCII or full-width Latin letter as its upper-case ASCII letter, else 0.
char LatinLetterOf(std::string_view character);

// A spelling of one initial consonant with ㅏ, ㅓ, ㅐ or ㅔ and no final.
bool IsAEoSyllableSpelling(std::string_view spelling);

// Korean that ends in a unit of ten thousand or more (만, 억, 조): a number
// is spaced after such a unit (1억 2,500만).
bool EndsInTenThousandsUnit(std::string_view korean);

}  // namespace qvt::kgen
