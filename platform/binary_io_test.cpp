/*
 * Pins down byte order, behaviour at the end of the data, and the cutting of text to a byte limit.
 * Literal arrays fix the layout independently of the writer, and the round trip checks reader and
 * writer against each other. Reads within a test share one position, so their order matters.
 */
#include "platform/binary_io.h"

#include <gtest/gtest.h>

#include "platform/text_bounds.h"

namespace qvt::platform {
namespace {

TEST(ByteReader, ReadsLittleEndianAndFailsAtTheEnd) {
  const std::uint8_t data[] = {0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFF};
  ByteReader r(data);
  EXPECT_EQ(r.u16(), 0x1234);
  EXPECT_EQ(r.u32(), 0x12345678u);
  EXPECT_EQ(r.remaining(), 1u);
  EXPECT_FALSE(r.u16());  // only one byte left
  EXPECT_FALSE(r.ok());
  // A byte is still unread, so only the failed flag can refuse this.
  EXPECT_FALSE(r.u8());   // stays failed
}

TEST(ByteReader, FixedTextStopsAtTerminatorAndRefusesShortFields) {
  const std::uint8_t data[] = {'a', 'b', 0, 'x', 'c', 'd', 'e'};
  ByteReader r(data);
  // The 'x' lies inside the four-byte field, so the next field starts at 'c'.
  EXPECT_EQ(r.fixed_text(4), "ab");
  EXPECT_EQ(r.fixed_text(3), "cde");  // unterminated field: all of it, no further
  EXPECT_FALSE(r.fixed_text(1));
}

TEST(ByteReader, SeekBeyondTheEndFails) {
  const std::uint8_t data[] = {1, 2, 3};
  ByteReader r(data);
  EXPECT_TRUE(r.seek(3));
  EXPECT_FALSE(r.seek(4));
  EXPECT_FALSE(r.ok());
}

TEST(ByteWriter, RoundTripsThroughReader) {
  ByteWriter w;
  w.u8(7);
  w.i16(-2);
  w.i32(-100000);
  w.u64(0x0102030405060708ull);
  w.fixed_text("abcdef", 4);
  // The reader borrows the writer's buffer, so nothing may be appended while it is in use.
  ByteReader r(w.data());
  EXPECT_EQ(r.u8(), 7);
  EXPECT_EQ(r.i16(), -2);
  EXPECT_EQ(r.i32(), -100000);
  EXPECT_EQ(r.u64(), 0x0102030405060708ull);
  EXPECT_EQ(r.fixed_text(4), "abc");  // cut to keep a terminator
  EXPECT_EQ(r.remaining(), 0u);
}

TEST(TextBounds, NeverSplitsADoubleByteCharacter) {
  // The literal is split because 'b' would otherwise be read as another hex digit of the escape.
  const std::string text = "a\x82\xA0" "b\x82\xA2";  // a あ b い in code page 932
  struct Case { std::size_t max; std::size_t expected; };
  // Limits 2 and 5 fall between a lead and its trail byte, so they drop to 1 and 4.
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 3}, Case{5, 4}, Case{6, 6}, Case{99, 6}}) {
    EXPECT_EQ(sjis_bounded_length(text, c.max), c.expected) << c.max;
  }
  EXPECT_EQ(sjis_bounded_length(std::string("a\x82", 2), 9), 1u);  // lead byte without trail
}

}  // namespace
}  // namespace qvt::platform
