/*
 * Converts Korean number text to digits in one pass from left to right. Digits and the place words
 * 십, 백 and 천 gather in a NumberGroup until a large unit, a mark or the end of the text makes the
 * group write its total. A unit is copied after the total and starts a new group, while a mark
 * ends the conversion and takes the rest of the text with it. Writing goes through AppendBounded,
 * which keeps the output within its byte limit.
 */
#include "generate/korean/number_words.h"

#include <array>
#include <cstdint>

#include "generate/korean/engine_literal.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

// The digits of one group before 만, 억 or 조: a value and the digits of
// its tens, hundreds and thousands. Every value stays within 64 bits; a step
// that would leave them fails.
struct NumberGroup {
  std::int64_t value = 0;
  // Tells a written zero from no digits at all: "0만" keeps its 0, while "만" alone becomes "1만".
  bool digitsSeen = false;
  std::int64_t tens = 0;
  std::int64_t hundreds = 0;
  std::int64_t thousands = 0;

  bool AddDigit(char c) {
    // On overflow the value is left wrapped, so the group must be given up once this returns
    // false.
    if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, c - '0', &value)) return false;
    digitsSeen = true;
    return true;
  }

  // 십, 백 or 천 takes the digits read before it as its multiplier; the word
  // alone counts one.
  void TakeMultiplier(std::int64_t& place) {
    place = (value == 0 && !digitsSeen) ? 1 : value;
    value = 0;
    digitsSeen = false;
  }

  // For "3백5십" the group holds hundreds 3, tens 5 and value 0, which add up to 350.
  bool Total(std::int64_t& total) const {
    std::int64_t t = 0, h = 0, k = 0;
    if (__builtin_mul_overflow(tens, 10, &t) || __builtin_mul_overflow(hundreds, 100, &h) ||
        __builtin_mul_overflow(thousands, 1000, &k))
      return false;
    if (__builtin_add_overflow(value, t, &total) || __builtin_add_overflow(total, h, &total) ||
        __builtin_add_overflow(total, k, &total))
      return false;
    if (total == 0 && !digitsSeen) total = 1;
    return true;
  }
};

bool AppendBounded(std::string& output, std::string_view piece) {
  if (output.size() + piece.size() > kMaxNumberTextBytes) return false;
  output += piece;
  return true;
}

}  // namespace

bool IsAllDigits(std::string_view text) {
  for (char c : text)
    if (!IsAsciiDigit(c)) return false;
  return true;
}

bool ParseNumberWords(std::string_view text, std::string& output) {
  output.clear();
  NumberGroup group;
  const std::array<std::string_view, 3> units = {"만"_ec, "억"_ec, "조"_ec};
  const std::array<std::string_view, 3> marks = {"・"_ec, ",", "."};
  std::size_t i = 0;
  while (true) {
    if (i < text.size() && IsAsciiDigit(text[i])) {
      if (!group.AddDigit(text[i])) return false;
      ++i;
      continue;
    }
    const std::size_t width = (i < text.size() && IsLeadByte(text[i]) && i + 1 < text.size()) ? 2 : 1;
    // An empty view stands for the end of the text, which closes the last group just as a unit or
    // mark does.
    const std::string_view c = i < text.size() ? text.substr(i, width) : std::string_view();
    if (c == "십"_ec || c == "백"_ec || c == "천"_ec) {
      group.TakeMultiplier(c == "십"_ec ? group.tens : c == "백"_ec ? group.hundreds : group.thousands);
      i += width;
      continue;
    }
    const bool isUnit = c == units[0] || c == units[1] || c == units[2];
    const bool isMark = c == marks[0] || c == marks[1] || c == marks[2];
    if (!c.empty() && !isUnit && !isMark) return false;
    std::int64_t total = 0;
    if (!group.Total(total) || !AppendBounded(output, std::to_string(total))) return false;
    if (c.empty()) return true;
    if (isMark) return AppendBounded(output, text.substr(i));
    if (!AppendBounded(output, c)) return false;
    i += width;
    // Without this return the empty group after a final unit would count as one, and "2천5백만" would
    // end as "2500만1".
    if (i >= text.size()) return true;
    group = NumberGroup{};
  }
}

}  // namespace qvt::kgen
