/*
 * Runs the word dictionary against real files in a scratch folder and checks both the answers of
 * its calls and the bytes they leave on disk. The fixture creates an empty dictionary and opens it
 * for writing before each of its tests; Add and Find fill the record buffer and pass on the record
 * number or error. The last two tests open their own dictionaries, to cover missing files and
 * read-only use. Expected record numbers follow from the order of the Add calls, starting at 1.
 */
#include "engine/common/word_dic_jk.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/common/dic_test_support.h"

namespace qvt::engine {
namespace {

using test::ScratchDir;

// Shift-JIS texts used below.
constexpr const char* kAi = "\x82\xa0\x82\xa2";          // あい
constexpr const char* kAiu = "\x82\xa0\x82\xa2\x82\xa4";  // あいう
constexpr const char* kA = "\x82\xa0";                    // あ
constexpr const char* kKanjiA = "\x88\x41\x82\xa0";       // two kanji of one class
constexpr const char* kKanjiB = "\x88\x4e\x82\xa0";       // with a kana behind

class WordDicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stem = dir.path("user");
    ASSERT_EQ(dic.Create(stem, 0), 0);
    ASSERT_EQ(dic.Open(stem, "r+b"), 0);
  }
  // The buffer is reset first because a search leaves its result there, and old fields would
  // otherwise be stored with the new record. Placement decides where the entry goes among equal
  // headwords: 0 in front, 1 behind.
  std::int32_t Add(const char* headword, const char* korean, int placement = 0) {
    dic.Record() = DicRecord_JK{};
    set_field_text(dic.Record().Headword, headword);
    set_field_text(dic.Record().Korean, korean);
    dic.Record().Weight = 10;
    dic.Record().Status = ' ';
    return dic.Insert(placement);
  }
  // Mode 0 wants an equal headword, while mode 1 also accepts one that merely begins with the
  // text. The answer is a record number, or 0 for none.
  std::int32_t Find(const char* headword, int mode = 0) {
    dic.Record() = DicRecord_JK{};
    set_field_text(dic.Record().Headword, headword);
    return dic.FindFirst(mode);
  }
  // Only for headwords with a valid pair, since the optional is dereferenced unchecked.
  bool PairBit(const char* headword) {
    return dic.Bitmap().test(*HeadwordPair(headword));
  }

  ScratchDir dir;
  std::string stem;
  WordDic_JK dic;
};

TEST_F(WordDicTest, NewDictionaryHasTheGivenSizesAndNothingToFind) {
  // Two slots of 176 bytes: the header, then a filler slot of 0x1A covering bytes 176 to 351. The
  // index starts as two blocks of 512.
  EXPECT_EQ(std::filesystem::file_size(stem + ".DDB"), 352u);
  EXPECT_EQ(std::filesystem::file_size(stem + ".DIC"), 1024u);
  EXPECT_EQ(std::filesystem::file_size(stem + ".CCT"), 105792u);
  auto ddb = test::ReadFile(stem + ".DDB");
  EXPECT_EQ(ddb[176], 0x1A);
  EXPECT_EQ(ddb[351], 0x1A);
  EXPECT_EQ(dic.CheckMagic(), 0);
  EXPECT_EQ(dic.CheckVersion(), 0);
  EXPECT_EQ(dic.Kind(), 0);
  EXPECT_EQ(dic.RecordLength(), 176);
  EXPECT_EQ(dic.First(), 0);
  EXPECT_EQ(Find(kA), 0);
  EXPECT_EQ(Find(kAi, 1), 0);
}

TEST_F(WordDicTest, AppendRewritesTheFillerBehindTheNewRecord) {
  ASSERT_EQ(Add(kAi, "x"), 1);
  ASSERT_EQ(Add(kA, "y"), 2);
  auto ddb = test::ReadFile(stem + ".DDB");
  // Header, two records and the filler make four slots. Record n starts at 176 * n, so the second
  // add overwrote the old filler at 352 and wrote a new one at 528.
  ASSERT_EQ(ddb.size(), 176u * 4);
  EXPECT_EQ(ddb[16], 2);
  EXPECT_EQ(ddb[176 * 2], 0x82);
  EXPECT_EQ(ddb[176 * 3], 0x1A);
  EXPECT_EQ(dic.RecordCount(), 2);
}

