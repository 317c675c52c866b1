#include "engine/common/order_index.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/common/dic_file_names.h"
#include "engine/common/dic_test_support.h"

namespace qvt::engine {
namespace {

using test::ScratchDir;
namespace fs = std::filesystem;

class OrderIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    system_index = SystemDicIndexPath(dir.folder(), kSystemDicStem_JK);
    test::WriteFile(system_index, {1, 2, 3});
    fs::last_write_time(system_index, fs::file_time_type::clock::now() - std::chrono::hours(24));
  }
  void Put(OrderIndex& ix, const std::string& key, std::int32_t value) {
    ix.Current() = {key, value};
    ASSERT_EQ(ix.Insert(), 0);
  }

  ScratchDir dir;
  std::string system_index;
};

TEST_F(OrderIndexTest, CreatedFileHasAnEmptyRootAndIsBoundToTheSystemDictionary) {
  OrderIndex_JK ix(dir.folder());
  EXPECT_FALSE(ix.Exists());
  ASSERT_EQ(ix.Create(), 0);
  EXPECT_TRUE(ix.Exists());
  EXPECT_EQ(fs::file_size(ix.path()), 1024u);
  ASSERT_EQ(ix.Open("rb"), 0);
  ix.Current().key = "x";
  EXPECT_EQ(ix.Find(), 0);
  ix.Close();

  // The header is scrambled: the plain magic is not on disk.
  auto bytes = test::ReadFile(ix.path());
  EXPECT_NE(bytes[0], 'J');
  auto stamp = FileTimeStamp(system_index);
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->size(), 14u);
}

TEST_F(OrderIndexTest, OrderFileMayLiveApartFromTheSystemDictionary) {
  ScratchDir writable;
  OrderIndex_JK ix(writable.folder(), dir.folder());
  ASSERT_EQ(ix.Create(), 0);
  EXPECT_EQ(ix.path(), JoinPath(writable.folder(), kOrderFileName_JK));
  EXPECT_EQ(ix.Open("r+b"), 0);
  fs::last_write_time(system_index, fs::file_time_type::clock::now());
  EXPECT_EQ(ix.Open("r+b"), -22);  // bound to the dictionary in the other folder
}

TEST_F(OrderIndexTest, ReplacedSystemDictionaryMakesOpenFailUntilTheFileIsRemoved) {
  OrderIndex_JK ix(dir.folder());
  ASSERT_EQ(ix.Create(), 0);
  ASSERT_EQ(ix.Open("r+b"), 0);
  ix.Close();
  fs::last_write_time(system_index, fs::file_time_type::clock::now());
  EXPECT_EQ(ix.Open("rb"), -22);
  EXPECT_EQ(ix.Open("r+b"), -22);
  EXPECT_EQ(OrderIndex_JK::ErrorMessage(-22), "システム辞書とその訳語順序ファイルの同期が合っていません！");
  ix.Delete();
  EXPECT_FALSE(ix.Exists());
  ASSERT_EQ(ix.Create(), 0);
  EXPECT_EQ(ix.Open("rb"), 0);
}

TEST_F(OrderIndexTest, WrongMagicMissingSystemDictionaryAndShortHeader) {
  OrderIndex_JK ix(dir.folder());
  ASSERT_EQ(ix.Create(), 0);
  auto bytes = test::ReadFile(ix.path());
  bytes[0] ^= 1;
  test::WriteFile(ix.path(), bytes);
  EXPECT_EQ(ix.Open("rb"), -21);
  test::WriteFile(ix.path(), std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 20));
  EXPECT_EQ(ix.Open("rb"), -11);
  ix.Delete();
  EXPECT_EQ(ix.Open("rb"), -10);
  fs::remove(system_index);
  EXPECT_EQ(ix.Create(), -20);
  EXPECT_FALSE(ix.Exists()) << "a failed Create must leave no file";
}

TEST_F(OrderIndexTest, RunOfOneKeySpansLeavesAndCanBeRewrittenInPlace) {
  OrderIndex_JK ix(dir.folder());
  ASSERT_EQ(ix.Create(), 0);
  ASSERT_EQ(ix.Open("r+b"), 0);
  Put(ix, "b", 1);
  for (int i = 0; i < 12; ++i) Put(ix, "k", 100 + i);
  Put(ix, "z", 2);
  ix.Current().key = "k";
  ASSERT_EQ(ix.Find(), 1);
  EXPECT_EQ(ix.Found().value, 100);
  for (int i = 1; i < 12; ++i) {
    ASSERT_EQ(ix.Next(), 1);
    EXPECT_EQ(ix.Found().key, "k");
    EXPECT_EQ(ix.Found().value, 100 + i);
  }
  ASSERT_EQ(ix.Next(), 1);
  EXPECT_EQ(ix.Found().key, "z");
  EXPECT_EQ(ix.Next(), 0);

  ix.Current().key = "k";
  ASSERT_EQ(ix.Find(), 1);
  ix.Current().value = 555;
  ASSERT_EQ(ix.Rewrite(), 0);
  ix.Close();
  ASSERT_EQ(ix.Open("rb"), 0);
  ix.Current().key = "k";
  ASSERT_EQ(ix.Find(), 1);
  EXPECT_EQ(ix.Found().value, 555);
  ix.Current().key = "c";
  EXPECT_EQ(ix.Find(), 0);
}

TEST_F(OrderIndexTest, KoreanToJapaneseFileUsesLargeBlocksAndLongKeys) {
  test::WriteFile(SystemDicIndexPath(dir.folder(), kSystemDicStem_KJ), {1});
  OrderIndex_KJ ix(dir.folder());
  ASSERT_EQ(ix.Create(), 0);
  EXPECT_EQ(fs::file_size(ix.path()), 5120u);
  ASSERT_EQ(ix.Open("r+b"), 0);
  const std::string long_key(203, 'q');
  for (int i = 0; i < 13; ++i) Put(ix, long_key, i + 1);
  EXPECT_EQ(fs::file_size(ix.path()), 2560u * 4);
  ix.Current().key = long_key;
  ASSERT_EQ(ix.Find(), 1);
  EXPECT_EQ(ix.Found().key, long_key);
  for (int i = 2; i <= 13; ++i) {
    ASSERT_EQ(ix.Next(), 1);
    EXPECT_EQ(ix.Found().value, i);
  }
}

}  // namespace
}  // namespace qvt::engine
