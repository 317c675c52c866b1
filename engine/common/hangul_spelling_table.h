#pragma once
// HangulSpellingTable: the romanised spelling of every engine-code Hangul
// character (table HANGLYMR) and the way back from a spelling to the code.
//
// 2,448 cells of five ASCII bytes, blank-padded: cells 0-93 the jamo row
// (engine lead 0x95; only cells 0-50 spelled), cells 94-2443 the 2,350
// syllables 0x889F-0x94FC, cells 2444-2447 blank. The lower-case form is
// 12,240 bytes; the capitalised form (first letter of every cell upper case)
// has one more byte, 0x1A. Spellings are unique, so the reverse look-up
// returns the one cell that equals a spelling.
//
// The object views bytes it does not own (the compiled-in tables live as
// long as the program); it is immutable and may be shared between threads.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/engine_code.h"

namespace qvt::engine {

class HangulSpellingTable {
 public:
  static constexpr std::size_t kCells = 2448;
  static constexpr std::size_t kSpelledCells = 2444;  // the reverse look-up searches these
  static constexpr std::size_t kCellWidth = 5;
  static constexpr std::size_t kLowerSize = kCells * kCellWidth;   // 12,240
  static constexpr std::size_t kCapitalisedSize = kLowerSize + 1;  // 12,241, ends in 0x1A

  // Nothing (and the reason) when the bytes are not a spelling table of
  // either form: wrong size, missing end byte, or a byte that is neither a
  // letter nor a blank.
  static std::optional<HangulSpellingTable> Parse(std::span<const std::uint8_t> bytes,
                                                  std::string* problem = nullptr);
  // The lower-case (CVDATA) or capitalised (TEXT) table of this library.
  static const HangulSpellingTable& BuiltinLower();
  static const HangulSpellingTable& BuiltinCapitalised();

  // The five-byte cell of a code (blank-padded), or five blanks for a code
  // with no spelling (anything but a syllable 0x889F-0x94FC or a jamo
  // 0x9540-0x959E).
  std::string_view SpellingOf(Code code) const;
  // The cell at an index (0-2447), or five blanks beyond.
  std::string_view Cell(std::size_t index) const;

  // The code whose cell equals `spelling` padded with blanks to five bytes;
  // nothing for an empty spelling, one longer than five bytes or one that no
  // cell holds.
  std::optional<Code> CodeOf(std::string_view spelling) const;

  bool capitalised() const { return capitalised_; }

 private:
  HangulSpellingTable(std::span<const std::uint8_t> cells, bool capitalised);

  std::span<const std::uint8_t> cells_;  // kLowerSize bytes
  bool capitalised_;
  // The spelled cells ordered by their bytes (equal cells by index), so that
  // a reverse look-up is a binary search.
  std::vector<std::uint16_t> by_spelling_;
};

// Index arithmetic of the table, shared with everything that indexes it.
std::optional<std::size_t> spelling_cell_of(Code code);
Code code_of_spelling_cell(std::size_t index);  // index 0-2443

}  // namespace qvt::engine
