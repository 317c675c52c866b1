/*
 * Looks up a headword with several translations, hands DicOrderChange a rearranged list and looks
 * the headword up again to see the new order. One test does this for a user slot, where index
 * entries exchange record numbers, the other for the system dictionary, where the order goes to a
 * file of its own. Refused lists are checked against a byte image taken before the call.
 */
#include <gtest/gtest.h>

#include "engine/kj/user_dic/user_dic_fixture_kj.h"

namespace qvt::kj {
namespace {

class UserDicOrderKJ : public test::UserDicTestKJ {
 protected:
  std::vector<UserDicEntry_KJ> LookUp(const char* korean, int dic_no, LookupSummary_KJ& summary, int use_order = 0) {
    std::vector<UserDicEntry_KJ> entries(8);
    const int n = ReadDicData(ctx(), test::Ks(korean).c_str(), dic_no, entries.data(), &summary, use_order, 8, 0);
    // A negative result of the look-up becomes an empty list, so a failed look-up shows as a
    // mismatch in the comparison.
    entries.resize(static_cast<std::size_t>(std::max(n, 0)));
    return entries;
  }
};

TEST_F(UserDicOrderKJ, UserSlotExchangesRecordNumbersOfTheRun) {
  const std::string stem = NewDic("words");
  host_.Configure(stem);
  for (const char* japanese : {"橋", "脚", "足"}) ASSERT_EQ(Add(stem, '0', {"다리", japanese}), 0);
  ASSERT_EQ(Add(stem, '0', {"가방", "鞄"}), 0);
  LookupSummary_KJ summary{};
  std::vector<UserDicEntry_KJ> list = LookUp("다리", 0, summary);
  // Add places a new record before its equals, so the run reads backwards: records 3, 2, 1.
  ASSERT_EQ(Japanese(list), (std::vector<std::string>{"足", "脚", "橋"}));

  // IndexPos out of order: -1, nothing changed.
  const auto before = user_dic::test::ImageOf(dics());
  // The calls work on copies because DicOrderChange writes RewriteFlag into the list it is given.
  std::vector<UserDicEntry_KJ> shuffled = list;
  std::swap(shuffled[0].IndexPos, shuffled[1].IndexPos);
  EXPECT_EQ(DicOrderChange(ctx(), '0', shuffled.data(), 3), -1);
  // Record numbers from outside the run: -1, nothing changed.
  std::vector<UserDicEntry_KJ> foreign = list;
  // Record 4 is 鞄, entered under another headword; accepting it would make that record answer to
  // this one.
  foreign[0].RecordNo = 4;
  EXPECT_EQ(DicOrderChange(ctx(), '0', foreign.data(), 3), -1);
  EXPECT_EQ(user_dic::test::ImageOf(dics()), before);

  // The translations rearranged, every IndexPos at its place.
  std::vector<UserDicEntry_KJ> reordered = list;
  // The numbers 3, 2, 1 become 1, 2, 3. The middle entry keeps its number and is not rewritten.
  // The Japanese text in the list stays as it was, since the change goes by RecordNo and IndexPos.
  reordered[0].RecordNo = list[2].RecordNo;
  reordered[2].RecordNo = list[0].RecordNo;
  ASSERT_EQ(DicOrderChange(ctx(), '0', reordered.data(), 3), 0);
  for (const UserDicEntry_KJ& e : reordered) EXPECT_EQ(e.RewriteFlag, 0);
  EXPECT_EQ(Japanese(LookUp("다리", 0, summary)), (std::vector<std::string>{"橋", "脚", "足"}));
  EXPECT_EQ(CheckIfUDicFile(stem.c_str()), 1);

  // A slot without a dictionary: nothing to do.
  EXPECT_EQ(DicOrderChange(ctx(), '1', reordered.data(), 3), 0);
  // A null list or a count of 0 is refused before the slot is looked at, while a slot that is
  // neither a user slot nor '4' gives 0.
  EXPECT_EQ(DicOrderChange(ctx(), '0', nullptr, 3), -1);
  EXPECT_EQ(DicOrderChange(ctx(), '0', reordered.data(), 0), -1);
  EXPECT_EQ(DicOrderChange(ctx(), '7', reordered.data(), 3), 0);
}

TEST_F(UserDicOrderKJ, SystemOrderIsStoredAndAppliedAndAShortRunChangesNothing) {
  WriteSystemDic({{"다리", "橋"}, {"다리", "脚"}, {"다리", "足"}});
  LookupSummary_KJ summary{};
  std::vector<UserDicEntry_KJ> list = LookUp("다리", 3, summary, 1);
  // Without an order file the translations come in the order of the dictionary.
  ASSERT_EQ(Japanese(list), (std::vector<std::string>{"橋", "脚", "足"}));
  EXPECT_EQ(summary.OrderFlags, 1);

  // The file is created with the order given.
  std::vector<UserDicEntry_KJ> two(list.begin(), list.begin() + 2);
  std::swap(two[0], two[1]);
  ASSERT_EQ(DicOrderChange(ctx(), '4', two.data(), 2), 0);
  EXPECT_TRUE(std::filesystem::exists(host_.folders().order_file));
  // The stored run names two of the three translations; the one it leaves out follows behind them.
  EXPECT_EQ(Japanese(LookUp("다리", 3, summary, 1)), (std::vector<std::string>{"脚", "橋", "足"}));
  EXPECT_EQ(summary.OrderFlags, 7);

  // A list longer than the stored run: -1 and the file as it was.
  const auto before = user_dic::test::ImageOf(host_.folders().dictionary);
  std::vector<UserDicEntry_KJ> three = list;
  std::reverse(three.begin(), three.end());
  // The stored run has two places, so three values would not fit into it.
  EXPECT_EQ(DicOrderChange(ctx(), '4', three.data(), 3), -1);
  EXPECT_EQ(user_dic::test::ImageOf(host_.folders().dictionary), before);

  // A run of the same length is rewritten in place.
  std::reverse(two.begin(), two.end());
  ASSERT_EQ(DicOrderChange(ctx(), '4', two.data(), 2), 0);
  EXPECT_EQ(Japanese(LookUp("다리", 3, summary, 1)), (std::vector<std::string>{"橋", "脚", "足"}));

  ASSERT_EQ(RemoveSystemIdx(host_), 0);
  EXPECT_FALSE(std::filesystem::exists(host_.folders().order_file));
}

}  // namespace
}  // namespace qvt::kj