TEST_F(WordDicTest, PlacementZeroPutsNewestFirstAndOneKeepsInsertionOrder) {
  ASSERT_EQ(Add(kAi, "1", 0), 1);
  ASSERT_EQ(Add(kAi, "2", 0), 2);
  EXPECT_EQ(Find(kAi), 2);
  EXPECT_EQ(dic.NextLive(), 1);
  EXPECT_EQ(dic.NextLive(), 0);
  ASSERT_EQ(Add(kAiu, "3", 1), 3);
  ASSERT_EQ(Add(kAiu, "4", 1), 4);
  EXPECT_EQ(Find(kAiu), 3);
  EXPECT_EQ(dic.NextLive(), 4);
  EXPECT_EQ(dic.PrevLive(), 3);
  // Stepping back crosses from one headword to the one before it: the index order is 2, 1, 3, 4,
  // so record 1 precedes record 3.
  EXPECT_EQ(dic.PrevLive(), 1);
}

TEST_F(WordDicTest, OneCharacterHeadwordNeedsNoPairBit) {
  ASSERT_EQ(Add(kA, "a"), 1);
  EXPECT_EQ(std::count_if(dic.Bitmap().bytes().begin(), dic.Bitmap().bytes().end(), [](auto b) { return b; }), 0);
  EXPECT_EQ(Find(kA), 1);
  EXPECT_EQ(field_text(dic.Record().Korean), "a");
}

TEST_F(WordDicTest, HeadwordWithoutValidPairIsListedButNeverFound) {
  // Three bytes are too long for the one-character exception and give no valid pair, so both
  // searches stop at the bitmap. First and NextLive walk the index without asking it.
  ASSERT_EQ(Add("abc", "x"), 1);
  EXPECT_EQ(Find("abc"), 0);
  EXPECT_EQ(dic.FindExact(), 0);
  EXPECT_EQ(dic.First(), 1);
  EXPECT_EQ(dic.NextLive(), 0);
}

TEST_F(WordDicTest, PairBitStaysWhileAnotherHeadwordHasThePair) {
  ASSERT_EQ(Add(kAi, "1"), 1);
  ASSERT_EQ(Add(kAiu, "2"), 2);
  ASSERT_TRUE(PairBit(kAi));
  ASSERT_EQ(dic.Delete(1), 0);
  // Record 2 begins with the same two characters, so the index still shows a live holder of the
  // pair.
  EXPECT_TRUE(PairBit(kAi));
  EXPECT_EQ(Find(kAi, 1), 2);
  ASSERT_EQ(dic.Delete(2), 0);
  EXPECT_FALSE(PairBit(kAi));
  EXPECT_EQ(Find(kAiu), 0);
  EXPECT_EQ(dic.LiveCount(), 0);
  // The cleared bit is on disk too.
  WordDic_JK again;
  ASSERT_EQ(again.Open(stem, "rb"), 0);
  EXPECT_FALSE(again.Bitmap().test(*HeadwordPair(kAi)));
}

TEST_F(WordDicTest, PairBitIsSharedBetweenTwoKanjiOfOneClass) {
  ASSERT_EQ(HeadwordPair(kKanjiA)->first, HeadwordPair(kKanjiB)->first);
  ASSERT_EQ(Add(kKanjiA, "1"), 1);
  ASSERT_EQ(Add(kKanjiB, "2"), 2);
  // The remaining headword starts with 0x884E, not 0x8841, so the bit survives only because Delete
  // tries every first character of the class.
  ASSERT_EQ(dic.Delete(1), 0);
  EXPECT_TRUE(PairBit(kKanjiA));
  EXPECT_EQ(Find(kKanjiB), 2);
  ASSERT_EQ(dic.Delete(2), 0);
  EXPECT_FALSE(PairBit(kKanjiB));
}

