/*
 * Runs the character dictionary on real files in a scratch directory: file sizes and index bytes
 * after creation and after a split, look-ups in image mode, and finding, rewriting and deleting
 * records. Each test starts with a newly created, opened pair, and Add builds its record from a
 * word record.
 */
#include "engine/common/char_dic_jk.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/common/dic_test_support.h"

namespace qvt::engine {
namespace {

using test::ScratchDir;

// A two-byte character whose second byte grows with i, so ascending numbers give ascending keys.
std::string Char(int i) { return {'\x88', static_cast<char>(0x40 + i)}; }

class CharDicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stem = dir.path("user");
    ASSERT_EQ(dic.Create(stem, 0), 0);
    ASSERT_EQ(dic.Open(stem), 0);
  }
  std::int32_t Add(const std::string& c, const char* korean, int placement = 1) {
    DicRecord_JK w{};
    set_field_text(w.Headword, c);
    set_field_text(w.Korean, korean);
    w.Weight = 10;
    dic.Record() = CharRecord_JK::FromWord(w);
    return dic.Insert(placement);
  }

  // Members are destroyed in reverse order, so dic releases its files before dir goes.
  ScratchDir dir;
  std::string stem;
  CharDic_JK dic;
};

TEST_F(CharDicTest, NewPairHasTheGivenSizes) {
  // Two lengths of 144 bytes, although no record has been added yet; the index has two pages of
  // 512.
  EXPECT_EQ(std::filesystem::file_size(stem + ".DB1"), 288u);
  EXPECT_EQ(std::filesystem::file_size(stem + ".DC1"), 1024u);
  EXPECT_EQ(dic.First(), 0);
  EXPECT_EQ(dic.RecordLength(), 144);
  EXPECT_EQ(dic.CheckMagic(), 0);
}

TEST_F(CharDicTest, FortyThirdKeySplitsIntoTwentyTwoAndTwentyOne) {
  for (int i = 1; i <= 43; ++i) ASSERT_EQ(Add(Char(i), "k"), i);
  auto dc1 = test::ReadFile(stem + ".DC1");
  ASSERT_EQ(dc1.size(), 512u * 4);
  EXPECT_EQ(platform::load_u32(dc1, 0), 3u);
  EXPECT_EQ(platform::load_u32(dc1, 4), 4u);
  EXPECT_EQ(platform::load_u32(dc1, 512), 22u);
  EXPECT_EQ(platform::load_u32(dc1, 1024), 21u);
  EXPECT_EQ(platform::load_u32(dc1, 1536), 1u);
  // The root is page 3, at 1536. Its key follows the count (4 bytes), child (4) and value (4), and
  // the second byte of the key identifies the character.
  EXPECT_EQ(dc1[1536 + 12 + 1], 0x40 + 22);  // the 22nd key
  // The trailing child of a full page fills its last four bytes.
  EXPECT_EQ(platform::load_u32(dc1, 1536 + 4 + 12), 2u);
}

TEST_F(CharDicTest, ImageModeFindsTheFirstLiveTranslationAndStepsThroughTheRest) {
  ASSERT_EQ(Add(Char(1), "a"), 1);
  ASSERT_EQ(Add(Char(2), "b1"), 2);
  ASSERT_EQ(Add(Char(2), "b2"), 3);
  ASSERT_EQ(Add(Char(2), "b3"), 4);
  ASSERT_EQ(Add(Char(3), "c"), 5);
  ASSERT_EQ(dic.Delete(2), 0);
  dic.Close();

  CharDic_JK image;
  ASSERT_EQ(image.OpenImage(stem), 0);
  set_field_text(image.Record().Headword, Char(2));
  // Record 2 is the first with this headword but was deleted, so the search passes on to 3.
  ASSERT_EQ(image.FindFirstImage(0), 3);
  EXPECT_EQ(field_text(image.Record().Korean), "b2");
  EXPECT_EQ(image.NextLiveImage(), 4);
  // Stepping does not stop at the headword: record 5 belongs to the next character, so a caller
  // has to compare headwords itself.
  EXPECT_EQ(image.NextLiveImage(), 5);
  EXPECT_EQ(image.NextLiveImage(), 0);
  set_field_text(image.Record().Headword, Char(9));
  EXPECT_EQ(image.FindFirstImage(0), 0);
  // Image mode never writes.
  EXPECT_EQ(image.Delete(3), -22);
  image.CloseImage();
  // Neither file exists, and the index is tried first, hence the index code.
  EXPECT_EQ(image.OpenImage(dir.path("absent")), -10);
}

TEST_F(CharDicTest, WeightKeepsItsSign) {
  DicRecord_JK w{};
  set_field_text(w.Headword, Char(1));
  w.Weight = -1;
  w.Mark = 7;
  auto c = CharRecord_JK::FromWord(w);
  EXPECT_EQ(c.Weight, -1);
  EXPECT_EQ(c.Mark, 7);
  EXPECT_EQ(c.Status, ' ');
}

TEST_F(CharDicTest, FindExactThenRewriteAndDelete) {
  ASSERT_EQ(Add(Char(1), "a"), 1);
  ASSERT_EQ(Add(Char(1), "b"), 2);
  // The headword is still in the record from the last Add, so only the translation has to be set
  // for the exact search.
  set_field_text(dic.Record().Korean, "a");
  ASSERT_EQ(dic.FindExact(), 1);
  set_field_text(dic.Record().Korean, "z");
  ASSERT_EQ(dic.Rewrite(1), 0);
  ASSERT_EQ(dic.LoadRecord(1), 0);
  EXPECT_EQ(field_text(dic.Record().Korean), "z");
  ASSERT_EQ(dic.Delete(1), 0);
  // Deleting a record twice succeeds, and the live count must drop only once, from 2 to 1.
  ASSERT_EQ(dic.Delete(1), 0);
  EXPECT_EQ(dic.LiveCount(), 1);
  // The code selects the file named in the message: -21 names the data file, -12 the index.
  EXPECT_EQ(dic.ErrorMessage(-21), "辞書(" + stem + ".DB1)の 読み込みでエラーが発生しました！");
  EXPECT_EQ(dic.ErrorMessage(-12), "辞書(" + stem + ".DC1)の 書き込みでエラーが発生しました！");
}

}  // namespace
}  // namespace qvt::engine
