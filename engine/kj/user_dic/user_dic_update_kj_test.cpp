#include <gtest/gtest.h>

#include "engine/kj/user_dic/user_dic_fixture_kj.h"

namespace qvt::kj {
namespace {

class UserDicUpdateKJ : public test::UserDicTestKJ {
 protected:
  void SetUp() override {
    UserDicTestKJ::SetUp();
    stem_ = NewDic("words");
    host_.Configure(stem_);
  }
  int Update(UserDicEntry_KJ& e, int op) { return UpdateUserDic(ctx(), stem_.c_str(), '0', &e, op); }
  UserDicEntry_KJ Read(std::int32_t n) {
    UserDicEntry_KJ e{};
    e.RecordNo = n;
    EXPECT_EQ(Update(e, kOpRead), 0);
    return e;
  }
  // A satellite, main, satellite group behind a standalone word.
  void AppendGroup() {
    Append(stem_, {{"책", "本"},
                   {"공부하", "勉強す", 5, 1, 1, 2},
                   {"공부", "勉強", 5, 2, 0, -1},
                   {"공부시키", "勉強させ", 5, 3, 1, 0}});
  }
  std::string stem_;
};

TEST_F(UserDicUpdateKJ, RefusesBadCallsAndDictionariesItMayNotUse) {
  UserDicEntry_KJ e = Entry({"학교", "学校"});
  EXPECT_EQ(UpdateUserDic(ctx(), nullptr, '0', &e, kOpAdd), -1);
  EXPECT_EQ(UpdateUserDic(ctx(), stem_.c_str(), '0', nullptr, kOpAdd), -1);
  EXPECT_EQ(UpdateUserDic(ctx(), stem_.c_str(), '4', &e, kOpAdd), -1);
  EXPECT_EQ(UpdateUserDic(ctx(), stem_.c_str(), '1', &e, kOpAdd), -1);  // slot without a dictionary
  EXPECT_EQ(UpdateUserDic(ctx(), (stem_ + "x").c_str(), '0', &e, kOpAdd), -1);
  EXPECT_EQ(Update(e, 7), 0);  // any other op does nothing

  // Entries no look-up could find.
  UserDicEntry_KJ no_japanese = Entry({"학교", ""});
  EXPECT_EQ(Update(no_japanese, kOpAdd), -1);
  UserDicEntry_KJ single_byte = Entry({"학교", "学校"});
  SetTextField(single_byte.Headword, "abc");
  EXPECT_EQ(Update(single_byte, kOpAdd), -1);
  UserDicEntry_KJ unterminated = Entry({"학교", "学校"});
  std::memset(unterminated.Headword, 0x88, sizeof unterminated.Headword);
  EXPECT_EQ(Update(unterminated, kOpAdd), -1);

  // A dictionary whose header disagrees with its files is not touched.
  std::filesystem::resize_file(stem_ + ".DDB", 336 * 3);
  EXPECT_EQ(Update(e, kOpAdd), -1);
}

TEST_F(UserDicUpdateKJ, AddsReadsAndRefusesEqualRecords) {
  UserDicEntry_KJ e = Entry({"학교", "学校"});
  ASSERT_EQ(Update(e, kOpAdd), 0);
  EXPECT_EQ(Update(e, kOpAdd), -2);
  UserDicEntry_KJ other = Entry({"학교", "学院"});
  ASSERT_EQ(Update(other, kOpAdd), 0);
  // Placement 0: ahead of the records with the same headword.
  EXPECT_EQ(Japanese(ListAll(stem_, '0')), (std::vector<std::string>{"学院", "学校"}));

  // The headword comes back exactly as stored, in jamo form; the read leaves
  // the numbers 0.
  const UserDicEntry_KJ read = Read(1);
  EXPECT_EQ(engine::field_text(read.Headword), Jamo("학교"));
  EXPECT_EQ(test::FromSjis(engine::field_text(read.Japanese)), "学校");
  EXPECT_EQ(read.PosGroup, 5);
  EXPECT_EQ(read.RecordNo, 0);
  EXPECT_EQ(read.DicNo, 0);
  EXPECT_EQ(read.IndexPos, 0);
  // Read and written back unchanged: an equal record exists.
  UserDicEntry_KJ back = read;
  back.RecordNo = 1;
  EXPECT_EQ(Update(back, kOpChange), -2);

  UserDicEntry_KJ missing{};
  missing.RecordNo = 9;
  EXPECT_EQ(Update(missing, kOpRead), -4);
  EXPECT_EQ(Update(missing, kOpDelete), -4);
}

TEST_F(UserDicUpdateKJ, ChangingAMainRecordChangesItsGroupAndKeepsTheStoredLinks) {
  AppendGroup();
  UserDicEntry_KJ e = Read(3);
  SetTextField(e.Japanese, test::Sjis("学習"));
  e.Mark = 7;  // the caller's mark and link are not taken
  e.GroupLink = 5;
  e.RecordNo = 3;
  ASSERT_EQ(Update(e, kOpChange), 0);
  EXPECT_EQ(Records(stem_), (std::vector<std::string>{"本 0 0", "学習 1 2", "学習 0 -1", "学習 1 0"}));
  // The satellites keep their headwords and their PosEntry.
  EXPECT_EQ(Stored(stem_, 2).headword(), Jamo("공부하"));
  EXPECT_EQ(Stored(stem_, 4).PosEntry, 3);

  // Deleting the main record takes the whole group.
  UserDicEntry_KJ main{};
  main.RecordNo = 3;
  ASSERT_EQ(Update(main, kOpDelete), 0);
  EXPECT_EQ(Records(stem_), (std::vector<std::string>{"本 0 0"}));
  // A deleted record is no word to change.
  UserDicEntry_KJ revived = Entry({"공부", "勉学"});
  revived.RecordNo = 3;
  EXPECT_EQ(Update(revived, kOpChange), -3);
  EXPECT_EQ(Records(stem_), (std::vector<std::string>{"本 0 0"}));
}

TEST_F(UserDicUpdateKJ, ChangingTheHeadwordReentersTheGroupSoTheWordStaysFindable) {
  AppendGroup();
  UserDicEntry_KJ e = Read(3);
  SetTextField(e.Headword, Jamo("학습"));
  SetTextField(e.Japanese, test::Sjis("学習"));
  e.RecordNo = 3;
  ASSERT_EQ(Update(e, kOpChange), 0);
  // The new group follows the old records, consecutively, links intact.
  EXPECT_EQ(Records(stem_), (std::vector<std::string>{"本 0 0", "学習 1 2", "学習 0 -1", "学習 1 0"}));
  EXPECT_EQ(e.RecordNo, 6);
  EXPECT_EQ(Stored(stem_, 5).headword(), Jamo("공부하"));
  EXPECT_EQ(Stored(stem_, 6).headword(), Jamo("학습"));
  EXPECT_EQ(CheckIfUDicFile(stem_.c_str()), 1);
  UserDicEntry_KJ found[4];
  LookupSummary_KJ summary{};
  EXPECT_EQ(ReadDicData(ctx(), test::Ks("학습").c_str(), 0, found, &summary, 0, 4, 0), 1);
  EXPECT_EQ(found[0].RecordNo, 6);
  EXPECT_EQ(found[0].IndexPos, e.IndexPos);
  EXPECT_EQ(ReadDicData(ctx(), test::Ks("공부").c_str(), 0, found, &summary, 0, 4, 0), 0);
}

TEST_F(UserDicUpdateKJ, ADamagedGroupIsNotReentered) {
  // A main record whose link leads to a record of another group.
  Append(stem_, {{"책", "本"}, {"공부", "勉強", 5, 2, 0, -1}});
  const auto before = user_dic::test::ImageOf(dics());
  UserDicEntry_KJ e = Read(2);
  SetTextField(e.Headword, Jamo("학습"));
  e.RecordNo = 2;
  EXPECT_EQ(Update(e, kOpChange), -3);
  EXPECT_EQ(user_dic::test::ImageOf(dics()), before);
}

}  // namespace
}  // namespace qvt::kj