TEST_F(WordDicTest, DeletingADeletedRecordDoesNotCountItTwice) {
  ASSERT_EQ(Add(kAi, "1"), 1);
  ASSERT_EQ(Add(kAiu, "2"), 2);
  ASSERT_EQ(dic.Delete(1), 0);
  // The second call finds the record no longer live and returns before it looks at the pair bit.
  ASSERT_EQ(dic.Delete(1), 0);
  EXPECT_EQ(dic.LiveCount(), 1);
  EXPECT_TRUE(PairBit(kAiu));
  WordDic_JK again;
  ASSERT_EQ(again.Open(stem, "rb"), 0);
  EXPECT_EQ(again.LiveCount(), 1);
}

TEST_F(WordDicTest, RecordNumbersOutsideTheFileAreRefused) {
  ASSERT_EQ(Add(kAi, "1"), 1);
  auto before = test::ReadFile(stem + ".DDB");
  // Slot 0 is the header and 2 is one past the last record. 1 << 30 times 176 does not fit in 32
  // bits, so a wrapped offset would show up here.
  for (std::int32_t n : {0, -1, 2, 1 << 30}) {
    EXPECT_EQ(dic.ReadRecord(n), -21) << n;
    EXPECT_EQ(dic.LoadRecord(n), -21) << n;
    EXPECT_EQ(dic.Rewrite(n), -22) << n;
    EXPECT_EQ(dic.Delete(n), -21) << n;
  }
  EXPECT_EQ(test::ReadFile(stem + ".DDB"), before);
}

TEST_F(WordDicTest, RewriteKeepsTheIndexKey) {
  ASSERT_EQ(Add(kAi, "1"), 1);
  ASSERT_EQ(dic.LoadRecord(1), 0);
  set_field_text(dic.Record().Korean, "changed");
  ASSERT_EQ(dic.Rewrite(1), 0);
  EXPECT_EQ(Find(kAi), 1);
  EXPECT_EQ(field_text(dic.Record().Korean), "changed");
  ASSERT_EQ(dic.LoadRecord(1), 0);
  set_field_text(dic.Record().Headword, kAiu);
  ASSERT_EQ(dic.Rewrite(1), 0);
  EXPECT_EQ(Find(kAi, 1), 1);  // still reached through its old key
  EXPECT_EQ(Find(kAi, 0), 0);  // but its headword no longer equals it
}

TEST_F(WordDicTest, FindExactComparesTheEntryFieldsAndSkipsDeleted) {
  ASSERT_EQ(Add(kAi, "1"), 1);
  ASSERT_EQ(Add(kAi, "2"), 2);
  ASSERT_EQ(Add(kAi, "2"), 3);
  // Record 3 was added in front of its equals, so the search meets it before record 2 and has to
  // pass over it.
  ASSERT_EQ(dic.Delete(3), 0);
  dic.Record() = DicRecord_JK{};
  set_field_text(dic.Record().Headword, kAi);
  set_field_text(dic.Record().Korean, "2");
  dic.Record().Weight = 99;  // takes no part
  EXPECT_EQ(dic.FindExact(), 2);
  set_field_text(dic.Record().Korean, "3");
  EXPECT_EQ(dic.FindExact(), 0);
}

TEST_F(WordDicTest, OrderChangeSwapsRecordNumbersBetweenEntries) {
  ASSERT_EQ(Add(kAi, "1", 1), 1);
  ASSERT_EQ(Add(kAi, "2", 1), 2);
  ASSERT_EQ(Find(kAi), 1);
  const std::int32_t first = dic.EntryPosition();
  // The first entry lies 4 bytes into the block at 512, and entries are 52 bytes apart, so the
  // second is at 568.
  EXPECT_EQ(first, 512 + 4);
  ASSERT_EQ(dic.NextLive(), 2);
  const std::int32_t second = dic.EntryPosition();
  EXPECT_EQ(second, 512 + 4 + 52);
  // Both entries have the same key, so exchanging their record numbers changes the order of the
  // results without disturbing the key order.
  ASSERT_EQ(dic.SetEntryRecord(first, 2), 0);
  ASSERT_EQ(dic.SetEntryRecord(second, 1), 0);
  EXPECT_EQ(Find(kAi), 2);
  EXPECT_EQ(dic.NextLive(), 1);
}

