/*
 * Runs order files against real files in a scratch folder and checks both the results callers see
 * and the bytes and pages on disk. A fixture first writes a stand-alone index file for the system
 * dictionary, because Create and Open take their time stamp from it. The tests then go through
 * Create, Open, Insert or Find, and Close, and several change the index file's time or the order
 * file's bytes in between to provoke one particular error code. The last test covers how those
 * codes become warnings.
 */
#include "engine/common/order_index.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/common/dic_file_names.h"
#include "engine/common/dic_layouts.h"
#include "engine/common/engine_code.h"
#include "engine/common/dic_test_support.h"

namespace qvt::engine {
namespace {

using test::ScratchDir;
namespace fs = std::filesystem;

// A scratch systemdic folder holding a day-old index file of the system
// dictionary `Stem`, to which the order files are bound.
template <const std::string_view* Stem>
class OrderFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    system_index = SystemDicIndexPath(dir.folder(), *Stem);
    test::WriteFile(system_index, {1, 2, 3});
    // Stamps count whole seconds, so the file is dated a day back: a test that later sets its time
    // to now is then certain to get a different stamp.
    fs::last_write_time(system_index, fs::file_time_type::clock::now() - std::chrono::hours(24));
  }
  // Insert takes its entry from Current(), so this overwrites whatever key a test had set for a
  // search. A failed ASSERT here only leaves the helper; the test itself goes on.
  void Put(OrderIndex& ix, const std::string& key, std::int32_t value) {
    ix.Current() = {key, value};
    ASSERT_EQ(ix.Insert(), 0);
  }

  ScratchDir dir;
  std::string system_index;
};

using OrderIndexTest = OrderFileTest<&kSystemDicStem_JK>;

TEST_F(OrderIndexTest, CreatedFileHasAnEmptyRootAndIsBoundToTheSystemDictionary) {
  OrderIndex_JK ix(dir.folder());
  EXPECT_FALSE(ix.Exists());
  ASSERT_EQ(ix.Create(), 0);
  EXPECT_TRUE(ix.Exists());
  // Page 0 with the header and the empty root leaf, two pages of 512 bytes.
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
  // Four digits for the year and two each for month, day, hour, minute and second, which fills
  // kOrderStampSize exactly.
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
  // Only the time changes, not the contents: the binding rests on the modification time alone.
  fs::last_write_time(system_index, fs::file_time_type::clock::now());
  EXPECT_EQ(ix.Open("rb"), -22);
  EXPECT_EQ(ix.Open("r+b"), -22);
  EXPECT_EQ(OrderIndex_JK::ErrorMessage(-22), "システム辞書とその訳語順序ファイルの同期が合っていません！");
  ix.Delete();
  EXPECT_FALSE(ix.Exists());
  // A new Create takes the stamp of the dictionary as it is now, so the Open below succeeds again.
  ASSERT_EQ(ix.Create(), 0);
  EXPECT_EQ(ix.Open("rb"), 0);
}

TEST_F(OrderIndexTest, WrongMagicMissingSystemDictionaryAndShortHeader) {
  OrderIndex_JK ix(dir.folder());
  ASSERT_EQ(ix.Create(), 0);
  auto bytes = test::ReadFile(ix.path());
  // The system dictionary is untouched, so its stamp still matches and the damaged magic is the
  // sole cause of the failure.
  bytes[0] ^= 1;
  test::WriteFile(ix.path(), bytes);
  EXPECT_EQ(ix.Open("rb"), -21);
  // 20 bytes are less than the 28 of the header, so the read fails with -11 before the magic,
  // still damaged here, can be judged.
  test::WriteFile(ix.path(), std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 20));
  EXPECT_EQ(ix.Open("rb"), -11);
  ix.Delete();
  EXPECT_EQ(ix.Open("rb"), -10);
  fs::remove(system_index);
  // Without the dictionary's index file there is no time to stamp the new file with.
  EXPECT_EQ(ix.Create(), -20);
  EXPECT_FALSE(ix.Exists()) << "a failed Create must leave no file";
}

