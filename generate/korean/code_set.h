#pragma once
// Sets of part-of-speech, conjugation-type or conjugation-form codes written
// as decimal texts between bars ("|18|19|20|"). Pure.
#include <string_view>

#include "generate/common/fixed_text.h"

namespace qvt::kgen {

// True when `code`, enclosed in bars, occurs in `set`. An empty code, or one
// longer than 28 characters, is in no set.
bool InCodeSet(std::string_view set, std::string_view code);

// The number a code text begins with, read as atoi reads it (blanks, a
// sign, then digits; 0 when no digit follows), for codes of up to nine
// digits. Rules read the codes of every morpheme many times over.
inline int CodeNumber(const char* text) {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  const bool negative = *text == '-';
  if (*text == '+' || *text == '-') ++text;
  int value = 0;
  for (int digits = 0; *text >= '0' && *text <= '9' && digits < 9; ++text, ++digits) value = value * 10 + (*text - '0');
  return negative ? -value : value;
}

// CodeNumber of a code field, `empty` for an empty one. Codes are stored as
// one or two digits, read here without the general scan.
inline int FieldCodeNumber(const gen::FixedText<3>& code, int empty) {
  const char first = code.byte(0);
  const char second = code.byte(1);
  if (first == '\0') return empty;
  if (first >= '0' && first <= '9') {
    if (second == '\0') return first - '0';
    if (second >= '0' && second <= '9') return (first - '0') * 10 + (second - '0');
  }
  return CodeNumber(code.c_str());
}

// The number of a code of one or two digits written without a leading
// zero, as codes are stored; -1 for any other text.
inline int PlainCodeNumber(const char* code) {
  if (code[0] < '1' || code[0] > '9') return -1;
  if (code[1] == '\0') return code[0] - '0';
  if (code[1] < '0' || code[1] > '9' || code[2] != '\0') return -1;
  return (code[0] - '0') * 10 + (code[1] - '0');
}

inline constexpr std::string_view kVerbTypes = "|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|";
inline constexpr std::string_view kAdjectiveTypes = "|18|19|20|";
// InCodeSet(kVerbTypes, code) and InCodeSet(kAdjectiveTypes, code) for a
// NUL-terminated code, without the search.
inline bool IsVerbTypeCode(const char* code) {
  const int t = PlainCodeNumber(code);
  return t >= 1 && t <= 17;
}
inline bool IsAdjectiveTypeCode(const char* code) {
  const int t = PlainCodeNumber(code);
  return t >= 18 && t <= 20;
}

}  // namespace qvt::kgen
