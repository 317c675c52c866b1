/*
 * Checks the byte layout of the Japanese-to-Korean record and the data file header, what entry
 * comparison leaves out, the texts for file errors, and the shortening of a text field in place.
 * Each test builds its own values in memory, so they need no files and no order.
 */
#include "engine/common/dic_record_jk.h"

#include <gtest/gtest.h>

#include "engine/common/dic_data_header.h"
#include "engine/common/dic_file_error.h"

namespace qvt::engine {
namespace {

TEST(DicRecordJK, RoundTripKeepsEveryByteAndFieldOffset) {
  std::vector<std::uint8_t> bytes(DicRecord_JK::kSize);
  // Since 7 is odd, the pattern repeats only after 256 bytes; no two of the 176 are alike, and a
  // shifted field shows.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
  auto r = DicRecord_JK::parse(bytes);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->PosGroup, bytes[42]);
  // Bytes 146 and 147 hold 0xFF and 0x06, so the little-endian Mark is 0x06FF.
  EXPECT_EQ(r->Mark, static_cast<std::int16_t>(bytes[146] | bytes[147] << 8));
  EXPECT_EQ(r->Status, static_cast<char>(bytes[163]));
  // Byte 167 is 0x92; the cast keeps its top bit out of an int's sign.
  EXPECT_EQ(static_cast<std::uint32_t>(r->ConnNo),
            bytes[164] | bytes[165] << 8 | bytes[166] << 16 | static_cast<std::uint32_t>(bytes[167]) << 24);
  platform::ByteWriter out;
  r->write(out);
  EXPECT_EQ(out.data(), bytes);
  EXPECT_FALSE(DicRecord_JK::parse(std::span(bytes).first(175)));
}

TEST(DicRecordJK, SameEntryIgnoresWeightStatusAndBytesBehindTerminator) {
  DicRecord_JK a{};
  set_field_text(a.Headword, "\x82\xa0\x82\xa2");
  set_field_text(a.Korean, "abc");
  DicRecord_JK b = a;
  b.Weight = 10;
  b.Status = '*';
  b.ConnNo = 5;
  b.Korean[10] = 'x';  // behind the terminator
  EXPECT_TRUE(SameEntry(a, b));
  b.Mark = 1;
  EXPECT_FALSE(SameEntry(a, b));
  // Undoes the change to Mark, so that ConjForm alone makes the difference.
  b = a;
  b.ConjForm = 1;
  EXPECT_FALSE(SameEntry(a, b));
}

TEST(DicDataHeader, WritesFieldsAndPadsToHeaderLength) {
  auto h = DicDataHeader::make("JK", 0, 176, 176);
  h.RecordCount = 3;
  h.DeletedCount = 1;
  platform::ByteWriter out;
  h.write(out, 176);
  ASSERT_EQ(out.size(), 176u);
  const auto& b = out.data();
  EXPECT_EQ(b[0], 'J');
  EXPECT_EQ(b[4], 1);
  EXPECT_EQ(b[12], 176);
  EXPECT_EQ(b[16], 3);
  EXPECT_EQ(b[20], 1);
  auto back = DicDataHeader::parse(b);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->LiveCount(), 2);
  EXPECT_FALSE(DicDataHeader::parse(std::span(b).first(23)));
}

TEST(DicFileError, MessagesNameThePath) {
  EXPECT_EQ(DicFileErrorMessage(-10, "u.DIC"), "辞書(u.DIC)が オープンできません！");
  EXPECT_EQ(DicFileErrorMessage(-51, "u.CCT"), "辞書(u.CCT)の 読み込みでエラーが発生しました！");
  EXPECT_EQ(DicFileErrorMessage(-22, "u.DDB"), "辞書(u.DDB)の 書き込みでエラーが発生しました！");
  EXPECT_EQ(DicFileErrorMessage(-40, "u.DDB"), "辞書(u.DDB)の ファイル内容が不正です！");
  EXPECT_EQ(DicFileErrorMessage(-1, "u.DDB"), "");
}

TEST(FixedField, TakesAPartOfItselfAsItsNewText) {
  // A stem cut from the word stored in the same field keeps its bytes.
  char field[8];
  set_field_text(field, "tabeta");
  // The new text is a view into the field being overwritten, so source and target overlap.
  set_field_text(field, field_text(field).substr(0, 3));
  EXPECT_EQ(field_text(field), "tab");
  // The old "eta" must be cleared, not just cut off by a terminator.
  EXPECT_EQ(std::string_view(field + 3, 5), std::string_view("\0\0\0\0\0", 5));
  set_field_text(field, field_text(field).substr(1));
  EXPECT_EQ(field_text(field), "ab");
}

}  // namespace
}  // namespace qvt::engine
