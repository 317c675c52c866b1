/*
 * Rebuilds dictionaries that have lost a file, carry a false header or fail during replacement,
 * and compares the outcome with the expected words or with an image of the folder. Filled supplies
 * the starting point: records 1 to 5, with record 3 deleted. Comparing whole images also catches
 * files that a failed run leaves behind.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/jk/user_dic/user_dic_fixture.h"

namespace qvt::jk {
namespace {

class UserDicRecover : public test::UserDicTest {
 protected:
  // A dictionary of five words, the third deleted, in slot '0'.
  std::string Filled() {
    const std::string dic = NewDic("words");
    Configure(dic);
    for (const test::Word& w : {test::Word{"犬", "개"}, test::Word{"学校", "학교"}, test::Word{"猫", "고양이"},
                                test::Word{"犬", "강아지"}, test::Word{"本", "책"}})
      EXPECT_EQ(Add(dic, '0', w), 0);
    UserDicEntry_JK e{};
    e.RecordNo = 3;
    EXPECT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &e, kOpDelete), 0);
    return dic;
  }
  // The old dictionary lists 犬/강아지 before 犬/개, because an add goes ahead of its headword's
  // records. The rebuild enters records behind each other in number order, which turns the two
  // round.
  const std::vector<std::string> kLive{"学校/학교", "犬/개", "犬/강아지", "本/책"};
};

// The rebuild exists to repair a damaged index, bitmap or character pair:
// it reads the .DDB alone.
TEST_F(UserDicRecover, RebuildsFromTheDataFileAlone) {
  for (const char* lost : {".DC1", ".DB1", ".DIC", ".CCT"}) {
    const std::string dic = Filled();
    std::filesystem::remove(dic + lost);
    EXPECT_EQ(RecoverUserDicFiles(ctx(), (dic + ".DDB").c_str()), 0) << lost;
    const std::string rebuilt = dic + "_rcv";
    EXPECT_EQ(CheckIfUDicFile(rebuilt.c_str()), 1) << lost;
    Configure(rebuilt);
    // Old record order within a headword: 犬/개 (record 1) before 犬/강아지 (4).
    EXPECT_EQ(Texts(ListAll(rebuilt, '0')), kLive) << lost;
    EXPECT_EQ(CharPair(rebuilt), (std::vector<std::string>{"犬/개", "犬/강아지", "本/책"})) << lost;
    engine::WordDic_JK words;
    ASSERT_EQ(words.Open(rebuilt, "rb"), 0);
    // The deleted record 3 is not carried over, so five old records become four, numbered anew.
    EXPECT_EQ(words.RecordCount(), 4);
    EXPECT_EQ(words.LiveCount(), 4);
    std::filesystem::remove_all(dics());
    std::filesystem::create_directories(dics());
  }
}

TEST_F(UserDicRecover, AnyExtensionGivesTheSameStemAndASecondRunReplacesTheFirst) {
  const std::string dic = Filled();
  const test::FolderImage old_set = test::ImageOf(dics());
  EXPECT_EQ(RecoverUserDicFiles(ctx(), dic.c_str()), 0);
  EXPECT_EQ(RecoverUserDicFiles(ctx(), (dic + ".XYZ").c_str()), 0);
  test::FolderImage after = test::ImageOf(dics());
  // A set is five files, so a leftover working file would push the count above ten.
  EXPECT_EQ(after.size(), 10u);  // the old set and one _rcv set
  for (const auto& [name, bytes] : old_set) EXPECT_EQ(after.at(name), bytes) << name;  // only read
}

TEST_F(UserDicRecover, AFailedRunKeepsAnEarlierRebuild) {
  const std::string dic = Filled();
  ASSERT_EQ(RecoverUserDicFiles(ctx(), dic.c_str()), 0);
  // A header claiming more records than the file holds.
  {
    std::fstream f(dic + ".DDB", std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(16);
    const char count[4] = {99, 0, 0, 0};
    f.write(count, 4);
  }
  test::FolderImage damaged = test::ImageOf(dics());
  // The five real records can be copied; the run fails on a number beyond them, when the new set
  // is already begun.
  EXPECT_EQ(RecoverUserDicFiles(ctx(), dic.c_str()), -1);
  EXPECT_EQ(test::ImageOf(dics()), damaged);
  std::filesystem::remove(dic + ".DDB");
  EXPECT_EQ(RecoverUserDicFiles(ctx(), dic.c_str()), -11);
  damaged.erase("words.DDB");
  EXPECT_EQ(test::ImageOf(dics()), damaged);
}

TEST_F(UserDicRecover, AFailedReplacementKeepsAnEarlierRebuild) {
  const std::string dic = Filled();
  ASSERT_EQ(RecoverUserDicFiles(ctx(), dic.c_str()), 0);
  // With this word a new rebuild differs from the earlier one, so a replacement that went through
  // would show in the image.
  ASSERT_EQ(Add(dic, '0', {"鳥", "새"}), 0);
  const test::FolderImage before = test::ImageOf(dics());
  // Counted from the renames already made, so those of the first rebuild do not shift the failure.
  files_.fail_rename_at = files_.renames + 2;
  EXPECT_EQ(RecoverUserDicFiles(ctx(), dic.c_str()), -12);
  EXPECT_EQ(test::ImageOf(dics()), before);
}

}  // namespace
}  // namespace qvt::jk
