/*
 * Parse turns the text form into an array of seven rows of 94 codes, giving up on the whole table
 * at the first byte out of place, and Lookup reads that array back. Both choose the same row list
 * from the direction, so a row's position in that list is also its first index in codes_.
 */
#include "engine/common/hq_row_table.h"

#include <algorithm>

namespace qvt::engine {
namespace {

// Three-digit rows drop the U so that each title fills four characters: 1 gives "01KU", 13 gives
// "13KU" and 106 gives "106K".
std::string title_of(int row) {
  if (row >= 100) return std::to_string(row) + "K";
  return (row < 10 ? "0" : "") + std::to_string(row) + "KU";
}

bool fail(std::string* problem, std::string text) {
  if (problem) *problem = std::move(text);
  return false;
}

}  // namespace

std::optional<HqRowTable> HqRowTable::Parse(std::span<const std::uint8_t> bytes, HqDirection direction,
                                            std::string* problem) {
  if (bytes.size() != kSize) {
    fail(problem, "size " + std::to_string(bytes.size()) + ", expected " + std::to_string(kSize));
    return std::nullopt;
  }
  const auto& rows = direction == HqDirection::KsToEngine ? kKsRows : kEngineRows;
  HqRowTable table(direction);
  for (int r = 0; r < kRows; ++r) {
    const auto row = bytes.subspan(static_cast<std::size_t>(r) * kRowBytes, kRowBytes);
    const std::string where = "row " + std::to_string(r) + ": ";
    const std::string title = title_of(rows[static_cast<std::size_t>(r)]);
    if (!std::equal(title.begin(), title.end(), row.begin())) {
      fail(problem, where + "title is not " + title);
      return std::nullopt;
    }
    for (int line = 0; line <= 6; ++line) {
      const std::size_t end = line == 0 ? 4 : 6 + static_cast<std::size_t>(line) * 34 - 2;
      if (row[end] != '\r' || row[end + 1] != '\n') {
        fail(problem, where + "line " + std::to_string(line) + " does not end in CR LF");
        return std::nullopt;
      }
    }
    // This comes to 206, the last slot before the CR LF at 208.
    const std::size_t last_filler = 6 + 5 * 34 + 15 * 2;
    if (row[6] != '?' || row[7] != '?' || row[last_filler] != '?' || row[last_filler + 1] != '?') {
      fail(problem, where + "filler slots are not \"??\"");
      return std::nullopt;
    }
    for (int c = 0; c < kCells; ++c) {
      // The offset steps over line ends: cell 14 is at 36, but cell 15 is at 40 because 38 and 39
      // hold CR LF.
      const std::size_t at = hq_slot_offset(c);
      const Code code = make_code(row[at], row[at + 1]);
      const auto rc = row_cell_of(code);
      // Engine codes may use every row the arithmetic reaches; KS codes only
      // the 94 rows of KS X 1001.
      const int max_row = direction == HqDirection::KsToEngine ? 120 : 94;
      if (!rc || rc->row > max_row) {
        fail(problem, where + "cell " + std::to_string(c) + " holds no usable code");
        return std::nullopt;
      }
      table.codes_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = code;
    }
  }
  return table;
}

std::optional<Code> HqRowTable::Lookup(RowCell rc) const {
  const auto& rows = direction_ == HqDirection::KsToEngine ? kKsRows : kEngineRows;
  const auto it = std::find(rows.begin(), rows.end(), rc.row);
  if (it == rows.end() || rc.cell < 0 || rc.cell >= kCells) return std::nullopt;
  return codes_[static_cast<std::size_t>(it - rows.begin())][static_cast<std::size_t>(rc.cell)];
}

}  // namespace qvt::engine