TEST_F(OrderIndexTest, RunOfOneKeySpansLeavesAndCanBeRewrittenInPlace) {
  OrderIndex_JK ix(dir.folder());
  ASSERT_EQ(ix.Create(), 0);
  ASSERT_EQ(ix.Open("r+b"), 0);
  Put(ix, "b", 1);
  // Insert goes behind equal keys, so the run keeps the values 100 to 111 in the order they were
  // entered. That order is the user's choice of translations and must survive page splits.
  for (int i = 0; i < 12; ++i) Put(ix, "k", 100 + i);
  Put(ix, "z", 2);
  ix.Current().key = "k";
  // Find has to land on the first entry of the run even when the run began in an earlier leaf.
  ASSERT_EQ(ix.Find(), 1);
  EXPECT_EQ(ix.Found().value, 100);
  for (int i = 1; i < 12; ++i) {
    ASSERT_EQ(ix.Next(), 1);
    EXPECT_EQ(ix.Found().key, "k");
    EXPECT_EQ(ix.Found().value, 100 + i);
  }
  // Next does not stop at the end of a run; a caller that wants one key only must compare
  // Found().key itself.
  ASSERT_EQ(ix.Next(), 1);
  EXPECT_EQ(ix.Found().key, "z");
  EXPECT_EQ(ix.Next(), 0);

  ix.Current().key = "k";
  ASSERT_EQ(ix.Find(), 1);
  // Rewrite stores the key of Current() too. It is still "k" here, so the entry stays in its place
  // in the key order.
  ix.Current().value = 555;
  ASSERT_EQ(ix.Rewrite(), 0);
  ix.Close();
  // Opening the file again shows that the new value reached the disk and not just the object.
  ASSERT_EQ(ix.Open("rb"), 0);
  ix.Current().key = "k";
  ASSERT_EQ(ix.Find(), 1);
  EXPECT_EQ(ix.Found().value, 555);
  // "c" falls between the stored "b" and "k"; Find reports exact matches only, not the next larger
  // key.
  ix.Current().key = "c";
  EXPECT_EQ(ix.Find(), 0);
}

TEST_F(OrderIndexTest, KoreanToJapaneseFileUsesLargeBlocksAndLongKeys) {
  // The fixture made an index file for the other dictionary only, and Create would return -20
  // without this one.
  test::WriteFile(SystemDicIndexPath(dir.folder(), kSystemDicStem_KJ), {1});
  OrderIndex_KJ ix(dir.folder());
  ASSERT_EQ(ix.Create(), 0);
  EXPECT_EQ(fs::file_size(ix.path()), 5120u);
  ASSERT_EQ(ix.Open("r+b"), 0);
  const std::string long_key(203, 'q');
  for (int i = 0; i < 13; ++i) Put(ix, long_key, i + 1);
  // The thirteenth entry overflows a leaf of 12, leaving the header page, two leaves and a new
  // root: four pages, although all the keys are equal.
  EXPECT_EQ(fs::file_size(ix.path()), 2560u * 4);
  ix.Current().key = long_key;
  ASSERT_EQ(ix.Find(), 1);
  EXPECT_EQ(ix.Found().key, long_key);
  for (int i = 2; i <= 13; ++i) {
    // The walk must cross from the first leaf into the second without losing or repeating an
    // entry.
    ASSERT_EQ(ix.Next(), 1);
    EXPECT_EQ(ix.Found().value, i);
  }
}

// The Korean-to-Japanese file: 2,560-byte blocks of 12 entries whose keys
// are jamo-form headwords of up to 203 bytes.
class OrderIndexKJTest : public OrderFileTest<&kSystemDicStem_KJ> {
 protected:
  // Every key with its value, in key order, from the first.
  std::vector<std::pair<std::string, std::int32_t>> All(OrderIndex& ix) {
    std::vector<std::pair<std::string, std::int32_t>> out;
    ix.Current().key = "";
    // A result of 0 does not end the walk: whatever entry Find leaves in Found() is taken as the
    // start, and only a read error or an empty found key gives an empty list.
    if (ix.Find() < 0 || ix.Found().key.empty()) return out;
    do {
      // A read error in Next ends the loop just as the end of the file does, so it shows up as a
      // list that is too short.
      out.emplace_back(ix.Found().key, ix.Found().value);
    } while (ix.Next() == 1);
    return out;
  }
};

