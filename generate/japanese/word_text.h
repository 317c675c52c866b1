#pragma once
// Tests on the texts of a Japanese word: code page 932 for its Japanese,
// the romanised spelling with double-byte characters for its Korean. Every
// test walks characters from the start, so a trail byte is never taken for
// a character of its own. Pure functions; any thread.
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/common/engine_code.h"
#include "engine/common/hangul_spelling_table.h"

namespace qvt::jgen {

// Byte position of the last character of `text`; nothing when empty.
std::optional<std::size_t> LastCharacterAt(std::string_view text);

// A double-byte katakana (lead 0x83, trail 0x40-0x96) at `at`.
bool IsKatakanaAt(std::string_view text, std::size_t at);
bool BeginsWithKatakana(std::string_view text);

// `text` ends with `suffix`, and the suffix begins on a character of the
// text (not on the trail byte of a double-byte character).
bool EndsWith(std::string_view text, std::string_view suffix);
// `text` holds the character `c` (one or two bytes) as a character of its own.
bool ContainsCharacter(std::string_view text, std::string_view c);
bool EndsWithKatakana(std::string_view text);

// The word's length in Korean characters: a double-byte character counts
// one, an upper-case letter with the lower-case letters after it counts
// one, lower-case letters before the first upper-case one count nothing,
// and any other single byte counts one.
int SourceLength(std::string_view korean);

// The engine code of one spelling (blank-padded to five letters); nothing
// when the table is missing or holds no such spelling.
std::optional<engine::Code> HangulFromSpelling(const engine::HangulSpellingTable* table, std::string_view spelling);

// The spelling of the syllable that ends `korean`: its last upper-case
// letter, lower-cased, and the at most four lower-case letters after it;
// nothing when the word does not end in such letters.
std::optional<std::string> LastSyllableSpelling(std::string_view korean);

}  // namespace qvt::jgen
