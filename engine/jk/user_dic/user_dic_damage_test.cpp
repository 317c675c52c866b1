// A user dictionary with one file damaged or missing is refused by every
// function that would read or write it, and the check answers 0 for it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/common/dic_test_support.h"
#include "engine/jk/user_dic/user_dic_fixture.h"

namespace qvt::jk {
namespace {

void Patch32(const std::string& path, std::size_t offset, std::uint32_t value) {
  auto bytes = engine::test::ReadFile(path);
  ASSERT_GE(bytes.size(), offset + 4) << path;
  for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  engine::test::WriteFile(path, bytes);
}

void Cut(const std::string& path, std::size_t size) {
  auto bytes = engine::test::ReadFile(path);
  bytes.resize(size);
  engine::test::WriteFile(path, bytes);
}

struct Damage {
  const char* what;
  std::function<void(const std::string& stem)> apply;
};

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

class UserDicDamage : public test::UserDicTest {
 protected:
  std::string Filled() {
    const std::string dic = NewDic("words");
    Configure(dic);
    for (const test::Word& w : {test::Word{"犬", "개"}, test::Word{"学校", "학교"}, test::Word{"本", "책"}})
      EXPECT_EQ(Add(dic, '0', w), 0);
    return dic;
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
    std::filesystem::remove_all(dics());
    std::filesystem::create_directories(dics());
  }
}

}  // namespace
}  // namespace qvt::jk
