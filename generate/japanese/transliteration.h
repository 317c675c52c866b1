#pragma once
// Korean the dictionaries do not know, written in katakana: the romanised
// spelling back to Hangul, a particle or ending at its end translated from
// a fixed suffix table, and the rest read by the kana library.
//
// Pure functions over the constant suffix table and the caller's spelling
// table; any thread.
#include <optional>
#include <string>
#include <string_view>

#include "engine/common/hangul_spelling_table.h"

namespace qvt::jgen {

// The romanised text in engine code: each upper-case letter starts a
// syllable spelled by the lower-case letters after it; other characters
// are copied (the full-width blank as one ASCII blank). A spelling the
// table does not hold, or a run longer than a spelling can be, writes
// nothing.
std::string SpellingToHangul(const engine::HangulSpellingTable* table, std::string_view romanised);

// The katakana reading of `romanised` with its translated suffix; nothing
// when the reading would reach the 200-byte limit of a word's Japanese.
std::optional<std::string> TransliterateHangul(const engine::HangulSpellingTable* table, std::string_view romanised);

}  // namespace qvt::jgen