TEST_F(WordDicTest, EntryAtReadsTheEntryAtAPosition) {
  ASSERT_EQ(Add(kAi, "1", 1), 1);
  ASSERT_EQ(Add(kA, "2", 1), 2);
  std::int32_t n = 0;
  std::string key;
  // The shorter headword sorts first although it was added last, which puts record 1 in the second
  // entry.
  ASSERT_EQ(dic.EntryAt(512 + 4 + 52, n, key), 0);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(key, kAi);
  // In turn: the header block, the start of a block, a place inside an entry, the place just
  // behind the two entries, and one beyond the 1024-byte file.
  for (std::int32_t off : {0, 512, 512 + 5, 512 + 4 + 2 * 52, 1024 + 4}) EXPECT_EQ(dic.EntryAt(off, n, key), -11) << off;
}

TEST_F(WordDicTest, TenthHeadwordSplitsTheIndex) {
  // A block has room for nine entries: 4 + 9 * 52 is 472, and a tenth would reach 524, past 512.
  // The keys ascend, so index order equals record order.
  for (int i = 0; i < 10; ++i) {
    const char hw[] = {'\x82', static_cast<char>(0xA0 + 2 * i), '\x82', '\xa0', 0};
    ASSERT_EQ(Add(hw, "k"), i + 1);
  }
  auto dicfile = test::ReadFile(stem + ".DIC");
  // Header, two halves of five keys each, and a block above them for the separator. The fifth key
  // has i = 4, hence 0xA0 + 8 = 0xA8, and it also stays in its half.
  ASSERT_EQ(dicfile.size(), 512u * 4);
  EXPECT_EQ(platform::load_u32(dicfile, 0), 3u);
  EXPECT_EQ(platform::load_u32(dicfile, 4), 4u);
  EXPECT_EQ(platform::load_u32(dicfile, 512), 5u);
  EXPECT_EQ(platform::load_u32(dicfile, 1024), 5u);
  EXPECT_EQ(dicfile[1536 + 12 + 1], 0xA8);  // the separator is the fifth key
  EXPECT_EQ(dic.First(), 1);
  for (int i = 2; i <= 10; ++i) EXPECT_EQ(dic.NextLive(), i);
}

TEST_F(WordDicTest, ErrorMessagesNameTheFileOfTheCode) {
  EXPECT_EQ(dic.ErrorMessage(-10), "辞書(" + stem + ".DIC)が オープンできません！");
  EXPECT_EQ(dic.ErrorMessage(-40), "辞書(" + stem + ".DDB)の ファイル内容が不正です！");
  EXPECT_EQ(dic.ErrorMessage(-52), "辞書(" + stem + ".CCT)の 書き込みでエラーが発生しました！");
}

TEST(WordDicOpen, MissingFilesGiveTheirOpenCodes) {
  ScratchDir dir;
  const std::string stem = dir.path("d");
  WordDic_JK dic;
  ASSERT_EQ(dic.Create(stem, 0), 0);
  // The files removed earlier stay missing, so the order matters: each code appears only because
  // Open tries the index first, then the records, then the bitmap.
  for (auto [ext, code] : {std::pair{".CCT", -50}, std::pair{".DDB", -20}, std::pair{".DIC", -10}}) {
    std::filesystem::remove(stem + ext);
    EXPECT_EQ(dic.Open(stem, "rb"), code) << ext;
    EXPECT_FALSE(dic.IsOpen());
  }
  EXPECT_EQ(dic.Create(dir.path("no/such/folder/d"), 0), -10);
}

TEST(WordDicOpen, ReadOnlyDictionaryRefusesInsertWithoutDamage) {
  ScratchDir dir;
  const std::string stem = dir.path("d");
  WordDic_JK dic;
  ASSERT_EQ(dic.Create(stem, 0), 0);
  ASSERT_EQ(dic.Open(stem, "rb"), 0);
  set_field_text(dic.Record().Headword, kAi);
  // The headword has a pair, so the bitmap write fails before any record is appended. The
  // one-character headword below has none and gets as far as the data file, hence -22.
  EXPECT_EQ(dic.Insert(0), -52);
  set_field_text(dic.Record().Headword, kA);
  EXPECT_EQ(dic.Insert(0), -22);
  dic.Close();
  ASSERT_EQ(dic.Open(stem, "rb"), 0);
  EXPECT_EQ(dic.RecordCount(), 0);
}

}  // namespace
}  // namespace qvt::engine
