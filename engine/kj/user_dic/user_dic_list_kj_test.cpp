/*
 * Tests ListUserDic and GetUserDicInfo on a five-word dictionary in slot '1', which SetUp builds
 * anew for each test. The listing cases vary the start entry and the step and compare the Japanese
 * texts that come back. The other tests check that slot '1' is free again after listings that find
 * nothing or fail, and that a damaged dictionary is reported.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/kj/user_dic/user_dic_fixture_kj.h"

namespace qvt::kj {
namespace {

class UserDicListKJ : public test::UserDicTestKJ {
 protected:
  void SetUp() override {
    UserDicTestKJ::SetUp();
    stem_ = NewDic("words");
    host_.Configure("", stem_);
    // The record numbers follow this order, so 橋 is record 3 and 脚 record 4. The listing order
    // differs: 脚, 橋, 鞄, ラーメン, 木, with the later translation of 다리 in front. A failed ASSERT here
    // keeps the test body from running.
    for (const test::Word& w : {test::Word{"가방", "鞄"}, test::Word{"나무", "木"}, test::Word{"다리", "橋"},
                                test::Word{"다리", "脚"}, test::Word{"라면", "ラーメン"}})
      ASSERT_EQ(Add(stem_, '1', w), 0);
  }
  std::vector<std::string> List(UserDicEntry_KJ first, int step, int n = 3) {
    std::vector<UserDicEntry_KJ> entries(static_cast<std::size_t>(n));
    // The first element is input as well as output: it says where to start and is then overwritten
    // by the first result.
    entries[0] = first;
    const int got = ListUserDic(ctx(), stem_.c_str(), '1', step, entries.data(), n);
    // Keeps a failure apart from an empty listing, which the cases expect as {}.
    if (got < 0) return {"error"};
    entries.resize(static_cast<std::size_t>(got));
    return Japanese(entries);
  }
  std::string stem_;
};

TEST_F(UserDicListKJ, StartsWhereTheFirstEntrySays) {
  UserDicEntry_KJ from_start{};
  from_start.RecordNo = -1;
  UserDicEntry_KJ by_number{};
  by_number.RecordNo = 3;  // 橋
  UserDicEntry_KJ by_content = Entry({"다리", "橋"});
  by_content.RecordNo = 1;  // ignored: the content decides
  UserDicEntry_KJ unreadable{};
  unreadable.RecordNo = 99;
  UserDicEntry_KJ absent = Entry({"하늘", "空"});

  struct Case { const char* name; UserDicEntry_KJ first; int step; std::vector<std::string> want; };
  // Steps 1 and -1 include the start entry, 2 and -2 begin one past it, and the sign gives the
  // direction. From 橋, step 2 begins at 鞄, while step -2 yields 脚 alone because the front is
  // reached. A start of -1 with step 2 begins at the first entry.
  const Case cases[] = {
      // Jamo keys order by letter codes: 다리, 가방, 라면, 나무.
      {"first record", from_start, 2, {"脚", "橋", "鞄"}},
      {"by number", by_number, 1, {"橋", "鞄", "ラーメン"}},
      {"by number, one on", by_number, 2, {"鞄", "ラーメン", "木"}},
      {"by number, one back", by_number, -2, {"脚"}},
      {"by content", by_content, 1, {"橋", "鞄", "ラーメン"}},
      {"by content, backwards", by_content, -1, {"橋", "脚"}},
      {"unreadable start", unreadable, 1, {}},
      {"absent content", absent, 1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(List(c.first, c.step), c.want) << c.name;

  // Every listed entry carries its numbers and its index position.
  const std::vector<UserDicEntry_KJ> all = ListAll(stem_, '1');
  // Stops the test if entries are missing; otherwise the loop below could pass on an empty list.
  ASSERT_EQ(all.size(), 5u);
  for (const UserDicEntry_KJ& e : all) {
    EXPECT_EQ(e.DicNo, 1);
    EXPECT_GT(e.RecordNo, 0);
    EXPECT_GT(e.IndexPos, 0);
  }
}

TEST_F(UserDicListKJ, FreesTheSlotOnEveryWayOut) {
  UserDicEntry_KJ unreadable{};
  unreadable.RecordNo = 99;
  EXPECT_TRUE(List(unreadable, 1).empty());
  // The failing way out: a dictionary name that slot '1' does not hold gives -1, not an empty
  // list.
  EXPECT_EQ(ListUserDic(ctx(), "other", '1', 1, &unreadable, 1), -1);
  // Another thread takes the slot at once.
  std::thread other([&] {
    UserDicEntry_KJ e = Entry({"하늘", "空"});
    EXPECT_EQ(UpdateUserDic(ctx(), stem_.c_str(), '1', &e, kOpAdd), 0);
  });
  // Needed before the test returns: the thread uses the fixture, and destroying a std::thread that
  // is still joinable ends the program.
  other.join();
}

TEST_F(UserDicListKJ, InfoFindsTheSlotAndCountsTheWords) {
  char slot = '1';
  char path[516] = {};
  int count = -1;
  EXPECT_EQ(GetUserDicInfo(ctx(), &slot, path, &count), 0);
  EXPECT_EQ(std::string(path), stem_);
  EXPECT_EQ(count, 5);
  // With no slot given and path still holding the stem from the call above, the function must fill
  // in '1' itself.
  slot = '\0';
  EXPECT_EQ(GetUserDicInfo(ctx(), &slot, path, &count), 0);
  EXPECT_EQ(slot, '1');
  EXPECT_EQ(CheckIfUDicFile(stem_.c_str()), 1);
  EXPECT_EQ(CheckIfUDicFile((stem_ + "x").c_str()), 0);

  // A damaged dictionary is reported.
  std::filesystem::resize_file(stem_ + ".DIC", 2560);
  slot = '1';
  EXPECT_EQ(GetUserDicInfo(ctx(), &slot, path, &count), -1);
  EXPECT_FALSE(host_.notifier_.events().empty());
  // The answer is 0 for a damaged dictionary as well as for a missing one, so it does not tell the
  // two apart.
  EXPECT_EQ(CheckIfUDicFile(stem_.c_str()), 0);
}

}  // namespace
}  // namespace qvt::kj
