/*
 * Fills a zeroed TransConfig_KJ by hand, passes it to ReadTransConfig_KJ and compares what comes
 * back. Three cases are covered: plain values, fields at or past their limits, and a record cut
 * out of a longer block. Each test builds its own record, so their order does not matter.
 */
#include "engine/kj/trans_config_kj.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace qvt::kj {
namespace {

TEST(TransConfigKJ, ReadsTheSevenOptionsAndThePaths) {
  TransConfig_KJ c{};
  std::strcpy(c.UserDicPath2, "/home/u/dic/korean");
  c.PeriodOnly = 2;
  c.QuestionMark = 1;
  c.SemicolonMark = 1;
  c.LineFlag = 1;
  c.LineLength = 40;
  c.WriteLog = 1;
  std::strcpy(c.LogFileName, "kjlog");
  c.ShowMessages = 1;
  const ReadConfig_KJ read = ReadTransConfig_KJ(c);
  EXPECT_EQ(read.dic_paths[2], "/home/u/dic/korean");
  EXPECT_EQ(read.options.split.PeriodOnly, 2);
  EXPECT_EQ(read.options.split.QuestionMark, 1);
  EXPECT_EQ(read.options.split.ExclamationMark, 0);
  EXPECT_EQ(read.options.split.SemicolonMark, 1);
  EXPECT_EQ(read.options.split.LineLength, 40);
  EXPECT_EQ(read.options.log_mode, frame::LogMode::TaskLog);
  // The suffix is the name with an underscore put before it: "kjlog" gives "_kjlog".
  EXPECT_EQ(read.options.log_suffix, "_kjlog");
  EXPECT_TRUE(read.options.show_messages);

  EngineOptions_KJ defaults;  // before the first configuration
  EXPECT_EQ(defaults.split.PeriodOnly, 1);
  EXPECT_TRUE(defaults.show_messages);
  EXPECT_EQ(defaults.log_mode, frame::LogMode::None);
}

TEST(TransConfigKJ, FieldsAreBoundedAndUnsafeLogNamesRefused) {
  TransConfig_KJ c{};
  // All 516 bytes are set and no terminator is left, so the reader must stop by itself, after 515
  // bytes.
  std::memset(c.UserDicPath0, 'a', sizeof c.UserDicPath0);
  // A KS character straddling the last byte a path may keep.
  std::memset(c.UserDicPath1, 'b', sizeof c.UserDicPath1);
  // Lead byte at 514, trail byte at 515: a plain cut at 515 bytes would keep half a character, so
  // the path ends at 514.
  c.UserDicPath1[514] = '\xb0';
  c.UserDicPath1[515] = '\xa1';
  std::strcpy(c.LogFileName, "../x");
  c.WriteLog = 1;
  const ReadConfig_KJ read = ReadTransConfig_KJ(c);
  EXPECT_EQ(read.dic_paths[0], std::string(515, 'a'));
  EXPECT_EQ(read.dic_paths[1], std::string(514, 'b'));
  EXPECT_TRUE(read.log_name_refused);
  // WriteLog is 1, which gave TaskLog above; the refused name alone turns logging off.
  EXPECT_EQ(read.options.log_mode, frame::LogMode::None);
}

TEST(TransConfigKJ, TheHtmlTranslatorsLongerBlockReadsTheSame) {
  TransConfig_KJ c{};
  std::strcpy(c.UserDicPath0, "/d/one");
  c.ColonMark = 1;
  // This mode is accepted with an empty LogFileName.
  c.WriteLog = 2;
  std::vector<unsigned char> block(1840, 0x5A);  // the tail holds the HTML translator's own fields
  std::memcpy(block.data(), &c, sizeof c);
  TransConfig_KJ from_block;
  std::memcpy(&from_block, block.data(), sizeof from_block);
  const ReadConfig_KJ a = ReadTransConfig_KJ(c), b = ReadTransConfig_KJ(from_block);
  EXPECT_EQ(a.dic_paths, b.dic_paths);
  EXPECT_EQ(a.options.split.ColonMark, b.options.split.ColonMark);
  EXPECT_EQ(a.options.log_mode, b.options.log_mode);
  EXPECT_EQ(b.options.log_mode, frame::LogMode::SourceCopy);
}

}  // namespace
}  // namespace qvt::kj
