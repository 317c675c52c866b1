#pragma once
// The engine's double-byte code: KS X 1001 and JIS X 0208 rows laid out with
// Shift-JIS byte arithmetic, so that one lead-byte test walks Japanese and
// Korean text alike. These helpers are the arithmetic only; the row moves
// between KS X 1001 and the engine layout live in EngineCodec_JK.
#include <cstdint>
#include <optional>

#include "platform/text_bounds.h"

namespace qvt::engine {

using Code = std::uint16_t;  // a double-byte character, lead byte in the high half

constexpr Code kFullWidthBlank = 0x8140;  // "　" in Shift-JIS and, by arithmetic, KS 0xA1A1
constexpr Code kFirstHangul = 0x889F;     // 가
constexpr Code kLastHangul = 0x94FC;      // 힝
constexpr Code kFirstJamo = 0x9540;       // ㄱ
constexpr Code kLastModernJamo = 0x9572;  // ㅣ
constexpr Code kLastJamo = 0x959E;

constexpr bool is_lead_byte(unsigned char b) { return platform::is_sjis_lead(b); }
constexpr bool is_trail_byte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }
constexpr Code make_code(unsigned char lead, unsigned char trail) {
  return static_cast<Code>((lead << 8) | trail);
}
constexpr unsigned char lead_of(Code c) { return static_cast<unsigned char>(c >> 8); }
constexpr unsigned char trail_of(Code c) { return static_cast<unsigned char>(c & 0xFF); }

// A row (1-120) and a zero-based cell (0-93) of the double-byte layout.
struct RowCell {
  int row;
  int cell;
  friend constexpr bool operator==(RowCell, RowCell) = default;
};

// Row and cell of a code whose lead and trail bytes are in the Shift-JIS
// ranges; nothing for any other code.
constexpr std::optional<RowCell> row_cell_of(Code code) {
  const unsigned char lead = lead_of(code), trail = trail_of(code);
  if (!is_lead_byte(lead) || !is_trail_byte(trail)) return std::nullopt;
  const int row = 2 * (lead - (lead <= 0x9F ? 0x81 : 0xC1)) + 1;
  if (trail >= 0x9F) return RowCell{row + 1, trail - 0x9F};
  return RowCell{row, trail - 0x40 - (trail >= 0x80 ? 1 : 0)};
}

// The code of a row 1-120 and cell 0-93 (the caller keeps them in range).
constexpr Code code_of(RowCell rc) {
  const int lead = (rc.row - 1) / 2 + (rc.row < 63 ? 0x81 : 0xC1);
  int trail;
  if (rc.row % 2 == 0) {
    trail = rc.cell + 0x9F;
  } else {
    trail = rc.cell + 0x40;
    if (trail >= 0x7F) ++trail;
  }
  return make_code(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
}

constexpr bool in_row_range(RowCell rc) { return rc.row >= 1 && rc.row <= 120 && rc.cell >= 0 && rc.cell <= 93; }

constexpr bool is_hangul_syllable(Code c) {
  return c >= kFirstHangul && c <= kLastHangul && is_trail_byte(trail_of(c));
}
constexpr bool is_jamo(Code c) { return c >= kFirstJamo && c <= kLastJamo && trail_of(c) != 0x7F; }

// Reads the double-byte code at text[i] (the caller checked that two bytes remain).
template <typename Bytes>
constexpr Code code_at(const Bytes& text, std::size_t i) {
  return make_code(static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1]));
}

}  // namespace qvt::engine
