#pragma once
// Sets of part-of-speech, conjugation-type or conjugation-form codes written
// as decimal texts between bars ("|18|19|20|"). Pure.
#include <string_view>

namespace qvt::kgen {

// True when `code`, enclosed in bars, occurs in `set`. An empty code, or one
// longer than 28 characters, is in no set.
bool InCodeSet(std::string_view set, std::string_view code);

// The number a code text begins with, read as atoi reads it (blanks, a
// sign, then digits; 0 when no digit follows), for codes of up to nine
// digits.
int CodeNumber(std::string_view text);

inline constexpr std::string_view kVerbTypes = "|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|";
inline constexpr std::string_view kAdjectiveTypes = "|18|19|20|";

}  // namespace qvt::kgen
