/*
 * Checks the kana tests and folding against literal values, then two file helpers against
 * in-memory files and a clock that only adds up waits. The helper tests set a number of failures
 * first, so the expected waits and counts follow from that number.
 */
#include "lookup/dict/kana_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lookup/dict/file_access.h"
#include "lookup/dict/memory_files.h"
#include "lookup/dict/scramble.h"

namespace qvt::lookup {
namespace {

TEST(KanaTextTest, IsAllKana) {
  const struct {
    std::u16string text;
    bool expected;
  } kCases[] = {
      {u"カタカナ？", true}, {u"カタカナa", false}, {u"", true}, {u"ひらがな", true},
      {u"よ*む", true},      {u"ゔヴ", true},       {u"読む", false}, {u"（かっこ） ・ー", true},
  };
  for (const auto& c : kCases) EXPECT_EQ(IsAllKana(c.text), c.expected) << std::string(c.text.begin(), c.text.end());
}

TEST(KanaTextTest, KatakanaToHiragana) {
  // The last unit is half-width and lies outside the folded range, so it stays like the three
  // before it.
  std::u16string s = u"ァカヴヵヶーｶ";
  KatakanaToHiragana(s);
  EXPECT_EQ(s, u"ぁかゔヵヶーｶ");
}

TEST(KanaTextTest, IsSjisLeadByte) {
  for (int b : {0x81, 0x9F, 0xE0, 0xFC}) EXPECT_TRUE(IsSjisLeadByte(static_cast<unsigned char>(b)));
  // 0x80, 0xA0, 0xDF and 0xFD are the direct neighbours of the lead ranges 0x81-0x9F and
  // 0xE0-0xFC.
  for (int b : {0x41, 0x80, 0xA0, 0xDF, 0xFD}) EXPECT_FALSE(IsSjisLeadByte(static_cast<unsigned char>(b)));
}

TEST(FileHelpersTest, OpenExistingFile) {
  MemoryFiles files;
  FakeClock clock;
  EXPECT_EQ(OpenExistingFile(files, clock, "/missing"), nullptr);
  // A missing file is given up without waiting; waits are for a file that exists but does not
  // open.
  EXPECT_EQ(clock.slept_ms(), 0);
  files.Put("/there", {1, 2, 3});
  files.FailOpens(2);
  EXPECT_NE(OpenExistingFile(files, clock, "/there"), nullptr);
  EXPECT_EQ(clock.slept_ms(), 1000);
  files.FailOpens(7);
  EXPECT_EQ(OpenExistingFile(files, clock, "/there"), nullptr);
  EXPECT_EQ(clock.slept_ms(), 1000 + 7 * 500);  // a wait follows the last attempt too
}

TEST(FileHelpersTest, ReadExamplesRecordsDescramblesByFilePosition) {
  std::vector<std::uint8_t> plain(600);
  for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 7);
  std::vector<std::uint8_t> stored = plain;
  Scramble(stored, 0);
  MemoryFiles files;
  files.Put("/ex", stored);
  auto file = files.Open("/ex");
  std::vector<std::uint8_t> out(40);
  // Bytes 250 to 289 are read; from 256 on p >> 8 is 1, so descrambling by buffer offset instead
  // of file position would show here.
  EXPECT_EQ(ReadExamplesRecords(*file, 250, out, 2, 20), 20u);  // crosses position 256
  EXPECT_TRUE(std::equal(out.begin(), out.end(), plain.begin() + 250));
  // Ten bytes follow position 590: two records of four, and two bytes left over.
  EXPECT_EQ(ReadExamplesRecords(*file, 590, out, 4, 10), 2u);  // only whole records count
  files.FailSeeks("/ex", 1);
  EXPECT_EQ(ReadExamplesRecords(*file, 0, out, 2, 20), 0u);  // no retry
}

}  // namespace
}  // namespace qvt::lookup
