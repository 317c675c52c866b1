#include "generate/korean/hanja_reading.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/common/engine_code.h"
#include "generate/korean/hanja_reading_table.h"

namespace qvt::kgen {

std::optional<std::string> HanjaReading(std::string_view c) {
  if (c.size() < 2) return std::nullopt;
  auto rc = engine::row_cell_of(engine::code_at(c, 0));
  if (!rc) return std::nullopt;
  // KS rows 47 and 84-93 sit in rows 95 and 96-105 of the engine code; they
  // are Hanja like the rest and take their reading the same way.
  int ks_row = rc->row == 95 ? 47 : (rc->row >= 96 && rc->row <= 105) ? rc->row - 12 : rc->row;
  if (ks_row == 47 && rc->row != 95) return std::nullopt;
  if (ks_row >= 84 && ks_row <= 93 && rc->row < 96) return std::nullopt;
  std::uint16_t ks = static_cast<std::uint16_t>((ks_row + 0xA0) << 8 | (rc->cell + 0xA1));
  const auto& table = hanja_tables::kHanjaReadings;
  if (ks < table[0].hanja || ks > 0xFDFE) return std::nullopt;
  auto it = std::upper_bound(std::begin(table), std::end(table), ks,
                             [](std::uint16_t v, const auto& pair) { return v < pair.hanja; });
  std::uint16_t reading = std::prev(it)->reading;
  engine::Code code = engine::code_of({(reading >> 8) - 0xA0, (reading & 0xFF) - 0xA1});
  return std::string{static_cast<char>(engine::lead_of(code)), static_cast<char>(engine::trail_of(code))};
}

}  // namespace qvt::kgen
