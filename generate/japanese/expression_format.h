#pragma once
// The byte formats of the multi-word dictionary kjmdf, written by the
// builder (tools/kjmdf) and read by the generator: the 32-byte expression
// record of .DDB and the description text of .DDD.
//
// A description holds one line per word of the expression, in sentence
// order, each made of seven fields separated by TAB and ended by CR LF:
//   1 expression key the word must carry (empty: no key condition)
//   2 Korean the word must have (only when field 1 is empty)
//   3 word-class condition: a class, 97 (9 or 10), 98 (4, 25-28),
//     99 (6, 7, 17-24, 29-33), or "M" and class * 100 + subclass
//   4 marker condition: the first letter of the word's marker
//   5 "S" when the word may be missing from the sentence
//   6 the Japanese to put into the word ("||" empties it, empty: none)
//   7 the form letters that go with field 6
// Pure functions over caller-owned bytes; any thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qvt::jgen {

inline constexpr int kMaxExpressionWords = 8;
// A description is read through a 1024-byte buffer.
inline constexpr std::size_t kMaxDescriptionBytes = 1023;
inline constexpr std::size_t kExpressionRecordBytes = 32;
inline constexpr std::size_t kExpressionFields = 7;

struct ExpressionRecord {
  char status = ' ';
  std::array<char, 8> key{};  // blank-padded
  std::int32_t words = 0;     // N
  std::int32_t keyed = 0;     // K, the 0-based position of the keyed word
  std::int32_t textOffset = 0;
  std::int32_t textLength = 0;

  std::string_view keyView() const { return {key.data(), key.size()}; }
  // N in 1..8 and K in 0..N-1.
  bool usable() const { return words >= 1 && words <= kMaxExpressionWords && keyed >= 0 && keyed < words; }
};

std::array<std::uint8_t, kExpressionRecordBytes> EncodeExpressionRecord(const ExpressionRecord& r);
ExpressionRecord DecodeExpressionRecord(std::span<const std::uint8_t> bytes);  // at least 32 bytes

// The 8-byte key of an expression key (blank-padded); nothing when the key
// is empty or longer than 8 bytes.
std::optional<std::array<char, 8>> PadExpressionKey(std::string_view key);

// One word of a description, as views into the description's text.
using ExpressionLine = std::array<std::string_view, kExpressionFields>;

// Splits `text` into exactly `words` lines; nothing when a line has fewer
// than six TABs or no CR LF, or the text holds more or fewer lines.
std::optional<std::vector<ExpressionLine>> ParseDescription(std::string_view text, int words);
std::string FormatDescription(std::span<const ExpressionLine> lines);

}  // namespace qvt::jgen
