/*
 * Maps a hangul code to its five-byte cell and a spelling back to its code. Both ways pass through
 * a cell index: spelling_cell_of and code_of_spelling_cell must stay exact inverses over the
 * spelled cells, or CodeOf returns a code whose spelling differs. Parse checks the bytes before
 * the private constructor sorts the cell indexes that CodeOf searches; the built-in tables go
 * through the same check on first use and are then kept.
 */
#include "engine/common/hangul_spelling_table.h"

#include <algorithm>

#include <cstdlib>
#include <cstring>

#include "engine/common/code_tables.h"

namespace qvt::engine {
namespace {

constexpr std::string_view kNoSpelling = "     ";

HangulSpellingTable load_builtin(std::string_view type) {
  // The tables are compiled in by the build and checked by its tests; a
  // damaged one here is a build fault, not a run-time condition.
  const auto bytes = resources().find(type, kSpellingTable);
  auto table = bytes ? HangulSpellingTable::Parse(*bytes) : std::nullopt;
  if (!table) std::abort();
  return *table;
}

}  // namespace

std::optional<std::size_t> spelling_cell_of(Code code) {
  const unsigned char lead = lead_of(code), trail = trail_of(code);
  if (!is_trail_byte(trail)) return std::nullopt;
  // Trail bytes run from 0x40 to 0xFC without 0x7F, so those from 0x80 on move down by one: 0x7E
  // gives 62, 0x80 gives 63.
  const std::size_t t = trail - 0x40u - (trail >= 0x80 ? 1u : 0u);
  if (lead == 0x95 && trail <= 0x9E) return t;
  if (!is_hangul_syllable(code)) return std::nullopt;
  // 0x889F has t = 94 and lands in cell 94, so the unused first half of lead 0x88 is exactly the
  // room the jamo take.
  return (lead - 0x88u) * 188u + t;
}

Code code_of_spelling_cell(std::size_t index) {
  if (index < 94) {
    const unsigned t = 0x40u + static_cast<unsigned>(index);
    return make_code(0x95, static_cast<unsigned char>(t >= 0x7F ? t + 1 : t));
  }
  // Cell 2443 gives lead 0x88 + 12 and r = 187, stepped over 0x7F to trail 0xFC: 0x94FC.
  const unsigned r = static_cast<unsigned>(index % 188);
  return make_code(static_cast<unsigned char>(0x88 + index / 188),
                   static_cast<unsigned char>(0x40 + r + (r > 62 ? 1 : 0)));
}

std::optional<HangulSpellingTable> HangulSpellingTable::Parse(std::span<const std::uint8_t> bytes,
                                                              std::string* problem) {
  auto fail = [&](std::string text) -> std::optional<HangulSpellingTable> {
    if (problem) *problem = std::move(text);
    return std::nullopt;
  };
  const bool capitalised = bytes.size() == kCapitalisedSize;
  if (bytes.size() != kLowerSize && !capitalised) {
    return fail("size " + std::to_string(bytes.size()) + ", expected " + std::to_string(kLowerSize) +
                " or " + std::to_string(kCapitalisedSize));
  }
  if (capitalised && bytes.back() != 0x1A) return fail("the capitalised table does not end in 0x1A");
  for (std::size_t i = 0; i < kLowerSize; ++i) {
    const auto b = bytes[i];
    const bool ok = b == ' ' || (b >= 'a' && b <= 'z') || (capitalised && i % kCellWidth == 0 && b >= 'A' && b <= 'Z');
    if (!ok) return fail("cell " + std::to_string(i / kCellWidth) + " holds a byte that is not a letter");
  }
  // The view leaves out the closing 0x1A, so both forms have the same layout from here on.
  return HangulSpellingTable(bytes.first(kLowerSize), capitalised);
}

const HangulSpellingTable& HangulSpellingTable::BuiltinLower() {
  static const HangulSpellingTable table = load_builtin(kCodeTableType);
  return table;
}

const HangulSpellingTable& HangulSpellingTable::BuiltinCapitalised() {
  static const HangulSpellingTable table = load_builtin(kCapitalisedSpellingType);
  return table;
}

std::string_view HangulSpellingTable::Cell(std::size_t index) const {
  if (index >= kCells) return kNoSpelling;
  return {reinterpret_cast<const char*>(cells_.data()) + index * kCellWidth, kCellWidth};
}

std::string_view HangulSpellingTable::SpellingOf(Code code) const {
  const auto cell = spelling_cell_of(code);
  return cell ? Cell(*cell) : kNoSpelling;
}

HangulSpellingTable::HangulSpellingTable(std::span<const std::uint8_t> cells, bool capitalised)
    : cells_(cells), capitalised_(capitalised), by_spelling_(kSpelledCells) {
  // Index order first, then a stable sort: equal cells, such as the blank ones, stay in index
  // order, and the binary search meets the lowest index.
  for (std::size_t i = 0; i < kSpelledCells; ++i) by_spelling_[i] = static_cast<std::uint16_t>(i);
  std::stable_sort(by_spelling_.begin(), by_spelling_.end(), [this](std::uint16_t a, std::uint16_t b) {
    return std::memcmp(cells_.data() + a * kCellWidth, cells_.data() + b * kCellWidth, kCellWidth) < 0;
  });
}

std::optional<Code> HangulSpellingTable::CodeOf(std::string_view spelling) const {
  if (spelling.empty() || spelling.size() > kCellWidth) return std::nullopt;
  char key[kCellWidth];
  std::memset(key, ' ', kCellWidth);
  std::memcpy(key, spelling.data(), spelling.size());
  // Blank cells belong to jamo without a spelling; a blank key would match the first of them.
  if (key[0] == ' ') return std::nullopt;
  // The first cell (by index) that holds the spelling.
  const auto at = std::lower_bound(by_spelling_.begin(), by_spelling_.end(), key, [this](std::uint16_t cell, const char* k) {
    return std::memcmp(cells_.data() + cell * kCellWidth, k, kCellWidth) < 0;
  });
  // lower_bound stops at the first cell not below the key, which may hold another spelling.
  if (at == by_spelling_.end() || std::memcmp(cells_.data() + *at * kCellWidth, key, kCellWidth) != 0)
    return std::nullopt;
  return code_of_spelling_cell(*at);
}

}  // namespace qvt::engine
