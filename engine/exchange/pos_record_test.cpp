/*
 * Checks the word-position table on small hand-built record arrays. Most tests build an array with
 * table_with, run one operation through a PosTable view and compare the source and target spans
 * that come back. The expected values pin down the limits: header counts above the capacity,
 * positions beyond the map, spans beyond their text. Records outside the view or the header count
 * are given marker values to show that they stay untouched.
 */
#include "engine/exchange/pos_record.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace qvt::engine {
namespace {

struct Span {
  std::int32_t offset, length;
  bool operator==(const Span&) const = default;
};

// Each pair is target first, source second. The capacity must be at least the number of spans plus
// one, since records are indexed unchecked after the header.
std::vector<PosRecord> table_with(std::initializer_list<std::pair<Span, Span>> spans, std::size_t capacity) {
  std::vector<PosRecord> records(capacity, PosRecord{});
  records[0].target_offset = static_cast<std::int32_t>(spans.size());
  std::size_t i = 1;
  for (const auto& [target, source] : spans) {
    records[i].target_offset = target.offset;
    records[i].target_length = target.length;
    records[i].source_offset = source.offset;
    records[i].source_length = source.length;
    ++i;
  }
  return records;
}

Span source_of(const PosRecord& r) { return {r.source_offset, r.source_length}; }
Span target_of(const PosRecord& r) { return {r.target_offset, r.target_length}; }

TEST(PosRecord, HeaderCountIsBoundedByTheCapacity) {
  std::vector<PosRecord> records(3, PosRecord{});
  struct Case { std::int32_t count; std::int32_t capacity; std::size_t expected; };
  // Count 7 in capacity 3 gives 2, because the header takes one of the three records; with
  // capacity 1 no span fits.
  constexpr Case cases[] = {{2, 3, 2}, {7, 3, 2}, {0, 3, 0}, {-4, 3, 0}, {5, 1, 0}, {5, 0, 0}};
  for (const Case& c : cases) {
    records[0].target_offset = c.count;
    EXPECT_EQ(PosTable(records.data(), c.capacity).span_count(), c.expected) << c.count << "/" << c.capacity;
  }
  EXPECT_TRUE(PosTable(nullptr, 5).empty());
}

TEST(PosRecord, MapSourcePositionsToInputBytes) {
  // 日本 語 (one removed blank): characters 0,1,2 start at bytes 0,2,5; length 7.
  const std::array<std::uint32_t, 4> map{0, 2, 5, 7};
  // Characters 0 and 1 start at map[0] = 0 and end at map[2] = 5, so the removed blank at byte 4
  // falls inside the span.
  auto records = table_with({{{0, 0}, {0, 2}}, {{0, 0}, {2, 1}}, {{0, 0}, {1, 0}}}, 4);
  MapSourcePositions(PosTable(records.data(), 4), map);
  // The parentheses keep the macro from splitting the braced values at their comma.
  EXPECT_EQ(source_of(records[1]), (Span{0, 5}));
  EXPECT_EQ(source_of(records[2]), (Span{5, 2}));
  EXPECT_EQ(source_of(records[3]), (Span{2, 0}));
}

TEST(PosRecord, MapSourcePositionsNeverReadsPastTheMap) {
  const std::array<std::uint32_t, 3> map{0, 2, 4};
  // Span (1, 9) would end at position 10, which is held at the last entry: 4 - 2 leaves length 2.
  // For (40, 2) both ends are held at 4, so the length is 0.
  auto records = table_with({{{0, 0}, {1, 9}}, {{0, 0}, {40, 2}}, {{0, 0}, {-3, 1}}}, 4);
  MapSourcePositions(PosTable(records.data(), 4), map);
  EXPECT_EQ(source_of(records[1]), (Span{2, 2}));
  EXPECT_EQ(source_of(records[2]), (Span{4, 0}));
  EXPECT_EQ(source_of(records[3]), (Span{0, 0}));
}

TEST(PosRecord, ClipsSpansToTheirTexts) {
  struct Case { Span in; Span expected; };
  constexpr Case cases[] = {
      {{0, 4}, {0, 4}},
      {{2, 9}, {2, 8}},     // runs past the end: shortened
      {{10, 1}, {0, 0}},    // starts at the end
      {{25, 3}, {0, 0}},    // wholly beyond
      {{-1, 3}, {0, 0}},
      {{3, -2}, {0, 0}},
      {{5, 0x7FFFFFFF}, {5, 5}},  // no overflow in offset + length
  };
  for (const Case& c : cases) {
    // One case serves both sides, as both texts are given as 10 bytes long.
    auto records = table_with({{c.in, c.in}}, 2);
    ClipSpans(PosTable(records.data(), 2), 10, 10);
    EXPECT_EQ(source_of(records[1]), c.expected) << c.in.offset << "," << c.in.length;
    EXPECT_EQ(target_of(records[1]), c.expected);
  }
}

TEST(PosRecord, CountsDoubleByteCharacters) {
  // Characters start at bytes 0, 2, 4 and 5. The literal is split around "A" because a hex escape
  // would otherwise take it as another digit.
  const std::string_view text = "\x93\xfa\x96\x7b" "A" "\x8c\xea";  // 日本A語
  struct Case { std::size_t start, bytes; std::int32_t expected; };
  constexpr Case cases[] = {
      {0, 7, 4}, {0, 4, 2}, {4, 1, 1}, {1, 2, 1},  // byte 1 is a trail byte; byte 2 starts 本
      {5, 100, 1}, {7, 3, 0}, {50, 3, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CountDbcsChars(text, c.start, c.bytes), c.expected) << c.start;
  EXPECT_EQ(CountDbcsChars("A\x93", 0, 2), 2);  // a lead byte at the end is one character
}

TEST(PosRecord, ByteSpansBecomeCharacterCounts) {
  // 日本語です -> 日本語 is bytes 0..6 of the source, 3 characters.
  const std::string_view source = "\x93\xfa\x96\x7b\x8c\xea\x82\xc5\x82\xb7";
  const std::string_view output = "\x88\x9f" "AB\x88\xa0";  // two engine-code syllables around ASCII
  // Output characters start at bytes 0, 2, 3 and 4. Target (2, 30) therefore has one character
  // before it and three from there to the end, giving (1, 3).
  auto records = table_with({{{0, 4}, {0, 6}}, {{4, 2}, {6, 4}}, {{2, 30}, {8, 30}}}, 4);
  PosRecordsToCharCounts(PosTable(records.data(), 4), source, output);
  EXPECT_EQ(source_of(records[1]), (Span{0, 3}));
  EXPECT_EQ(target_of(records[1]), (Span{0, 3}));
  EXPECT_EQ(source_of(records[2]), (Span{3, 2}));
  EXPECT_EQ(target_of(records[2]), (Span{3, 1}));
  EXPECT_EQ(source_of(records[3]), (Span{4, 1}));  // counts stop at the text's end
  EXPECT_EQ(target_of(records[3]), (Span{1, 3}));
}

TEST(PosRecord, NothingIsDoneOnAnEmptyHeader) {
  auto records = table_with({{{3, 4}, {5, 6}}}, 2);
  // With a count of 0, record 1 lies outside the spans; clipping it to 1 byte would otherwise turn
  // it into (0, 0).
  records[0].target_offset = 0;
  const std::array<std::uint32_t, 2> map{9, 9};
  MapSourcePositions(PosTable(records.data(), 2), map);
  ClipSpans(PosTable(records.data(), 2), 1, 1);
  PosRecordsToCharCounts(PosTable(records.data(), 2), "", "");
  EXPECT_EQ(source_of(records[1]), (Span{5, 6}));
  EXPECT_EQ(target_of(records[1]), (Span{3, 4}));
}

TEST(PosRecord, SingleSpanFollowsTheCapacityProtocol) {
  std::vector<PosRecord> records(3, PosRecord{});
  records[2].link = 77;
  std::int32_t capacity = 3;
  ASSERT_TRUE(FillSingleSpan(records.data(), capacity, 12, 8));
  EXPECT_EQ(capacity, 3);
  EXPECT_EQ(PosTable(records.data(), capacity).span_count(), 1u);
  EXPECT_EQ(source_of(records[1]), (Span{0, 12}));
  EXPECT_EQ(target_of(records[1]), (Span{0, 8}));
  EXPECT_EQ(records[2].link, 0);  // the whole capacity is cleared

  // A header-only table is not written; the caller is told to offer 2.
  std::vector<PosRecord> header_only(1, PosRecord{});
  // A marker that would be lost if the refused call cleared the table or wrote a header.
  header_only[0].target_offset = 5;
  capacity = 1;
  EXPECT_FALSE(FillSingleSpan(header_only.data(), capacity, 12, 8));
  EXPECT_EQ(capacity, 2);
  EXPECT_EQ(header_only[0].target_offset, 5);
}

TEST(PosRecord, WritesStayInsideTheCapacity) {
  // A guard record after the capacity must survive clearing.
  std::vector<PosRecord> records(3, PosRecord{});
  records[2].link = 123;
  PosTable view(records.data(), 2);
  view.clear();
  // The header claims 9 spans, but a view of two records has room for only 1.
  view.set_header(9, 1);
  ClipSpans(view, 4, 4);
  EXPECT_EQ(records[2].link, 123);
  EXPECT_EQ(view.span_count(), 1u);
}

}  // namespace
}  // namespace qvt::engine
