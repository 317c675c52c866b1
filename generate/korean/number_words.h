#pragma once
// Number words in Korean translations of numerals: Arabic digits mixed with
// 십, 백 and 천 ("3백5십") are rewritten as digits, keeping the large units
// 만, 억 and 조 as words ("2천5백만" -> "2500만"). Pure functions.
#include <cstddef>
#include <string>
#include <string_view>

namespace qvt::kgen {

// A converted number text takes at most this many bytes (a 68-byte buffer
// with its terminator); a longer result is not produced.
inline constexpr std::size_t kMaxNumberTextBytes = 67;

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Every byte is an ASCII digit (true for an empty text).
bool IsAllDigits(std::string_view text);

// Rewrites the number words of `text` as digits into `output`. False, with
// `output` unspecified, when `text` is not a number text: a character that
// is neither a digit, a number word, a unit nor one of the marks "・", ","
// and "."; a value beyond 64 bits; or a result longer than
// kMaxNumberTextBytes. The text after a mark is kept as it stands.
bool ParseNumberWords(std::string_view text, std::string& output);

}  // namespace qvt::kgen
