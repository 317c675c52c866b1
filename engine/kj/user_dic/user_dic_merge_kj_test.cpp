/*
 * Merges one small user dictionary into another and compares return codes, record lists and byte
 * images of the folder. Each test starts with the two fresh dictionaries from SetUp, fills them
 * with Append and calls MergeUserDics, mostly through the Merge helper. The failure tests take an
 * image before the call and demand the same image after it, so a half-finished merge would show.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/kj/user_dic/user_dic_fixture_kj.h"

namespace qvt::kj {
namespace {

class UserDicMergeKJ : public test::UserDicTestKJ {
 protected:
  void SetUp() override {
    UserDicTestKJ::SetUp();
    first_ = NewDic("first");
    second_ = NewDic("second");
  }
  // The first path goes in as a bare stem and the second with its extension, so an ordinary merge
  // covers both spellings.
  int Merge(int keep = 1) { return MergeUserDics(ctx(), first_.c_str(), (second_ + ".DDB").c_str(), keep); }
  std::string first_, second_;
};

TEST_F(UserDicMergeKJ, CopiesWholeGroupsConsecutively) {
  Append(first_, {{"책", "本"},
                  {"공부하", "勉強す", 5, 1, 1, 2},
                  {"공부", "勉強", 5, 2, 0, -1},
                  {"공부시키", "勉強させ", 5, 3, 1, 0},
                  {"나무", "木"}});
  // The second has the first satellite already, but not its main record,
  // and the standalone word.
  Append(second_, {{"공부하", "勉強す", 5, 1, 1, 2}, {"나무", "木"}});
  ASSERT_EQ(Merge(), 0);
  // The last number of a record is a link relative to its own place: in the first dictionary
  // record 2 points by -1 to record 1, which points by 2 to record 3, whose 0 ends the chain. Such
  // links hold only if the three are entered one behind the other, so the group is copied whole
  // although its first satellite is already there. The standalone 木 is skipped, which gives 2 + 1
  // + 3 = 6 records.
  EXPECT_EQ(Records(second_), (std::vector<std::string>{"勉強す 1 2", "木 0 0", "本 0 0", "勉強す 1 2",
                                                        "勉強 0 -1", "勉強させ 1 0"}));
  EXPECT_EQ(CheckIfUDicFile(second_.c_str()), 1);
  // Merged again: nothing new.
  ASSERT_EQ(Merge(), 0);
  EXPECT_EQ(Records(second_).size(), 6u);
}

TEST_F(UserDicMergeKJ, ADamagedGroupEndsTheMergeWithTheTargetUntouched) {
  // A main record linked past the last record.
  Append(first_, {{"책", "本"}, {"공부", "勉強", 5, 2, 0, 1}});
  const auto before = user_dic::test::ImageOf(dics());
  // Record 2 links by 1 to record 3 of 2. The sound record before it must not reach the target
  // either.
  EXPECT_EQ(Merge(), -1);
  EXPECT_EQ(user_dic::test::ImageOf(dics()), before);
}

TEST_F(UserDicMergeKJ, ADictionaryIsNotMergedIntoItself) {
  Append(first_, {{"책", "本"}, {"나무", "木"}});
  const auto before = user_dic::test::ImageOf(dics());
  // The same dictionary has to be recognised with and without its extension.
  for (const std::string& same : {first_, first_ + ".DDB"}) {
    SCOPED_TRACE(same);
    EXPECT_EQ(MergeUserDics(ctx(), first_.c_str(), same.c_str(), 0), -1);
    EXPECT_EQ(user_dic::test::ImageOf(dics()), before);
  }
}

TEST_F(UserDicMergeKJ, FailingEachWriteOrRenameLeavesTheFolderAsItWas) {
  Append(first_, {{"책", "本"}, {"나무", "木"}});
  Append(second_, {{"하늘", "空"}});
  const auto before = user_dic::test::ImageOf(dics());
  // The working copy writes each of the two files once.
  for (int n = 0; n < 2; ++n) {
    // A fresh value drops the failure set in the round before, so only one operation fails in each
    // round.
    files_ = {};
    files_.fail_write_at = n;
    EXPECT_EQ(Merge(), -4) << "write " << n;
    EXPECT_EQ(user_dic::test::ImageOf(dics()), before) << "write " << n;
  }
  for (int n = 0; n < 2; ++n) {
    files_ = {};
    files_.fail_rename_at = n;
    EXPECT_EQ(Merge(), -4) << "rename " << n;
    // When the second rename fails the first has gone through, so an equal image means that it was
    // taken back.
    EXPECT_EQ(user_dic::test::ImageOf(dics()), before) << "rename " << n;
  }
  files_ = {};
  ASSERT_EQ(Merge(0), 0);
  EXPECT_EQ(Records(second_), (std::vector<std::string>{"空 0 0", "本 0 0", "木 0 0"}));
}

TEST_F(UserDicMergeKJ, RefusesDamagedDictionariesAndClearsTheSlotOfTheFirst) {
  // The code tells which side failed: -11 for the first dictionary and -2 for the second, whether
  // the path is null or names no dictionary.
  EXPECT_EQ(MergeUserDics(ctx(), nullptr, second_.c_str(), 1), -11);
  EXPECT_EQ(MergeUserDics(ctx(), first_.c_str(), nullptr, 1), -2);
  EXPECT_EQ(MergeUserDics(ctx(), (first_ + "x").c_str(), second_.c_str(), 1), -11);
  EXPECT_EQ(MergeUserDics(ctx(), first_.c_str(), (second_ + "x").c_str(), 1), -2);
  // The .DDB grows to 1344 bytes with no record entered, which gives -3; cut to 672 bytes, it is
  // accepted again by the merge below.
  std::filesystem::resize_file(second_ + ".DDB", 336 * 4);
  EXPECT_EQ(Merge(), -3);
  std::filesystem::resize_file(second_ + ".DDB", 336 * 2);

  host_.Configure(first_, second_);
  ASSERT_EQ(MergeUserDics(ctx(), first_.c_str(), second_.c_str(), 0), 0);
  EXPECT_EQ(host_.dic_path_snapshot(0), "");
  EXPECT_EQ(host_.dic_path_snapshot(1), second_);
}

TEST_F(UserDicMergeKJ, RunsBesideSlotCallsAndAReconfiguration) {
  Append(first_, {{"책", "本"}, {"나무", "木"}});
  host_.Configure(first_, second_);
  system();  // opened here: the fixture opens it on first use, on one thread only
  std::thread merger([&] {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Merge(), 0);
  });
  std::thread updater([&] {
    for (int i = 0; i < 20; ++i) {
      UserDicEntry_KJ e = Entry({"하늘", "空"});
      // The first success enters the word, so later rounds find an equal record and get -2. A -3,
      // a failure in the file layer, is not accepted.
      const int rc = UpdateUserDic(ctx(), second_.c_str(), '1', &e, kOpAdd);
      EXPECT_TRUE(rc == 0 || rc == -2 || rc == -1) << rc;
    }
  });
  std::thread configurer([&] {
    for (int i = 0; i < 20; ++i) host_.Configure(i % 2 ? first_ : "", second_);
  });
  merger.join();
  updater.join();
  configurer.join();
  EXPECT_EQ(CheckIfUDicFile(second_.c_str()), 1);
}

}  // namespace
}  // namespace qvt::kj
