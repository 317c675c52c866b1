#include "generate/korean/hanja_reading.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "generate/korean/hanja_reading_table.h"

namespace qvt::kgen {
namespace {

struct RowCell {
  int row;   // 1-120
  int cell;  // 1-94
};

std::optional<RowCell> RowCellOf(unsigned lead, unsigned trail) {
  if (!((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC))) return std::nullopt;
  if (trail < 0x40 || trail > 0xFC || trail == 0x7F) return std::nullopt;
  int row = 2 * static_cast<int>(lead - (lead < 0xA0 ? 0x81 : 0xC1)) + 1;
  int cell;
  if (trail >= 0x9F) {
    ++row;
    cell = static_cast<int>(trail) - 0x9E;
  } else {
    cell = static_cast<int>(trail) - 0x3F - (trail >= 0x80 ? 1 : 0);
  }
  return RowCell{row, cell};
}

std::string EngineCodeOf(int row, int cell) {
  int lead = (row - 1) / 2 + (row < 63 ? 0x81 : 0xC1);
  int trail = (row % 2 == 0) ? cell - 1 + 0x9F : cell - 1 + 0x40;
  if (row % 2 != 0 && trail >= 0x7F) ++trail;
  return {static_cast<char>(lead), static_cast<char>(trail)};
}

}  // namespace

std::optional<std::string> HanjaReading(std::string_view c) {
  if (c.size() < 2) return std::nullopt;
  auto rc = RowCellOf(static_cast<unsigned char>(c[0]), static_cast<unsigned char>(c[1]));
  if (!rc) return std::nullopt;
  // KS rows 47 and 84-93 sit in rows 95 and 96-105 of the engine code; they
  // are Hanja like the rest and take their reading the same way.
  int ks_row = rc->row == 95 ? 47 : (rc->row >= 96 && rc->row <= 105) ? rc->row - 12 : rc->row;
  if (ks_row == 47 && rc->row != 95) return std::nullopt;
  if (ks_row >= 84 && ks_row <= 93 && rc->row < 96) return std::nullopt;
  std::uint16_t ks = static_cast<std::uint16_t>((ks_row + 0xA0) << 8 | (rc->cell + 0xA0));
  const auto& table = hanja_tables::kHanjaReadings;
  if (ks < table[0].hanja || ks > 0xFDFE) return std::nullopt;
  auto it = std::upper_bound(std::begin(table), std::end(table), ks,
                             [](std::uint16_t v, const auto& pair) { return v < pair.hanja; });
  std::uint16_t reading = std::prev(it)->reading;
  return EngineCodeOf((reading >> 8) - 0xA0, (reading & 0xFF) - 0xA0);
}

}  // namespace qvt::kgen
