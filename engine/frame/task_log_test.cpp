/*
 * Drives the log with named moments instead of the real clock, so the expected file names and
 * headers are fixed strings. The tests cover the text forms, the change of file between ten-hour
 * blocks, dropped entries and the life of a source copy; those that write files use a temporary
 * folder of their own.
 */
#include "engine/frame/task_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <stdlib.h>

namespace qvt::frame {
namespace {

// A fresh temporary folder, removed when destroyed.
class TempFolder {
 public:
  TempFolder() {
    std::string t = (std::filesystem::temp_directory_path() / "tasklog_XXXXXX").string();
    path_ = mkdtemp(t.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

LocalTime at(int year, int month, int day, int hour, int minute, int second, unsigned ms) {
  LocalTime t;
  t.tm.tm_year = year - 1900;
  t.tm.tm_mon = month - 1;
  t.tm.tm_mday = day;
  t.tm.tm_hour = hour;
  t.tm.tm_min = minute;
  t.tm.tm_sec = second;
  t.milliseconds = ms;
  // mktime works on a copy because it may also shift the hour for daylight saving; only the
  // weekday, which %A prints, and the day of the year are taken back.
  std::tm copy = t.tm;
  copy.tm_isdst = -1;
  std::mktime(&copy);  // fills in the weekday
  t.tm.tm_wday = copy.tm_wday;
  t.tm.tm_yday = copy.tm_yday;
  return t;
}

std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(TaskLog, StampAndHeaderForms) {
  const LocalTime t = at(2006, 12, 31, 23, 59, 59, 42);
  EXPECT_EQ(MakeLogStamp("JK_", t), "JK_20061231235959042");
  EXPECT_EQ(MakeLogStamp("KJ_", t), "KJ_20061231235959042");
  EXPECT_EQ(TaskLogHeader(t, 7), "Sunday, December 31, 23:59:59.042, 2006, TaskNumber = 7\n");
}

TEST(TaskLog, EntriesAndNewFilePerTenHourBlock) {
  TempFolder folder;
  LocalTime now = at(2006, 12, 31, 9, 58, 0, 5);
  // The clock reads `now` by reference, so assigning it below moves the time the log sees.
  TaskLog log(kIdentity_JK, folder.path(), [&] { return now; });
  EXPECT_EQ(log.file("_mylog"), folder.path() / "JK_20061231095800005_mylog.log");

  EXPECT_EQ(log.Write("first", 4, "_mylog"), 4);
  EXPECT_EQ(read_file(log.file("_mylog")),
            "Sunday, December 31, 09:58:00.005, 2006, TaskNumber = 4\nfirst\r\n\r\n");

  now = at(2006, 12, 31, 10, 0, 1, 0);  // hours 10-19 are a new block
  EXPECT_EQ(log.Write("second", 5, "_mylog"), 1);
  EXPECT_EQ(log.task_number, 1);
  EXPECT_EQ(log.stamp(), "JK_20061231100001000");
  // 19:59 has the same tens digit as 10:00, so this entry joins the file named at 10:00:01 and
  // keeps its number 2.
  now = at(2006, 12, 31, 19, 59, 0, 0);
  EXPECT_EQ(log.Write("third", 2, "_mylog"), 2);
  EXPECT_EQ(read_file(log.file("_mylog")),
            "Sunday, December 31, 10:00:01.000, 2006, TaskNumber = 1\nsecond\r\n\r\n"
            "Sunday, December 31, 19:59:00.000, 2006, TaskNumber = 2\nthird\r\n\r\n");

  now = at(2007, 1, 1, 0, 0, 0, 0);  // after midnight
  EXPECT_EQ(log.Write("fourth", 3, "_"), 1);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "JK_20070101000000000_.log"));
}

TEST(TaskLog, UnwritableFolderDropsEntries) {
  // The constructor opens nothing in the log folder, so only Write meets the missing folder; it
  // hands the number back unchanged.
  TaskLog log(kIdentity_KJ, "/nonexistent/qvt/log", [] { return at(2006, 1, 1, 0, 0, 0, 0); });
  EXPECT_EQ(log.Write("lost", 3, ""), 3);
}

TEST(TaskLog, SourceCopyLivesWhileTheCallRuns) {
  TempFolder folder;
  std::filesystem::path file;
  {
    SourceCopy copy = SourceCopy::Create(kIdentity_KJ, folder.path(), "text");
    file = copy.path();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.filename().string().substr(0, 3), "KJ_");
    EXPECT_EQ(read_file(file), "text");
  }
  // The inner block has ended, and the copy's destructor has removed the file.
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace qvt::frame
