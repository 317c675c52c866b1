#pragma once
// The pair bitmap of a word dictionary (.CCT): one bit for each pair of
// character classes, set while some headword of three bytes or more begins
// with two characters of those classes. Searches test it before touching the
// index. Hiragana and katakana have a class each; every other double-byte
// character shares one with the characters of its lead byte whose trail bytes
// lie in the same aligned run of 16.
//
// A plain value holding the whole image; one thread at a time.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qvt::engine {

inline constexpr std::size_t kCctRows = 912;
inline constexpr std::size_t kCctRowBytes = 116;
inline constexpr std::size_t kCctBytes = kCctRows * kCctRowBytes;  // 105,792

// A double-byte character as lead byte << 8 | trail byte.
using DoubleByteChar = std::uint16_t;

// The class of a character, or nothing when it is not a valid double-byte
// character (lead 0x81-0x9F or 0xE0-0xFC, trail at least 0x40).
std::optional<int> CctCell(DoubleByteChar c);

struct CharRange {
  DoubleByteChar low;
  DoubleByteChar high;
};
// The characters a search covers for the class of `c`: the character itself
// for kana, else its aligned run of 16 trail bytes.
CharRange CellRange(DoubleByteChar c);

struct CctPair {
  int first;
  int second;
};
// The pair of a headword longer than 2 bytes whose first two characters are
// both valid; nothing otherwise.
std::optional<CctPair> HeadwordPair(std::string_view headword);
// The first two characters of a headword longer than 2 bytes.
std::optional<DoubleByteChar> CharAt(std::string_view text, std::size_t offset);

class CctBitmap {
 public:
  CctBitmap() : bits_(kCctBytes, 0) {}
  bool test(CctPair p) const { return (bits_[byte_of(p)] & mask_of(p)) != 0; }
  // True when the bit changed.
  bool set(CctPair p, bool on);
  std::span<std::uint8_t> bytes() { return bits_; }
  std::span<const std::uint8_t> bytes() const { return bits_; }

 private:
  static std::size_t byte_of(CctPair p) {
    return static_cast<std::size_t>(p.first) * kCctRowBytes + static_cast<std::size_t>(p.second) / 8;
  }
  static std::uint8_t mask_of(CctPair p) { return static_cast<std::uint8_t>(0x80 >> (p.second % 8)); }
  std::vector<std::uint8_t> bits_;
};

}  // namespace qvt::engine
