// A user dictionary with one file damaged or missing is refused by every
// function that would read or write it, and the check answers 0 for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/common/dic_test_support.h"
#include "engine/jk/user_dic/user_dic_fixture.h"

namespace qvt::jk {
namespace {

using user_dic::test::Damage;
using user_dic::test::Patch32;

void Cut(const std::string& path, std::size_t size) {
  auto bytes = engine::test::ReadFile(path);
  bytes.resize(size);
  engine::test::WriteFile(path, bytes);
}

const Damage kDamages[] = {
    {"character data missing", [](const std::string& s) { std::filesystem::remove(s + ".DB1"); }},
    {"character index missing", [](const std::string& s) { std::filesystem::remove(s + ".DC1"); }},
    {"character data cut inside a record", [](const std::string& s) { Cut(s + ".DB1", 144 + 100); }},
    {"character record count beyond the records", [](const std::string& s) { Patch32(s + ".DB1", 16, 9); }},
    {"character index page count beyond the file", [](const std::string& s) { Patch32(s + ".DC1", 4, 40); }},
    {"character data of another magic", [](const std::string& s) { Patch32(s + ".DB1", 0, 0x0000'4B4A + 1); }},
    {"deleted count 00 00 00 80", [](const std::string& s) { Patch32(s + ".DDB", 20, 0x8000'0000u); }},
    {"word record count beyond the records", [](const std::string& s) { Patch32(s + ".DDB", 16, 0x0100'0000); }},
    {"word index page count beyond the file", [](const std::string& s) { Patch32(s + ".DIC", 4, 0x0800'0002); }},
    {"word index root page zero", [](const std::string& s) { Patch32(s + ".DIC", 0, 0); }},
};

void PatchBytes(const std::string& path, std::size_t offset, std::string_view bytes) {
  auto file = engine::test::ReadFile(path);
  ASSERT_GE(file.size(), offset + bytes.size()) << path;
  std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
  engine::test::WriteFile(path, file);
}

// Damage that leaves every header true but makes index and records disagree,
// which only the functions that copy a whole dictionary look for.
const Damage kDisagreements[] = {
    {"record 1's headword no longer its index key",
     [](const std::string& s) { PatchBytes(s + ".DDB", 176, "\xAC\xA2"); }},
};

class UserDicDamage : public test::UserDicTest {
 protected:
  std::string Filled(const std::string& name = "words") {
    const std::string dic = NewDic(name);
    Configure(dic);
    for (const test::Word& w : {test::Word{"犬", "개"}, test::Word{"学校", "학교"}, test::Word{"本", "책"}})
      EXPECT_EQ(Add(dic, '0', w), 0);
    return dic;
  }
  void Fresh() {
    std::filesystem::remove_all(dics());
    std::filesystem::create_directories(dics());
  }
};

TEST_F(UserDicDamage, RegressionDamagedDictionaryIsRefusedByEveryFunction) {
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.what);
    const std::string dic = Filled();
    d.apply(dic);
    const test::FolderImage before = test::ImageOf(dics());

    EXPECT_EQ(CheckIfUDicFile(dic.c_str()), 0);
    EXPECT_LT(Add(dic, '0', test::Word{"猫", "고양이"}), 0);
    UserDicEntry_JK read{};
    read.RecordNo = 1;
    EXPECT_LT(UpdateUserDic(ctx(), dic.c_str(), '0', &read, kOpRead), 0);
    UserDicEntry_JK removed{};
    removed.RecordNo = 2;
    EXPECT_LT(UpdateUserDic(ctx(), dic.c_str(), '0', &removed, kOpDelete), 0);
    std::vector<UserDicEntry_JK> list(8);
    list[0].RecordNo = -1;
    EXPECT_EQ(ListUserDic(ctx(), dic.c_str(), '0', 2, list.data(), 8), -1);
    std::int16_t flags = 0;
    EXPECT_EQ(ReadDicData(ctx(), test::Sjis("犬").c_str(), 0, list.data(), &flags, 0, 8), -1);
    char slot = '0';
    char path[516] = {};
    int count = -1;
    EXPECT_EQ(GetUserDicInfo(ctx(), &slot, path, &count), -1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(test::ImageOf(dics()), before) << "a refused call wrote";

    // The recovery answers success only with a dictionary that passes.
    const int recovered = RecoverUserDicFiles(ctx(), dic.c_str());
    const std::string rebuilt = dic + "_rcv";
    if (recovered == 0) {
      EXPECT_EQ(CheckIfUDicFile(rebuilt.c_str()), 1);
    } else {
      EXPECT_FALSE(std::filesystem::exists(rebuilt + ".DDB"));
    }
    Fresh();
  }
}

// Merge and bulk registration rebuild a dictionary from what its counts and
// index say: a damaged count made them grow a file to gigabytes and answer
// success, and an index that misses its records hid the merged words. A
// damaged dictionary on either side is refused before anything is written.
TEST_F(UserDicDamage, RegressionMergeAndBulkRegistrationRefuseADamagedDictionary) {
  std::vector<const Damage*> damages;
  for (const Damage& d : kDamages) damages.push_back(&d);
  for (const Damage& d : kDisagreements) damages.push_back(&d);
  enum class Role { MergeInput, MergeOutput, ImportTarget };
  for (const Damage* d : damages) {
    for (Role role : {Role::MergeInput, Role::MergeOutput, Role::ImportTarget}) {
      SCOPED_TRACE(::testing::Message() << d->what << ", role " << static_cast<int>(role));
      const std::string first = Filled("first");
      const std::string second = NewDic("second");
      Configure(first, second);
      ASSERT_EQ(Add(second, '1', {"猫", "고양이"}), 0);
      const std::string text = TextFile("魚\t普通名詞\t물고기\n");
      d->apply(role == Role::MergeInput ? first : second);
      const test::FolderImage before = test::ImageOf(dics());

      const int rc = role == Role::ImportTarget ? Import(text, second)
                                                : MergeUserDics(ctx(), first.c_str(), second.c_str(), 0);
      if (role == Role::MergeInput) {
        EXPECT_EQ(rc, -11);
      } else {
        EXPECT_TRUE(rc == -2 || rc == -3) << rc;
      }
      EXPECT_EQ(test::ImageOf(dics()), before) << "a refused call wrote";
      EXPECT_EQ(engine_->dic_path_snapshot(0), first);
      Fresh();
    }
  }
}

}  // namespace
}  // namespace qvt::jk
