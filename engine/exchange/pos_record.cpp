/*
 * Fills and adjusts a table of source and target spans whose record 0 is a header holding the span
 * count. Source spans can be carried through a position map, both sides clipped to their text
 * lengths, and byte offsets finally turned into Shift-JIS character counts. The adjustments
 * rewrite the records in place, so steps that work in bytes must come before the conversion to
 * characters.
 */
#include "engine/exchange/pos_record.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/text_bounds.h"

namespace qvt::engine {
namespace {

// chars_before[i] = number of characters that start before byte i, for
// i = 0 .. text.size(). A lead byte in the last position is one character.
std::vector<std::int32_t> character_starts(std::string_view text) {
  // The extra entry lets a span that ends at the end of the text be looked up.
  std::vector<std::int32_t> chars_before(text.size() + 1, 0);
  std::int32_t count = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t width = platform::is_sjis_lead(static_cast<unsigned char>(text[i])) ? 2 : 1;
    chars_before[i] = count;
    // The second byte lies behind its character's start, so it already counts that character:
    // bytes 82 A0 61 give 0, 1, 1, 2.
    if (width == 2 && i + 1 < text.size()) chars_before[i + 1] = count + 1;
    ++count;
    i += width;
  }
  chars_before[text.size()] = count;
  return chars_before;
}

// The byte span as (clamped start, clamped end) within a text of `length`.
std::pair<std::size_t, std::size_t> bounded_span(std::int32_t offset, std::int32_t count, std::size_t length) {
  const std::size_t start = std::min<std::size_t>(offset < 0 ? 0 : static_cast<std::size_t>(offset), length);
  const std::size_t n = count < 0 ? 0 : static_cast<std::size_t>(count);
  // Comparing with the remaining length avoids adding an unbounded count to start.
  return {start, start + std::min(n, length - start)};
}

// With the table 0, 1, 1, 2, offset 2 and length 5 are cut to bytes 2 to 3 and become offset 1,
// length 1. A span starting on a second byte leaves that character out.
void to_char_counts(std::int32_t& offset, std::int32_t& length, const std::vector<std::int32_t>& chars_before) {
  const auto [start, end] = bounded_span(offset, length, chars_before.size() - 1);
  offset = chars_before[start];
  length = chars_before[end] - chars_before[start];
}

void clip(std::int32_t& offset, std::int32_t& length, std::size_t text_length) {
  const std::int64_t limit = static_cast<std::int64_t>(text_length);
  // An offset equal to the limit is reset as well, so an empty text zeroes every span.
  if (offset < 0 || length < 0 || offset >= limit) {
    offset = 0;
    length = 0;
    return;
  }
  // The sum is formed in 64 bits, as two large 32-bit values could overflow. With limit 10, offset
  // 8 and length 5 become length 2.
  if (static_cast<std::int64_t>(offset) + length > limit) length = static_cast<std::int32_t>(limit - offset);
}

}  // namespace

// The header's count is capped by the records present after it: 5 claimed in a table of 4 gives 3.
std::size_t PosTable::span_count() const {
  if (records_.empty() || records_[0].target_offset <= 0) return 0;
  return std::min(static_cast<std::size_t>(records_[0].target_offset), records_.size() - 1);
}

// Wipes the header too, so span_count is 0 until set_header runs.
void PosTable::clear() const {
  if (!records_.empty()) std::memset(records_.data(), 0, records_.size_bytes());
}

void PosTable::set_header(std::int32_t span_count, std::int32_t running_index) const {
  if (records_.empty()) return;
  records_[0].target_offset = span_count;
  records_[0].target_length = running_index;
}

void MapSourcePositions(const PosTable& table, std::span<const std::uint32_t> position_map) {
  if (position_map.empty()) return;
  const std::size_t last = position_map.size() - 1;
  // Positions outside the map take its first or last entry.
  auto entry = [&](std::int64_t index) {
    return static_cast<std::int32_t>(position_map[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, last))]);
  };
  for (PosRecord& r : table.spans()) {
    const std::int64_t s = r.source_offset;
    const std::int64_t n = std::max<std::int32_t>(r.source_length, 0);
    const std::int32_t begin = entry(s);
    // The end is mapped as a position of its own because the map may stretch a span: with the map
    // 0, 1, 3, 4, offset 1 and length 2 become offset 1 and length 3.
    const std::int32_t end = entry(s + n);
    r.source_offset = begin;
    r.source_length = std::max(end - begin, 0);
  }
}

void ClipSpans(const PosTable& table, std::size_t source_length, std::size_t target_length) {
  for (PosRecord& r : table.spans()) {
    clip(r.source_offset, r.source_length, source_length);
    clip(r.target_offset, r.target_length, target_length);
  }
}

std::int32_t CountDbcsChars(std::string_view text, std::size_t start, std::size_t byte_count) {
  start = std::min(start, text.size());
  const std::size_t end = start + std::min(byte_count, text.size() - start);
  std::int32_t count = 0;
  std::size_t i = 0;
  // Walking starts at byte 0, not at start, since only the preceding bytes tell whether a byte
  // begins a character.
  while (i < end) {
    if (i >= start) ++count;
    i += platform::is_sjis_lead(static_cast<unsigned char>(text[i])) ? 2 : 1;
  }
  return count;
}

void PosRecordsToCharCounts(const PosTable& table, std::string_view source, std::string_view output) {
  const std::span<PosRecord> spans = table.spans();
  if (spans.empty()) return;
  // Each text is scanned once here; every span then needs only lookups.
  const std::vector<std::int32_t> source_chars = character_starts(source);
  const std::vector<std::int32_t> output_chars = character_starts(output);
  for (PosRecord& r : spans) {
    to_char_counts(r.source_offset, r.source_length, source_chars);
    to_char_counts(r.target_offset, r.target_length, output_chars);
  }
}

// A null table succeeds with nothing written. Too small a capacity is replaced by the 2 records
// needed, header and span, and false is returned.
bool FillSingleSpan(PosRecord* table, std::int32_t& capacity, std::int32_t source_length,
                    std::int32_t target_length) {
  if (table == nullptr) return true;
  if (capacity <= 1) {
    capacity = 2;
    return false;
  }
  const PosTable view(table, capacity);
  view.clear();
  view.set_header(1, 0);
  view.records()[1].source_length = source_length;
  view.records()[1].target_length = target_length;
  return true;
}

}  // namespace qvt::engine
