/*
 * Turns the raw bytes of the class table and the matrix into look-up objects, and writes both back
 * in the same layout. Each Bind compares the exact size with the counts at the front before it
 * reads a record or value, and returns a TableError rather than a half-built object. The bytes
 * stay where they are, while the rows and columns of the classes and a column-ordered copy of the
 * matrix are kept beside them. CheckConnectionIndices ties the two together, so it has to pass
 * before a class's row or column indexes the matrix.
 */
#include "engine/analysis/connection_table.h"

#include <algorithm>
#include <cstring>

#include "platform/binary_io.h"

namespace qvt::engine {

namespace {
constexpr std::size_t kNumbersSize = 24;
constexpr std::size_t kWordOffset = 24;
}  // namespace

Loaded<ConnectionTable> ConnectionTable::Bind(std::span<const std::uint8_t> bytes, ConnectionShape shape) {
  const std::string name = "CON_TBL";
  // The word has to fill the record after the six numbers, as in 24 + 32 = 56 or 24 + 204 = 228;
  // field() and word() work out their offsets from this shape unchecked.
  if (shape.record_size != kNumbersSize + shape.word_width) return TableError{name, "bad record shape"};
  if (bytes.size() < 4) return TableError{name, "shorter than its count"};
  std::int32_t count = static_cast<std::int32_t>(platform::load_u32(bytes, 0));
  if (count < 0) return TableError{name, "negative count"};
  // Computed in 64 bits so that a large count cannot wrap round to a matching size. Two records of
  // 56 bytes need exactly 4 + 112 = 116 bytes; extra bytes at the end are refused too.
  std::uint64_t expected = 4 + static_cast<std::uint64_t>(count) * shape.record_size;
  if (expected != bytes.size())
    return TableError{name, "count " + std::to_string(count) + " does not match the size " +
                                std::to_string(bytes.size())};
  ConnectionTable t;
  t.records_ = bytes.subspan(4);
  t.count_ = count;
  t.shape_ = shape;
  t.rows_.resize(static_cast<std::size_t>(count));
  t.columns_.resize(static_cast<std::size_t>(count));
  // field() reads through records_ and shape_, so both must be set before this loop.
  for (std::int32_t i = 0; i < count; ++i) {
    t.rows_[static_cast<std::size_t>(i)] = t.field(i, 0);
    t.columns_[static_cast<std::size_t>(i)] = t.field(i, 4);
    auto w = t.records_.subspan(static_cast<std::size_t>(i) * shape.record_size + kWordOffset, shape.word_width);
    if (std::find(w.begin(), w.end(), 0) == w.end())
      return TableError{name, "record " + std::to_string(i) + ": word without terminator"};
  }
  return t;
}

// The numbers go out in the order of the offsets 0 to 20 that at() reads. The shape itself is not
// stored, so Bind must be given the same one.
std::vector<std::uint8_t> ConnectionTable::Write(std::span<const ConnectionClass> classes, ConnectionShape shape) {
  platform::ByteWriter out;
  out.i32(static_cast<std::int32_t>(classes.size()));
  for (const auto& c : classes) {
    out.i32(c.row);
    out.i32(c.column);
    out.i32(c.major);
    out.i32(c.minor);
    out.i32(c.conj_type);
    out.i32(c.conj_form);
    out.fixed_text(c.word, shape.word_width);
  }
  return out.take();
}

ConnectionClass ConnectionTable::at(std::int32_t index) const {
  ConnectionClass c;
  c.row = field(index, 0);
  c.column = field(index, 4);
  c.major = field(index, 8);
  c.minor = field(index, 12);
  c.conj_type = field(index, 16);
  c.conj_form = field(index, 20);
  c.word = std::string(word(index));
  return c;
}

std::string_view ConnectionTable::word(std::int32_t index) const {
  const char* p = reinterpret_cast<const char*>(records_.data()) +
                  static_cast<std::size_t>(index) * shape_.record_size + kWordOffset;
  return std::string_view(p, strnlen(p, shape_.word_width));
}

// A linear scan through the records, as major and minor are not copied out like the rows and
// columns.
std::int32_t ConnectionTable::FindConnectionIndex(std::int32_t major, std::int32_t minor) const {
  for (std::int32_t i = 0; i < count_; ++i)
    if (field(i, 8) == major && field(i, 12) == minor) return i;
  return -1;
}

Loaded<ConnectionMatrix> ConnectionMatrix::Bind(std::span<const std::uint8_t> bytes, int planes) {
  const std::string name = "CON_MTR";
  if (bytes.size() < 8) return TableError{name, "shorter than its dimensions"};
  std::int32_t rows = static_cast<std::int32_t>(platform::load_u32(bytes, 0));
  std::int32_t columns = static_cast<std::int32_t>(platform::load_u32(bytes, 4));
  if (rows < 0 || columns < 0 || planes < 1) return TableError{name, "negative dimensions"};
  std::uint64_t expected = 8 + static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(columns) *
                                   static_cast<std::uint64_t>(planes);
  if (expected != bytes.size())
    return TableError{name, std::to_string(rows) + " x " + std::to_string(columns) +
                                " does not match the size " + std::to_string(bytes.size())};
  ConnectionMatrix m;
  m.values_ = bytes.subspan(8);
  m.rows_ = rows;
  m.columns_ = columns;
  m.planes_ = planes;
  m.by_column_.resize(m.values_.size());
  // value() needs values_, columns_ and planes_ already set. With 2 rows, 3 columns and 2 planes,
  // row 1, column 2, plane 0 is read from (1 * 2 + 0) * 3 + 2 = 8 and stored at (0 * 3 + 2) * 2 +
  // 1 = 5.
  for (int plane = 0; plane < planes; ++plane)
    for (std::int32_t column = 0; column < columns; ++column)
      for (std::int32_t row = 0; row < rows; ++row)
        m.by_column_[(static_cast<std::size_t>(plane) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(column)) * static_cast<std::size_t>(rows) +
                     static_cast<std::size_t>(row)] = m.value(row, column, plane);
  return m;
}

// The values must already lie as value() reads them: for each row, the columns of plane 0, then
// those of the next plane. The plane count is not written, so the reader has to know it.
std::vector<std::uint8_t> ConnectionMatrix::Write(std::int32_t rows, std::int32_t columns,
                                                  std::span<const std::uint8_t> values) {
  platform::ByteWriter out;
  out.i32(rows);
  out.i32(columns);
  out.bytes(values);
  return out.take();
}

std::optional<TableError> CheckConnectionIndices(const ConnectionTable& table, const ConnectionMatrix& matrix) {
  for (std::int32_t i = 0; i < table.count(); ++i) {
    std::int32_t r = table.row(i);
    std::int32_t c = table.column(i);
    if (r < 0 || r >= matrix.rows() || c < 0 || c >= matrix.columns())
      return TableError{"CON_TBL", "record " + std::to_string(i) + ": row " + std::to_string(r) + " or column " +
                                       std::to_string(c) + " outside the matrix"};
  }
  return std::nullopt;
}

}  // namespace qvt::engine
