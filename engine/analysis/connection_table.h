#pragma once
// The connection-class table CON_TBL and the connection matrix CON_MTR, read
// in place from the engine's resource bytes (which outlive the tables).
// Binding checks the whole layout once: the file sizes against the counts,
// every class word terminated inside its field, and every class's row and
// column inside the matrix, so later look-ups need no checks of their own.
// Immutable; any thread may read.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/table_error.h"
#include "platform/binary_io.h"

namespace qvt::engine {

// The engines differ in the width of the class word and in the number of
// value planes of the matrix.
struct ConnectionShape {
  std::size_t record_size;  // 24 bytes of numbers, then the word field
  std::size_t word_width;
  int planes;
};
inline constexpr ConnectionShape kConnectionShape_JK{56, 32, 1};
inline constexpr ConnectionShape kConnectionShape_KJ{228, 204, 2};

struct ConnectionClass {
  std::int32_t row = 0;     // matrix row when this class is the left word
  std::int32_t column = 0;  // matrix column when it is the right word
  std::int32_t major = 0;
  std::int32_t minor = 0;
  std::int32_t conj_type = 0;
  std::int32_t conj_form = 0;
  std::string word;  // code page 932 (engine code for Korean); empty = any word
};

class ConnectionTable {
 public:
  ConnectionTable() = default;
  static Loaded<ConnectionTable> Bind(std::span<const std::uint8_t> bytes, ConnectionShape shape);
  static std::vector<std::uint8_t> Write(std::span<const ConnectionClass> classes, ConnectionShape shape);

  std::int32_t count() const { return count_; }
  // The class at `index`, 0 <= index < count().
  ConnectionClass at(std::int32_t index) const;
  std::int32_t row(std::int32_t index) const { return rows_[static_cast<std::size_t>(index)]; }
  std::int32_t column(std::int32_t index) const { return columns_[static_cast<std::size_t>(index)]; }
  std::string_view word(std::int32_t index) const;
  // The first class with this part of speech, or -1.
  std::int32_t FindConnectionIndex(std::int32_t major, std::int32_t minor) const;

 private:
  // Inline with row, column and the matrix value: the analysis asks them for
  // every pair of neighbouring words it weighs.
  std::int32_t field(std::int32_t index, std::size_t offset) const {
    return static_cast<std::int32_t>(
        platform::load_u32(records_, static_cast<std::size_t>(index) * shape_.record_size + offset));
  }

  std::span<const std::uint8_t> records_;
  // Every class's row and column, copied out at binding: the analysis asks
  // them for each word it links, and the records are wide.
  std::vector<std::int32_t> rows_;
  std::vector<std::int32_t> columns_;
  std::int32_t count_ = 0;
  ConnectionShape shape_{};
};

class ConnectionMatrix {
 public:
  ConnectionMatrix() = default;
  static Loaded<ConnectionMatrix> Bind(std::span<const std::uint8_t> bytes, int planes);
  // `values` holds rows x columns bytes per plane, interleaved by row.
  static std::vector<std::uint8_t> Write(std::int32_t rows, std::int32_t columns,
                                         std::span<const std::uint8_t> values);

  std::int32_t rows() const { return rows_; }
  std::int32_t columns() const { return columns_; }
  int planes() const { return planes_; }
  // 0 means the left class cannot be followed by the right one.
  // The values of one column, row by row: the analysis weighs every word
  // of a position against one column, and the rows lie apart in the matrix.
  std::span<const std::uint8_t> column_values(std::int32_t column, int plane = 0) const {
    const std::size_t rows = static_cast<std::size_t>(rows_);
    return std::span<const std::uint8_t>(by_column_)
        .subspan((static_cast<std::size_t>(plane) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)) * rows, rows);
  }
  // Whether some left class, through either plane, may precede the column.
  bool column_connects(std::int32_t column) const {
    for (int plane = 0; plane < planes_; ++plane)
      for (std::uint8_t v : column_values(column, plane))
        if (v != 0) return true;
    return false;
  }
  // Whether the row of `plane` lets some right class follow.
  bool row_connects(std::int32_t row, int plane = 0) const {
    for (std::int32_t column = 0; column < columns_; ++column)
      if (value(row, column, plane) != 0) return true;
    return false;
  }
  std::uint8_t value(std::int32_t row, std::int32_t column, int plane = 0) const {
    const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(planes_) +
                            static_cast<std::size_t>(plane)) * static_cast<std::size_t>(columns_) +
                           static_cast<std::size_t>(column);
    return values_[at];
  }

 private:
  std::span<const std::uint8_t> values_;
  std::vector<std::uint8_t> by_column_;  // per plane, per column, per row
  std::int32_t rows_ = 0;
  std::int32_t columns_ = 0;
  int planes_ = 1;
};

// Fails when a class's row or column lies outside the matrix.
std::optional<TableError> CheckConnectionIndices(const ConnectionTable& table, const ConnectionMatrix& matrix);

inline Loaded<ConnectionTable> BindConnectionTable(std::span<const std::uint8_t> bytes,
                                                   ConnectionShape shape = kConnectionShape_JK) {
  return ConnectionTable::Bind(bytes, shape);
}
inline Loaded<ConnectionMatrix> BindConnectionMatrix(std::span<const std::uint8_t> bytes, int planes = 1) {
  return ConnectionMatrix::Bind(bytes, planes);
}

}  // namespace qvt::engine