TEST_F(OrderIndexKJTest, ThirteenthEntrySplitsSevenAndSixWithTheSeventhKeyAsSeparator) {
  OrderIndex_KJ ix(dir.folder());
  ASSERT_EQ(ix.CreateOrderIndex(), 0);
  ASSERT_EQ(ix.OpenOrderIndex("r+b"), 0);
  std::vector<std::string> keys;
  // The second bytes run from 0x41 to 0x4D, so the keys are entered in ascending order and the
  // last one causes the split.
  for (int i = 0; i < 13; ++i) keys.push_back(std::string("\x88") + static_cast<char>(0x41 + i));
  for (int i = 0; i < 13; ++i) Put(ix, keys[static_cast<std::size_t>(i)], i + 1);
  ix.Close();

  // The pages are read through BTreeIndex directly, since OrderIndex shows entries but not how
  // they are spread over pages.
  auto file = DicFile::open(ix.path(), "rb");
  ASSERT_TRUE(file);
  BTreeIndex tree(kOrderIndexLayout_KJ, *file);
  ASSERT_EQ(tree.load_header(), 0);
  // Pages are numbered from 0: the header is page 0, the leaves are pages 1 and 2, and the root
  // made by the split is page 3.
  EXPECT_EQ(tree.root(), 3);
  EXPECT_EQ(tree.page_count(), 4);
  BTreeIndex::Page root, left, right;
  ASSERT_EQ(tree.read_page(3, root), 0);
  ASSERT_EQ(root.entries.size(), 1u);
  // The separator is a copy: 7 and 6 entries make up all 13, so the seventh key also stays in the
  // left leaf with its value, while the root's copy carries 0.
  EXPECT_EQ(BTreeIndex::key_text(root.entries[0].key), keys[6]);
  EXPECT_EQ(root.entries[0].value, 0);
  ASSERT_EQ(tree.read_page(root.entries[0].child, left), 0);
  // The trailing child takes the keys above the last separator.
  ASSERT_EQ(tree.read_page(root.trailing, right), 0);
  EXPECT_EQ(left.entries.size(), 7u);
  EXPECT_EQ(right.entries.size(), 6u);
  EXPECT_EQ(BTreeIndex::key_text(right.entries[0].key), keys[7]);
}

TEST_F(OrderIndexKJTest, LongKeysAreStoredWholeAndKeysOrderByJamoCodes) {
  OrderIndex_KJ ix(dir.folder());
  ASSERT_EQ(ix.CreateOrderIndex(), 0);
  ASSERT_EQ(ix.OpenOrderIndex("r+b"), 0);
  // Two keys of 203 bytes that differ only in their last byte.
  const std::string long_a = std::string(202, '\x88') + 'a';
  // At the full 203 bytes, losing even the last byte would make the two keys equal and leave them
  // in insertion order, long_b first.
  const std::string long_b = std::string(202, '\x88') + 'b';
  // 나 (Na) comes before 다 (Da) among the syllables, but its jamo form
  // 0x88 0x4C 0x88 0x60 sorts after that of 다, 0x88 0x43 0x88 0x60.
  ASSERT_LT(code_of({19, 9}), code_of({20, 56}));  // 나 and 다 in engine code
  const std::string na = "\x88\x4c\x88\x60";
  const std::string da = "\x88\x43\x88\x60";
  Put(ix, long_b, 1);
  Put(ix, na, 2);
  Put(ix, long_a, 3);
  Put(ix, da, 4);
  ix.Close();
  ASSERT_EQ(ix.OpenOrderIndex("rb"), 0);
  // The second byte decides between the first three: 0x43, then 0x4C, then 0x88 for both long
  // keys, whose last bytes settle the rest.
  const std::vector<std::pair<std::string, std::int32_t>> want = {{da, 4}, {na, 2}, {long_a, 3}, {long_b, 1}};
  EXPECT_EQ(All(ix), want);
  ix.Current().key = long_b;
  ASSERT_EQ(ix.Find(), 1);
  EXPECT_EQ(ix.Found().key.size(), 203u);
  EXPECT_EQ(ix.Found().value, 1);
}

