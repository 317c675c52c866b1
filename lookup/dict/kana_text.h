#pragma once
// Small text tests of the look-up program's searches.
#include <span>
#include <string_view>

namespace qvt::lookup {

// Lead byte of a two-byte code page 932 character.
bool IsSjisLeadByte(unsigned char byte);

// In place: katakana U+30A1-U+30F4 become the hiragana 0x60 below them.
// ヵ ヶ and ー have no hiragana in the range and stay.
void KatakanaToHiragana(std::span<char16_t> text);
constexpr char16_t KatakanaToHiraganaUnit(char16_t c) {
  return c >= 0x30A1 && c <= 0x30F4 ? static_cast<char16_t>(c - 0x60) : c;
}

// True when every unit is kana, or one of the marks and wildcards a reading
// may carry; an empty text is true.
bool IsAllKana(std::u16string_view text);

}  // namespace qvt::lookup
