/*
 * Damages or thins out a user dictionary, rebuilds it with RecoverUserDicFiles and reads the
 * records of the "_rcv" pair. Images of the folder show that the old pair stays as it was and that
 * a failed run leaves an earlier result in place.
 */
#include <gtest/gtest.h>

#include "engine/kj/user_dic/user_dic_fixture_kj.h"

namespace qvt::kj {
namespace {

class UserDicRecoverKJ : public test::UserDicTestKJ {
 protected:
  void SetUp() override {
    UserDicTestKJ::SetUp();
    stem_ = NewDic("words");
  }
  int Recover() { return RecoverUserDicFiles(ctx(), (stem_ + ".DDB").c_str()); }
  // Goes through the dictionary's own Delete, which keeps group links in order, and closes the
  // files on return, before the recovery reads them.
  void Delete(std::int32_t n) {
    engine::UserDic_KJ dic;
    ASSERT_EQ(dic.OpenUserDic(stem_, "r+b"), 0);
    ASSERT_EQ(dic.Delete(n), 0);
  }
  std::string stem_;
};

TEST_F(UserDicRecoverKJ, CopiesLiveGroupsAndStandaloneRecords) {
  Append(stem_, {{"공부하", "勉強す", 5, 1, 1, 2},
                 {"공부", "勉強", 5, 2, 0, -1},
                 {"공부시키", "勉強させ", 5, 3, 1, 0},
                 {"책", "本"},
                 {"읽히", "読ませ", 5, 1, 1, 0},
                 {"읽", "読", 5, 2, 0, -1},
                 {"나무", "木"}});
  Delete(1);  // the first satellite: main and the second satellite stay
  Delete(6);  // a deleted main drops its group
  const auto before = user_dic::test::ImageOf(dics());
  ASSERT_EQ(Recover(), 0);
  // With record 1 gone the main record links straight to its second satellite, one place on, hence
  // "勉強 0 1". Deleting record 6 also takes record 5, leaving four live records.
  EXPECT_EQ(Records(stem_ + "_rcv"), (std::vector<std::string>{"勉強 0 1", "勉強させ 1 0", "本 0 0", "木 0 0"}));
  EXPECT_EQ(CheckIfUDicFile((stem_ + "_rcv").c_str()), 1);
  // The old pair is only read.
  for (const auto& [name, bytes] : before) EXPECT_EQ(user_dic::test::ImageOf(dics()).at(name), bytes) << name;
}

TEST_F(UserDicRecoverKJ, ADamagedGroupKeepsItsMainRecordAlone) {
  // The main record's link leads to a standalone word and past the end.
  Append(stem_, {{"책", "本"}, {"공부", "勉強", 5, 2, 0, -1}, {"나무", "木", 5, 1, 0, 5}});
  ASSERT_EQ(Recover(), 0);
  EXPECT_EQ(Records(stem_ + "_rcv"), (std::vector<std::string>{"本 0 0", "勉強 0 0", "木 0 0"}));
}

TEST_F(UserDicRecoverKJ, ReadsTheDataFileAloneAndKeepsAnEarlierResultOnFailure) {
  Append(stem_, {{"책", "本"}});
  // A damaged index is what the recovery repairs.
  std::filesystem::resize_file(stem_ + ".DIC", 100);
  ASSERT_EQ(Recover(), 0);
  EXPECT_EQ(Records(stem_ + "_rcv"), (std::vector<std::string>{"本 0 0"}));

  const auto before = user_dic::test::ImageOf(dics());
  for (int n = 0; n < 2; ++n) {
    files_ = {};
    files_.fail_rename_at = n;
    // A result that cannot be put in place gives -12, while an unreadable source gives -11 below.
    EXPECT_EQ(Recover(), -12) << n;
    EXPECT_EQ(user_dic::test::ImageOf(dics()), before) << n;
  }
  files_ = {};
  std::filesystem::remove(stem_ + ".DDB");
  EXPECT_EQ(Recover(), -11);
  EXPECT_EQ(user_dic::test::ImageOf(dics()), [&] {
    auto image = before;
    image.erase("words.DDB");
    return image;
  }());
  EXPECT_EQ(RecoverUserDicFiles(ctx(), nullptr), -11);
}

}  // namespace
}  // namespace qvt::kj