TEST_F(OrderIndexKJTest, ReplacedSystemDictionaryMakesOpenFailUntilTheFileIsRemoved) {
  ScratchDir writable;
  for (bool own_folder : {false, true}) {
    SCOPED_TRACE(own_folder ? "per-user folder" : "systemdic folder");
    // The first pass leaves the time at now. Without this reset the second pass could stamp the
    // file in the same second as the later change, and Open would not see a difference.
    fs::last_write_time(system_index, fs::file_time_type::clock::now() - std::chrono::hours(24));
    // OrderIndex cannot be copied; this works because both branches are temporaries, from which
    // the object is built in place.
    OrderIndex_KJ ix = own_folder ? OrderIndex_KJ(writable.folder(), dir.folder()) : OrderIndex_KJ(dir.folder());
    EXPECT_EQ(ix.path(), JoinPath(own_folder ? writable.folder() : dir.folder(), kOrderFileName_KJ));
    ASSERT_EQ(ix.CreateOrderIndex(), 0);
    ASSERT_EQ(ix.OpenOrderIndex("r+b"), 0);
    Put(ix, "\x88\x4a", 7);
    ix.Close();
    fs::last_write_time(system_index, fs::file_time_type::clock::now());
    EXPECT_EQ(ix.OpenOrderIndex("rb"), -22);
    EXPECT_EQ(ix.OpenOrderIndex("r+b"), -22);
    ix.Delete();
    EXPECT_FALSE(ix.Exists());
    ASSERT_EQ(ix.CreateOrderIndex(), 0);
    EXPECT_EQ(ix.OpenOrderIndex("rb"), 0);
    ix.Current().key = "\x88\x4a";
    EXPECT_EQ(ix.Find(), 0) << "the new file starts empty";
    ix.Delete();
  }
  // Both order files were deleted in the loop, so the Exists check below really tests that the
  // failed Create left nothing.
  fs::remove(system_index);
  OrderIndex_KJ ix(dir.folder());
  EXPECT_EQ(ix.CreateOrderIndex(), -20);
  EXPECT_FALSE(ix.Exists());
}

TEST_F(OrderIndexKJTest, WrongMagicIsRefused) {
  OrderIndex_KJ ix(dir.folder());
  ASSERT_EQ(ix.CreateOrderIndex(), 0);
  auto bytes = test::ReadFile(ix.path());
  bytes[1] ^= 'J' ^ 'K';  // "KK" once unscrambled
  test::WriteFile(ix.path(), bytes);
  EXPECT_EQ(ix.OpenOrderIndex("rb"), -21);
}

TEST(OrderIndexReport, SixTextsUnderTheMessageSwitch) {
  const std::pair<std::int32_t, const char*> texts[] = {
      {-22, "システム辞書とその訳語順序ファイルの同期が合っていません！"},
      {-21, "システム辞書の訳語順序ファイルが壊れています！"},
      {-20, "システム辞書が オープンできません！"},
      {-12, "システム辞書の訳語順序ファイルの書き込みでエラーが発生しました！"},
      {-11, "システム辞書の訳語順序ファイルの読み込みでエラーが発生しました！"},
      {-10, "システム辞書の訳語順序ファイルが オープンできません！"},
  };
  for (const auto& [code, text] : texts) {
    platform::RecordingNotifier shown, silent;
    OrderIndex_KJ::ReportOrderIndexError(code, DicReportPort{shown, "QKKJDLL", true});
    OrderIndex_KJ::ReportOrderIndexError(code, DicReportPort{silent, "QKKJDLL", false});
    const auto events = shown.events();
    // With the switch on, the beep comes first and the message box second.
    ASSERT_EQ(events.size(), 2u) << code;
    EXPECT_EQ(events[0].beep, platform::BeepKind::Warning);
    EXPECT_EQ(events[1].text, text);
    EXPECT_EQ(events[1].icon, platform::NotifyIcon::Warning);
    ASSERT_EQ(silent.events().size(), 1u) << "only the beep while boxes are off";
    EXPECT_EQ(silent.events()[0].kind, platform::RecordingNotifier::Event::Kind::Beep);
  }
  platform::RecordingNotifier none;
  // -40 is not one of this file's codes, so its message is empty, and an empty message gives
  // neither a box nor a beep.
  OrderIndex_KJ::ReportOrderIndexError(-40, DicReportPort{none, "QKKJDLL", true});
  EXPECT_TRUE(none.events().empty());
}

}  // namespace
}  // namespace qvt::engine
