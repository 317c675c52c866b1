/*
 * Checks the Korean-to-Japanese record: its fields against fixed byte offsets, which of them
 * decide whether two entries are equal, and which a group shares. The tests start from one sample
 * whose fields are all non-zero, so a field that is lost or left uncopied differs from a zeroed
 * one.
 */
#include "engine/common/dic_record_kj.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/common/indexed_dic.h"

namespace qvt::engine {
namespace {

DicRecord_KJ Sample() {
  DicRecord_KJ r{};
  set_field_text(r.Headword, "\x88\x4a\x88\x60");
  r.PosGroup = 1;
  r.PosEntry = 2;
  r.ConjType = 3;
  r.ConjForm = 4;
  set_field_text(r.Japanese, "\x88\xa4");
  set_field_text(r.Attributes, "AT");
  set_field_text(r.AuxCode, "AC");
  // The two bytes differ to expose a swapped order: 0x0102 must be stored as 02, then 01.
  r.Mark = 0x0102;
  set_field_text(r.AuxText, "TX");
  r.Weight = 0x0304;
  r.GroupLink = -1;
  r.Status = ' ';
  // Reserved starts at 325, so this is byte 335, the last of the record; a round trip that stops
  // early loses it.
  r.Reserved[10] = 0x77;
  return r;
}

TEST(DicRecordKJ, FieldsLieAtTheirOffsetsAndSurviveARoundTrip) {
  const DicRecord_KJ r = Sample();
  const auto bytes = RecordBytes(r);
  ASSERT_EQ(bytes.size(), 336u);
  EXPECT_EQ(bytes[0], 0x88);
  EXPECT_EQ(bytes[202], 1);
  EXPECT_EQ(bytes[203], 2);
  EXPECT_EQ(bytes[204], 3);
  EXPECT_EQ(bytes[205], 4);
  EXPECT_EQ(bytes[206], 0x88);
  EXPECT_EQ(bytes[288], 'A');
  EXPECT_EQ(bytes[298], 'A');
  EXPECT_EQ(bytes[304], 0x02);
  EXPECT_EQ(bytes[305], 0x01);
  EXPECT_EQ(bytes[306], 'T');
  EXPECT_EQ(bytes[320], 0x04);
  EXPECT_EQ(bytes[321], 0x03);
  // A link of -1 is stored in two's complement, both bytes 0xFF, and must come back negative.
  EXPECT_EQ(bytes[322], 0xFF);
  EXPECT_EQ(bytes[323], 0xFF);
  EXPECT_EQ(bytes[324], ' ');
  EXPECT_EQ(bytes[335], 0x77);

  auto back = DicRecord_KJ::parse(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(RecordBytes(*back), bytes);
  EXPECT_FALSE(DicRecord_KJ::parse(std::span(bytes).first(335)));
}

TEST(DicRecordKJ, SameEntryComparesTheEntryFieldsOnly) {
  struct Case {
    const char* field;
    std::function<void(DicRecord_KJ&)> change;
    bool same;
  };
  // Each row changes one field and says whether the records still count as the same entry. The
  // last row writes byte 60 of a field whose text is two bytes long, so only bytes behind the
  // terminator change.
  const Case cases[] = {
      {"Headword", [](DicRecord_KJ& r) { r.Headword[1] = 0x4b; }, false},
      {"PosGroup", [](DicRecord_KJ& r) { r.PosGroup = 9; }, false},
      {"PosEntry", [](DicRecord_KJ& r) { r.PosEntry = 9; }, false},
      {"ConjType", [](DicRecord_KJ& r) { r.ConjType = 9; }, false},
      {"ConjForm", [](DicRecord_KJ& r) { r.ConjForm = 9; }, false},
      {"Japanese", [](DicRecord_KJ& r) { set_field_text(r.Japanese, "x"); }, false},
      {"Attributes", [](DicRecord_KJ& r) { set_field_text(r.Attributes, "x"); }, false},
      {"AuxCode", [](DicRecord_KJ& r) { set_field_text(r.AuxCode, "x"); }, false},
      {"Mark", [](DicRecord_KJ& r) { r.Mark = 0; }, false},
      {"AuxText", [](DicRecord_KJ& r) { set_field_text(r.AuxText, "x"); }, false},
      {"Weight", [](DicRecord_KJ& r) { r.Weight = 10; }, true},
      {"GroupLink", [](DicRecord_KJ& r) { r.GroupLink = 2; }, true},
      {"Status", [](DicRecord_KJ& r) { r.Status = '*'; }, true},
      {"bytes behind a text's end", [](DicRecord_KJ& r) { r.Japanese[60] = 'z'; }, true},
  };
  for (const auto& c : cases) {
    // A fresh sample for each row keeps one change from hiding the effect of the next.
    DicRecord_KJ r = Sample();
    c.change(r);
    EXPECT_EQ(SameEntry(Sample(), r), c.same) << c.field;
  }
}

TEST(DicRecordKJ, GroupRecordsShareAllButTheirOwnFields) {
  DicRecord_KJ from = Sample();
  DicRecord_KJ to{};
  // These five values differ from the sample's, for example PosEntry 42 against 2, so a field
  // copied by mistake is noticed.
  set_field_text(to.Headword, "own");
  to.PosEntry = 42;
  to.Mark = 1;
  to.GroupLink = 0;
  to.Status = '*';
  CopyGroupShared(to, from);
  EXPECT_EQ(to.headword(), "own");
  EXPECT_EQ(to.PosEntry, 42);
  EXPECT_EQ(to.Mark, 1);
  EXPECT_EQ(to.GroupLink, 0);
  EXPECT_EQ(to.Status, '*');
  // From here on the target held zeros before the copy, so the sample's values can only have come
  // from it.
  EXPECT_EQ(to.PosGroup, 1);
  EXPECT_EQ(to.ConjType, 3);
  EXPECT_EQ(to.ConjForm, 4);
  EXPECT_EQ(field_text(to.Japanese), field_text(from.Japanese));
  EXPECT_EQ(field_text(to.Attributes), "AT");
  EXPECT_EQ(field_text(to.AuxCode), "AC");
  EXPECT_EQ(field_text(to.AuxText), "TX");
  EXPECT_EQ(to.Weight, 0x0304);
}

}  // namespace
}  // namespace qvt::engine
