#pragma once
// One of the two symbol-row tables that link KS X 1001 with the engine code:
// HQ95-V3 (KS rows 1, 2, 3, 5, 6, 7, 8 to engine codes) or HQV3-95 (engine
// rows 1, 2, 3, 6, 8, 13, 106 to KS codes in Shift-JIS arithmetic). The
// 1,470-byte text form is seven 210-byte rows: a four-character title, CR LF,
// then six lines of sixteen two-byte slots each ending in CR LF; slots 0 and
// 95 hold "??", slot c + 1 the code for cell c.
//
// A parsed table is an immutable value (a copy of the 658 codes), safe to
// share between threads. Parsing checks size, titles, line ends, fillers and
// that every slot holds a code the arithmetic can place, so lookups need no
// further checks.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/common/engine_code.h"

namespace qvt::engine {

enum class HqDirection : int {
  KsToEngine = 0,  // HQ95-V3
  EngineToKs = 1,  // HQV3-95
};

class HqRowTable {
 public:
  static constexpr std::size_t kSize = 1470;
  static constexpr std::size_t kRowBytes = 210;
  static constexpr int kRows = 7;
  static constexpr int kCells = 94;

  // The rows a table serves, in table order.
  static constexpr std::array<int, kRows> kKsRows{1, 2, 3, 5, 6, 7, 8};
  static constexpr std::array<int, kRows> kEngineRows{1, 2, 3, 6, 8, 13, 106};

  // Nothing when the bytes are not a table of this direction; `problem`
  // then says what is wrong and where.
  static std::optional<HqRowTable> Parse(std::span<const std::uint8_t> bytes, HqDirection direction,
                                         std::string* problem = nullptr);

  // The code a table slot gives for a row the table serves; nothing for
  // other rows.
  std::optional<Code> Lookup(RowCell rc) const;

  HqDirection direction() const { return direction_; }

 private:
  explicit HqRowTable(HqDirection direction) : direction_(direction) {}

  HqDirection direction_;
  std::array<std::array<Code, kCells>, kRows> codes_{};
};

// Byte offset, inside its 210-byte row, of the code for cell c (0-93).
constexpr std::size_t hq_slot_offset(int cell) {
  return 8 + 2 * static_cast<std::size_t>(cell) + 2 * static_cast<std::size_t>((cell + 1) / 16);
}

}  // namespace qvt::engine
