/*
 * Turns the first two characters of a headword into a pair of class numbers, and sets or clears
 * the bit for that pair. CctCell numbers the classes, CellRange goes back from a character to
 * those sharing its class, and HeadwordPair joins two classes into the position that CctBitmap
 * uses.
 */
#include "engine/common/pair_bitmap.h"

namespace qvt::engine {

namespace {
bool is_hiragana(int b1, int b2) { return b1 == 0x82 && b2 >= 0x9F && b2 <= 0xF1; }
bool is_katakana(int b1, int b2) { return b1 == 0x83 && b2 < 0x97; }
}  // namespace

std::optional<int> CctCell(DoubleByteChar c) {
  const int b1 = c >> 8, b2 = c & 0xFF;
  const bool lead = (b1 >= 0x81 && b1 <= 0x9F) || (b1 >= 0xE0 && b1 <= 0xFC);
  if (!lead || b2 < 0x40) return std::nullopt;
  // Hiragana take classes 0 to 82 and katakana 96 to 182. Other characters start at 192 for lead
  // 0x81; lead 0xE0 continues at 564, right after 563, and the highest is 911, within the 912
  // rows.
  if (is_hiragana(b1, b2)) return b2 - 0x9F;
  if (is_katakana(b1, b2)) return b2 + 0x20;
  if (b1 < 0xA0) return (b1 - 0x71) * 12 + (b2 - 0x40) / 16;
  return (b1 - 0xB1) * 12 + (b2 - 0x40) / 16;
}

CharRange CellRange(DoubleByteChar c) {
  const int b1 = c >> 8, b2 = c & 0xFF;
  if (is_hiragana(b1, b2) || is_katakana(b1, b2)) return {c, c};
  const auto low = static_cast<DoubleByteChar>(b1 << 8 | (b2 & 0xF0));
  return {low, static_cast<DoubleByteChar>(low + 0x0F)};
}

std::optional<DoubleByteChar> CharAt(std::string_view text, std::size_t offset) {
  if (text.size() < offset + 2) return std::nullopt;
  return static_cast<DoubleByteChar>(static_cast<unsigned char>(text[offset]) << 8 |
                                     static_cast<unsigned char>(text[offset + 1]));
}

std::optional<CctPair> HeadwordPair(std::string_view headword) {
  // A three-byte headword passes this test but has no pair, as the second CharAt needs four bytes.
  if (headword.size() <= 2) return std::nullopt;
  auto c1 = CharAt(headword, 0);
  auto c2 = CharAt(headword, 2);
  if (!c1 || !c2) return std::nullopt;
  auto k1 = CctCell(*c1);
  auto k2 = CctCell(*c2);
  if (!k1 || !k2) return std::nullopt;
  return CctPair{*k1, *k2};
}

// The pair is not range-checked, so it must come from CctCell.
bool CctBitmap::set(CctPair p, bool on) {
  std::uint8_t& b = bits_[byte_of(p)];
  const std::uint8_t before = b;
  b = on ? static_cast<std::uint8_t>(b | mask_of(p)) : static_cast<std::uint8_t>(b & ~mask_of(p));
  return b != before;
}

}  // namespace qvt::engine
