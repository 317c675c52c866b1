// A Korean-to-Japanese user dictionary with a file damaged or missing is
// refused by every function that would read or write it, and the check
// answers 0 for it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/kj/user_dic/user_dic_fixture_kj.h"

namespace qvt::kj {
namespace {

using user_dic::test::Damage;
using user_dic::test::Patch32;

// Each damage gets the stem without extension and changes one file of the pair, so the other stays
// as it was written.
const Damage kDamages[] = {
    {"data missing", [](const std::string& s) { std::filesystem::remove(s + ".DDB"); }},
    {"index missing", [](const std::string& s) { std::filesystem::remove(s + ".DIC"); }},
    {"data cut inside a record", [](const std::string& s) { std::filesystem::resize_file(s + ".DDB", 336 + 100); }},
    {"record count beyond the records", [](const std::string& s) { Patch32(s + ".DDB", 16, 0x0100'0000); }},
    {"deleted count 00 00 00 80", [](const std::string& s) { Patch32(s + ".DDB", 20, 0x8000'0000u); }},
    {"data of the other engine", [](const std::string& s) { Patch32(s + ".DDB", 0, 0x0000'4B4A); }},
    {"index block count beyond the file", [](const std::string& s) { Patch32(s + ".DIC", 4, 0x0800'0002); }},
    {"index root block zero", [](const std::string& s) { Patch32(s + ".DIC", 0, 0); }},
};

class UserDicDamageKJ : public test::UserDicTestKJ {};

TEST_F(UserDicDamageKJ, RegressionDamagedDictionaryIsRefusedByEveryFunction) {
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.what);
    const std::string dic = NewDic("words");
    // ReadDicData and DicOrderChange take no path, so the dictionary has to be configured in slot
    // 0 for them to meet the damage.
    host_.Configure(dic);
    for (const test::Word& w : {test::Word{"개", "犬"}, test::Word{"학교", "学校"}, test::Word{"책", "本"}})
      ASSERT_EQ(Add(dic, '0', w), 0);
    // The words go in first, while the pair is still whole; otherwise the adds above would already
    // be refused.
    d.apply(dic);
    // Taken after the damage, so that the comparison below shows just what the refused calls
    // changed.
    const auto before = user_dic::test::ImageOf(dics());

    EXPECT_EQ(CheckIfUDicFile(dic.c_str()), 0);
    EXPECT_LT(Add(dic, '0', {"고양이", "猫"}), 0);
    UserDicEntry_KJ read{};
    // Three words were added, so records 1 and 2 had been written and a refusal is not due to a
    // number that was never used.
    read.RecordNo = 1;
    EXPECT_LT(UpdateUserDic(ctx(), dic.c_str(), '0', &read, kOpRead), 0);
    UserDicEntry_KJ removed{};
    removed.RecordNo = 2;
    EXPECT_LT(UpdateUserDic(ctx(), dic.c_str(), '0', &removed, kOpDelete), 0);
    std::vector<UserDicEntry_KJ> list(8);
    // -1 asks the list to start at the first record.
    list[0].RecordNo = -1;
    EXPECT_EQ(ListUserDic(ctx(), dic.c_str(), '0', 2, list.data(), 8), -1);
    LookupSummary_KJ summary{};
    // This word was added above, so the expected answer is the error -1, not a count of 0 for an
    // unknown word.
    EXPECT_EQ(ReadDicData(ctx(), test::Ks("개").c_str(), 0, list.data(), &summary, 0, 8, 0), -1);
    EXPECT_EQ(DicOrderChange(ctx(), '0', list.data(), 1), -1);
    char slot = '0';
    char path[516] = {};
    int count = -1;
    EXPECT_EQ(GetUserDicInfo(ctx(), &slot, path, &count), -1);
    // count started at -1, so 0 shows that the function sets it even when it fails.
    EXPECT_EQ(count, 0);
    EXPECT_LT(MergeUserDics(ctx(), dic.c_str(), dic.c_str(), 1), 0);
    EXPECT_EQ(user_dic::test::ImageOf(dics()), before) << "a refused call wrote";

    // The recovery answers success only with a dictionary that passes.
    const int recovered = RecoverUserDicFiles(ctx(), dic.c_str());
    const std::string rebuilt = dic + "_rcv";
    // Whether a pair can be rebuilt depends on the damage, so both results are accepted: success
    // must leave a pair that passes the check, failure no .DDB.
    if (recovered == 0) {
      EXPECT_EQ(CheckIfUDicFile(rebuilt.c_str()), 1);
    } else {
      EXPECT_FALSE(std::filesystem::exists(rebuilt + ".DDB"));
    }
    // The next damage uses the same stem, so the dictionary and any "_rcv" pair must be gone
    // before it.
    std::filesystem::remove_all(dics());
    std::filesystem::create_directories(dics());
  }
}

}  // namespace
}  // namespace qvt::kj
