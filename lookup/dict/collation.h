#pragma once
// The orders of the look-up dictionary's key lists, shared by the writer that
// sorts them and the reader that searches them. Each direction has one order
// for its forward list and one for its reverse list (keys written back to
// front). Every comparison returns -1, 0 or +1 and is a total order, so the
// writer may sort with it and the reader's binary search finds what it wrote.
#include <string_view>

namespace qvt::lookup {

// Compatibility jamo (U+3131-U+3163) stand just before the syllable their
// sound begins (ㅂ before 바, a vowel before 아); other characters by code
// point. Two jamo compare by the syllable they stand for, then by code point.
int CompareHangulChar(char16_t a, char16_t b);

// Korean forward list: unit by unit under CompareHangulChar; a key that is a
// beginning of the other sorts first.
int CompareKoreanKey(std::u16string_view a, std::u16string_view b);

// Japanese reverse list: code units after katakana become hiragana.
int CompareKanaFolded(std::u16string_view a, std::u16string_view b);

// Japanese forward list. Both keys are folded (ASCII case; full-width ASCII
// and the ideographic space to ASCII; half-width katakana to full-width with
// their sound marks composed; hiragana to katakana), then every unit ranks as
// a one-byte code page 932 character by its byte, below any character code
// page 932 lacks by its code point, below a two-byte character by its code.
// U+9ED1 has the highest two-byte code, so a head followed by it ranks above
// the head followed by any other unit.
int CompareJapaneseKey(std::u16string_view a, std::u16string_view b);

// The order of one list: direction 0 Japanese, 1 Korean; reverse selects the
// list of keys written back to front.
int CompareKey(int direction, bool reverse, std::u16string_view a, std::u16string_view b);

// The unit that follows a head to find the upper end of its range.
char16_t UpperProbeUnit(int direction);

}  // namespace qvt::lookup
