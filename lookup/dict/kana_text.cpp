/*
 * Classifies bytes and UTF-16 units and folds katakana one unit at a time, keeping no state
 * between calls.
 */
#include "lookup/dict/kana_text.h"

#include "platform/text_bounds.h"

namespace qvt::lookup {

bool IsSjisLeadByte(unsigned char byte) { return platform::is_sjis_lead(byte); }

void KatakanaToHiragana(std::span<char16_t> text) {
  for (char16_t& c : text) c = KatakanaToHiraganaUnit(c);
}

bool IsAllKana(std::u16string_view text) {
  constexpr std::u16string_view kMarks = u"…・ー=－― /,（）［］()*?＊？";
  for (char16_t c : text) {
    // ヵ and ヶ lie just past U+30F4 and are not among the marks, so a text holding them fails.
    bool kana = (c >= 0x3041 && c <= 0x3094) || (c >= 0x30A1 && c <= 0x30F4);
    if (!kana && kMarks.find(c) == std::u16string_view::npos) return false;
  }
  return true;
}

}  // namespace qvt::lookup
