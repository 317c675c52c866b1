/*
 * Checks how a raw configuration record becomes options, paths and a log mode. Each case starts
 * from a zeroed record and sets just the fields it is about, so the rest read as empty texts and
 * zero flags. The cases cover ordinary values, fields with no terminator, refused log names and
 * the log modes.
 */
#include "engine/jk/trans_config.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qvt::jk {
namespace {

TransConfig_JK blank_config() {
  TransConfig_JK c;
  std::memset(&c, 0, sizeof c);
  return c;
}

TEST(TransConfig, ReadsOptionsAndPaths) {
  TransConfig_JK c = blank_config();
  std::strcpy(c.UserDicPath1, "/home/u/dic/mine");
  c.PeriodOnly = 2;
  c.ColonMark = 1;
  c.LineFlag = 1;
  c.LineLength = 36;
  c.WriteLog = 1;
  std::strcpy(c.LogFileName, "mylog");
  const ReadConfig read = ReadTransConfig(c);
  EXPECT_EQ(read.dic_paths[0], "");
  EXPECT_EQ(read.dic_paths[1], "/home/u/dic/mine");
  EXPECT_EQ(read.options.split.PeriodOnly, 2);
  EXPECT_EQ(read.options.split.ColonMark, 1);
  EXPECT_EQ(read.options.split.LineLength, 36);
  EXPECT_EQ(read.options.log_mode, LogMode::TaskLog);
  EXPECT_EQ(read.options.log_suffix, "_mylog");
  EXPECT_FALSE(read.options.show_messages);
}

TEST(TransConfig, UnterminatedFieldsAreCopiedBounded) {
  TransConfig_JK c = blank_config();
  // Fills all 516 bytes and leaves no terminator, so a read that relied on one would run on into
  // the next field.
  std::memset(c.UserDicPath0, 'a', sizeof c.UserDicPath0);
  // A double-byte character straddling the last byte a path may keep.
  std::memset(c.UserDicPath2, 'b', sizeof c.UserDicPath2);
  // The lead byte is at index 514 and its trail byte at 515. Keeping 515 bytes would end the path
  // in half a character, so 514 remain.
  c.UserDicPath2[514] = '\x93';
  c.UserDicPath2[515] = '\xfa';
  std::memset(c.LogFileName, 'x', sizeof c.LogFileName);
  c.WriteLog = 1;
  const ReadConfig read = ReadTransConfig(c);
  EXPECT_EQ(read.dic_paths[0], std::string(515, 'a'));
  EXPECT_EQ(read.dic_paths[2], std::string(514, 'b'));
  EXPECT_EQ(read.options.log_suffix, "_" + std::string(11, 'x'));
}

TEST(TransConfig, LogNameLeavingTheLogFolderIsRefused) {
  struct Case { const char* name; bool refused; };
  // A single dot inside a name is allowed, and an empty name is not a refusal: task logging stays
  // on for it.
  constexpr Case cases[] = {{"../evil", true}, {"a/b", true}, {"..", true}, {"ok.name", false}, {"", false}};
  for (const Case& k : cases) {
    TransConfig_JK c = blank_config();
    std::strcpy(c.LogFileName, k.name);
    c.WriteLog = 1;
    const ReadConfig read = ReadTransConfig(c);
    EXPECT_EQ(read.log_name_refused, k.refused) << k.name;
    EXPECT_EQ(read.options.log_mode, k.refused ? LogMode::None : LogMode::TaskLog) << k.name;
  }
}

TEST(TransConfig, LogModes) {
  struct Case { std::int32_t write_log; LogMode mode; };
  // The value 3 names no mode and reads as no logging.
  constexpr Case cases[] = {{0, LogMode::None}, {1, LogMode::TaskLog}, {2, LogMode::SourceCopy}, {3, LogMode::None}};
  for (const Case& k : cases) {
    TransConfig_JK c = blank_config();
    c.WriteLog = k.write_log;
    std::strcpy(c.LogFileName, "n");
    const ReadConfig read = ReadTransConfig(c);
    EXPECT_EQ(read.options.log_mode, k.mode);
    // The name "n" is set in every case, yet a suffix is made for the task log alone.
    EXPECT_EQ(read.options.log_suffix.empty(), k.mode != LogMode::TaskLog);
  }
  // Options made without any record differ from those read from a zeroed one: messages are shown
  // here, while the first test gets false from a zero field.
  EngineOptions defaults;
  EXPECT_EQ(defaults.split.PeriodOnly, 1);
  EXPECT_TRUE(defaults.show_messages);
}

}  // namespace
}  // namespace qvt::jk
