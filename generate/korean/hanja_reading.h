#pragma once
// Korean reading of a Hanja in the engine code.
//
// KS X 1001 orders its Hanja by reading, so a table of the first Hanja of
// each reading (generated at build time from Unihan) answers any Hanja with
// one search. Pure and thread-safe.
#include <optional>
#include <string>
#include <string_view>

namespace qvt::kgen {

// The reading syllable (two bytes of engine code) of the Hanja starting at
// `c`, or nothing for anything that is not a KS X 1001 Hanja.
std::optional<std::string> HanjaReading(std::string_view c);

}  // namespace qvt::kgen
