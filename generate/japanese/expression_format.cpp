/*
 * Converts expression records and description text between bytes and fields without judging what
 * the fields mean. The encoder and the decoder share one fixed layout, so an offset must change in
 * both together. Parsing cuts views out of the caller's text, which must outlive the lines, and
 * formatting joins lines with the same separators.
 */
#include "generate/japanese/expression_format.h"

#include <algorithm>

#include "platform/binary_io.h"

namespace qvt::jgen {

std::array<std::uint8_t, kExpressionRecordBytes> EncodeExpressionRecord(const ExpressionRecord& r) {
  // The zero fill settles the bytes no field covers, 9 to 11 and 20 to 23.
  std::array<std::uint8_t, kExpressionRecordBytes> b{};
  b[0] = static_cast<std::uint8_t>(r.status);
  std::copy(r.key.begin(), r.key.end(), b.begin() + 1);
  platform::store_u32(b, 12, static_cast<std::uint32_t>(r.words));
  platform::store_u32(b, 16, static_cast<std::uint32_t>(r.keyed));
  platform::store_u32(b, 24, static_cast<std::uint32_t>(r.textOffset));
  platform::store_u32(b, 28, static_cast<std::uint32_t>(r.textLength));
  return b;
}

// Takes the numbers as they stand; usable() is the separate check of their range.
ExpressionRecord DecodeExpressionRecord(std::span<const std::uint8_t> b) {
  ExpressionRecord r;
  r.status = static_cast<char>(b[0]);
  std::copy(b.begin() + 1, b.begin() + 9, r.key.begin());
  r.words = static_cast<std::int32_t>(platform::load_u32(b, 12));
  r.keyed = static_cast<std::int32_t>(platform::load_u32(b, 16));
  r.textOffset = static_cast<std::int32_t>(platform::load_u32(b, 24));
  r.textLength = static_cast<std::int32_t>(platform::load_u32(b, 28));
  return r;
}

std::optional<std::array<char, 8>> PadExpressionKey(std::string_view key) {
  if (key.empty() || key.size() > 8) return std::nullopt;
  std::array<char, 8> out;
  out.fill(' ');
  std::copy(key.begin(), key.end(), out.begin());
  return out;
}

std::optional<std::vector<ExpressionLine>> ParseDescription(std::string_view text, int words) {
  std::vector<ExpressionLine> lines;
  while (!text.empty()) {
    std::size_t end = text.find("\r\n");
    // Counting before the line is read refuses a surplus line at once. Empty text passes only when
    // `words` is 0.
    if (end == std::string_view::npos || static_cast<int>(lines.size()) >= words) return std::nullopt;
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 2);
    ExpressionLine fields;
    for (std::size_t f = 0; f + 1 < kExpressionFields; ++f) {
      std::size_t tab = line.find('\t');
      if (tab == std::string_view::npos) return std::nullopt;
      fields[f] = line.substr(0, tab);
      line.remove_prefix(tab + 1);
    }
    // The seventh field is whatever remains, so a further TAB stays inside it.
    fields[kExpressionFields - 1] = line;
    lines.push_back(fields);
  }
  if (static_cast<int>(lines.size()) != words) return std::nullopt;
  return lines;
}

std::string FormatDescription(std::span<const ExpressionLine> lines) {
  std::string out;
  for (const ExpressionLine& line : lines) {
    for (std::size_t f = 0; f < kExpressionFields; ++f) {
      if (f != 0) out += '\t';
      out += line[f];
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace qvt::jgen
