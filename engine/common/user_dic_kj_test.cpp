/*
 * Runs UserDic_KJ against files in a scratch directory and checks return codes, links, statuses,
 * counts and, in places, exact file bytes. The fixture opens a new, empty dictionary before each
 * test, and records are numbered from 1 in the order they are added, so groups can be laid out by
 * relative links alone. Results are read back through ReadRecord or straight from disk while the
 * dictionary is still open, so the byte comparisons rely on writes reaching the file without a
 * close. One test swaps the files for memory images to make a chosen write fail.
 */
#include "engine/common/user_dic_kj.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/common/dic_layouts.h"
#include "engine/common/dic_test_support.h"

namespace qvt::engine {
namespace {

using test::ScratchDir;
namespace fs = std::filesystem;

// Written as a number, so that a changed DicFileError value would show up here.
constexpr std::int32_t kBadGroup = -40;

// One record of a group as a test lays it out.
struct Member {
  // 1 for a satellite, 0 for a main or standalone record.
  std::int16_t mark;
  // Relative to the record's own number, 0 ending the walk. With {1, 2}, {0, -1}, {1, 0} as
  // records 1 to 3, record 2 leads to 1, record 1 leads to 3, and 3 ends the walk.
  std::int16_t link;
  // A space is live, '*' is deleted.
  char status = ' ';
};

// PosEntry 7 and Weight 10 are fixed so that a later test can tell a field that was kept from one
// that was overwritten.
DicRecord_KJ MakeRecord(const std::string& headword, const std::string& japanese, Member m = {0, 0}) {
  DicRecord_KJ r{};
  set_field_text(r.Headword, headword);
  set_field_text(r.Japanese, japanese);
  r.PosEntry = 7;
  r.Weight = 10;
  r.Mark = m.mark;
  r.GroupLink = m.link;
  r.Status = m.status;
  return r;
}

class UserDicKJTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stem = dir.path("kjuser");
    ASSERT_EQ(dic.CreateUserDic(stem, 0), 0);
    ASSERT_EQ(dic.OpenUserDic(stem, "r+b"), 0);
  }
  // Overwrites the record buffer and returns the new record number. Placement 1 puts the record
  // behind those with an equal headword.
  std::int32_t Add(const DicRecord_KJ& r, int placement = 1) {
    dic.Record() = r;
    return dic.Insert(placement);
  }
  // Records 1..n with headwords "w1".."wn" in the given shapes.
  void AddRecords(const std::vector<Member>& members) {
    // The number is asserted because links and expectations count on record i + 1 being
    // members[i]. A failed ASSERT leaves only this helper, not the test that called it.
    for (std::size_t i = 0; i < members.size(); ++i) {
      const std::string tag = std::to_string(i + 1);
      ASSERT_EQ(Add(MakeRecord("w" + tag, "j" + tag, members[i])), static_cast<std::int32_t>(i + 1));
    }
  }
  // Accepts deleted records as well, for which ReadRecord returns 2. It fills the read buffer and
  // leaves the record buffer alone.
  DicRecord_KJ Stored(std::int32_t n) {
    EXPECT_GE(dic.ReadRecord(n), 0) << "record " << n;
    return dic.ReadBuffer();
  }
  std::vector<std::uint8_t> Data() { return test::ReadFile(stem + ".DDB"); }
  std::vector<std::uint8_t> Index() { return test::ReadFile(stem + ".DIC"); }
  // RecordCount includes deleted records, so the difference to the live ones is the number
  // deleted.
  std::int32_t DeletedCount() { return dic.RecordCount() - dic.LiveCount(); }

  ScratchDir dir;
  std::string stem;
  UserDic_KJ dic;
};

TEST_F(UserDicKJTest, NewDictionaryHasTheGivenSizesAndNothingToFind) {
  // Two slots of 336 bytes: the header, and one filled with 0x1A, whose first and last bytes are
  // checked below.
  EXPECT_EQ(fs::file_size(stem + ".DDB"), 672u);
  // Two blocks of 2560 bytes: block 0 with the root number and block count, and block 1, the empty
  // root.
  EXPECT_EQ(fs::file_size(stem + ".DIC"), 5120u);
  const auto ddb = Data();
  EXPECT_EQ(ddb[0], 'K');
  EXPECT_EQ(ddb[1], 'J');
  // Low byte first: 336 is 0x0150, stored as 0x50, 0x01.
  EXPECT_EQ(ddb[12] | ddb[13] << 8, 336);
  EXPECT_EQ(ddb[336], 0x1A);
  EXPECT_EQ(ddb[671], 0x1A);
  const auto index = Index();
  EXPECT_EQ(index[0], 1);  // root
  EXPECT_EQ(index[4], 2);  // block count
  EXPECT_EQ(dic.CheckMagic(), 0);
  EXPECT_EQ(dic.CheckVersion(), 0);
  EXPECT_EQ(dic.Kind(), 0);
  EXPECT_EQ(dic.RecordLength(), 336);
  // Finding nothing is 0, not an error; record numbers start at 1.
  EXPECT_EQ(dic.First(), 0);
  dic.Record() = MakeRecord("w", "");
  EXPECT_EQ(dic.FindFirst(1), 0);
}

// A block holds 12 entries: 4 + 12 * 212 = 2548 bytes, and with the 4-byte trailing child 2552 of
// 2560. A thirteenth entry would need 2760, so the leaf has to split.
TEST_F(UserDicKJTest, ThirteenthKeySplitsTheOnlyLeafSevenAndSix) {
  std::vector<std::string> keys;
  // The leading zero makes text order equal number order; without it "k10" would sort before "k9".
  for (int i = 1; i <= 13; ++i) keys.push_back("k" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  for (std::size_t i = 0; i < keys.size(); ++i)
    ASSERT_EQ(Add(MakeRecord(keys[i], "j")), static_cast<std::int32_t>(i + 1));

  // The index as it must stand, byte for byte.
  constexpr std::size_t kBlock = 2560, kEntry = 212;
  // Block 0 is the header, 1 the left leaf, 2 the right leaf and 3 the new root. Starting from
  // zeros also pins the unused bytes, so entries left behind in block 1 by the split would fail
  // the comparison.
  std::vector<std::uint8_t> want(4 * kBlock, 0);
  platform::store_u32(want, 0, 3);  // root
  platform::store_u32(want, 4, 4);  // block count
  auto put_entry = [&](std::size_t block, std::size_t i, std::int32_t child, std::int32_t value,
                       const std::string& key) {
    // A block begins with its 4-byte entry count. Entry 1 of block 2 therefore lies at 5120 + 4 +
    // 212 = 5336, with its child there, its record number at 5340 and its key from 5344.
    const std::size_t at = block * kBlock + 4 + i * kEntry;
    platform::store_u32(want, at, static_cast<std::uint32_t>(child));
    platform::store_u32(want, at + 4, static_cast<std::uint32_t>(value));
    std::copy(key.begin(), key.end(), want.begin() + static_cast<std::ptrdiff_t>(at + 8));
  };
  platform::store_u32(want, 1 * kBlock, 7);
  for (std::size_t i = 0; i < 7; ++i) put_entry(1, i, 0, static_cast<std::int32_t>(i + 1), keys[i]);
  platform::store_u32(want, 2 * kBlock, 6);
  // The right leaf takes k08 to k13, records 8 to 13.
  for (std::size_t i = 0; i < 6; ++i) put_entry(2, i, 0, static_cast<std::int32_t>(i + 8), keys[i + 7]);
  platform::store_u32(want, 3 * kBlock, 1);
  // The root repeats k07, the last key of the left leaf, with record number 0; the entry that
  // carries record 7 stays in the leaf.
  put_entry(3, 0, 1, 0, keys[6]);
  // Lies directly behind the single root entry, at 7680 + 4 + 212 = 7896, and leads to the right
  // leaf.
  platform::store_u32(want, 3 * kBlock + 4 + kEntry, 2);  // trailing child
  EXPECT_EQ(Index(), want);

  std::vector<std::int32_t> order;
  // The walk has to cross from the left leaf to the right one. Keys were added in ascending order,
  // so the record numbers must ascend too.
  for (std::int32_t n = dic.First(); n > 0; n = dic.NextLive()) order.push_back(n);
  EXPECT_EQ(order.size(), 13u);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST_F(UserDicKJTest, SearchesSkipDeletedRecordsAndFindExactIgnoresWeightLinkAndStatus) {
  ASSERT_EQ(Add(MakeRecord("a", "x")), 1);
  ASSERT_EQ(Add(MakeRecord("b", "y")), 2);
  ASSERT_EQ(Add(MakeRecord("b", "z")), 3);
  ASSERT_EQ(dic.Delete(2), 0);
  dic.Record() = MakeRecord("b", "");
  // Record 2 stands first among the equal headwords, so 3 shows that the deleted record was passed
  // over.
  EXPECT_EQ(dic.FindFirst(0), 3);
  EXPECT_EQ(field_text(dic.Record().Japanese), "z");
  DicRecord_KJ probe = MakeRecord("b", "z");
  probe.Weight = 99;
  probe.GroupLink = 5;
  dic.Record() = probe;
  EXPECT_EQ(dic.FindExact(), 3);
  dic.Record() = MakeRecord("b", "y");
  // The Japanese text does count: record 3 has "z", and record 2, which has "y", is deleted.
  EXPECT_EQ(dic.FindExact(), 0);
}

// Each case builds its records, runs one operation, and compares result,
// links, statuses and DeletedCount with what must follow.
TEST_F(UserDicKJTest, GroupOperationsFollowTheShapes) {
  enum class Op { Delete, Rewrite };
  struct Case {
    const char* name;
    std::vector<Member> records;
    Op op;
    std::int32_t n;
    std::int32_t result;
    // Also empty for cases that succeed without writing, such as deleting a record that was
    // deleted before.
    std::vector<std::int16_t> links;  // after; empty: the files are unchanged
    std::string statuses;
    std::int32_t deleted;
  };
  // Two cases traced. "first satellite": record 1 has link 2, so record 2 must hold -1; its link
  // becomes 1, while record 1 keeps its old 2, giving {2, 1, 0}. "last satellite": record 3 has
  // link 0, record 4 does not exist, record 2 holds -1 and record 1 holds 2, so this is the
  // three-record shape and the link of record 1 becomes 0, giving {0, -1, 0}.
  const Case cases[] = {
      {"main of satellite-main-satellite", {{1, 2}, {0, -1}, {1, 0}}, Op::Delete, 2, 0, {2, -1, 0}, "***", 3},
      {"first satellite", {{1, 2}, {0, -1}, {1, 0}}, Op::Delete, 1, 0, {2, 1, 0}, "*  ", 1},
      {"last satellite", {{1, 2}, {0, -1}, {1, 0}}, Op::Delete, 3, 0, {0, -1, 0}, "  *", 1},
      {"satellite behind a main", {{0, 1}, {1, 0}}, Op::Delete, 2, 0, {0, 0}, " *", 1},
      {"satellite before a main", {{1, 0}, {0, -1}}, Op::Delete, 1, 0, {0, 0}, "* ", 1},
      {"main of main-satellite", {{0, 1}, {1, 0}, {0, 0}}, Op::Delete, 1, 0, {1, 0, 0}, "** ", 2},
      {"main of satellite-main", {{0, 0}, {1, 0}, {0, -1}}, Op::Delete, 3, 0, {0, 0, -1}, " **", 2},
      {"standalone", {{0, 0}, {0, 0}}, Op::Delete, 2, 0, {0, 0}, " *", 1},
      {"main whose satellite was deleted before", {{0, 1}, {1, 0, '*'}}, Op::Delete, 1, 0, {1, 0}, "**", 1},
      {"standalone deleted before", {{0, 0, '*'}}, Op::Delete, 1, 0, {}, "", 0},
      {"satellite deleted before", {{1, 0}, {0, -1}, {1, 0, '*'}}, Op::Delete, 3, 0, {}, "", 0},
      {"satellite between standalones", {{0, 0}, {1, 0}, {0, 0}}, Op::Delete, 2, kBadGroup, {}, "", 0},
      {"satellite as the only record", {{1, 0}}, Op::Delete, 1, kBadGroup, {}, "", 0},
      {"first satellite whose main does not point back", {{1, 2}, {0, 0}, {1, 0}}, Op::Delete, 1, kBadGroup, {},
       "", 0},
      {"last satellite two behind no first satellite", {{0, 0}, {0, -1}, {1, 0}}, Op::Delete, 3, kBadGroup, {}, "",
       0},
      {"satellite with an unknown link", {{1, 3}, {0, 0}, {0, 0}, {0, 0}}, Op::Delete, 1, kBadGroup, {}, "", 0},
      {"first satellite at the end of the file", {{0, 0}, {1, 2}, {0, -1}}, Op::Delete, 2, kBadGroup, {}, "", 0},
      {"links that loop, delete", {{0, 1}, {1, -1}}, Op::Delete, 1, kBadGroup, {}, "", 0},
      {"links that loop, rewrite", {{0, 1}, {1, -1}}, Op::Rewrite, 1, kBadGroup, {}, "", 0},
      {"longer loop", {{0, 1}, {1, 1}, {1, -2}}, Op::Rewrite, 1, kBadGroup, {}, "", 0},
      {"link to record 0", {{0, -1}}, Op::Delete, 1, kBadGroup, {}, "", 0},
      {"link to record 0, rewrite", {{1, 0}, {0, -2}}, Op::Rewrite, 2, kBadGroup, {}, "", 0},
      {"link past the last record", {{0, 0}, {0, 1}}, Op::Delete, 2, kBadGroup, {}, "", 0},
      {"link past the last record, rewrite", {{0, 2}, {1, 0}}, Op::Rewrite, 1, kBadGroup, {}, "", 0},
      {"record 0", {{0, 0}}, Op::Delete, 0, -21, {}, "", 0},
      {"record past the last", {{0, 0}}, Op::Delete, 2, -21, {}, "", 0},
      {"record 0, rewrite", {{0, 0}}, Op::Rewrite, 0, -22, {}, "", 0},
      {"record past the last, rewrite", {{0, 0}}, Op::Rewrite, 2, -22, {}, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Creating closes the dictionary of the case before and empties its files, so that numbering
    // starts at 1 again.
    ASSERT_EQ(dic.CreateUserDic(stem, 0), 0);
    ASSERT_EQ(dic.OpenUserDic(stem, "r+b"), 0);
    AddRecords(c.records);
    // Taken after the records are added, some of them with status '*', so that only what the
    // operation itself marks is compared.
    const std::int32_t deleted_before = DeletedCount();
    const auto data_before = Data();
    const auto index_before = Index();
    // Differs from every stored record: a Rewrite that wrote before checking the whole group would
    // change the data file and fail the comparison below.
    dic.Record() = MakeRecord("new", "changed");
    EXPECT_EQ(c.op == Op::Delete ? dic.Delete(c.n) : dic.Rewrite(c.n), c.result);
    if (c.links.empty()) {
      EXPECT_EQ(Data(), data_before) << "the data file must be left as it was";
      EXPECT_EQ(Index(), index_before);
      continue;
    }
    for (std::size_t i = 0; i < c.links.size(); ++i) {
      const DicRecord_KJ r = Stored(static_cast<std::int32_t>(i + 1));
      EXPECT_EQ(r.GroupLink, c.links[i]) << "record " << i + 1;
      EXPECT_EQ(r.Status, c.statuses[i]) << "record " << i + 1;
    }
    EXPECT_EQ(DeletedCount(), deleted_before + c.deleted);
  }
}

TEST_F(UserDicKJTest, DeletingAGroupAgainCountsNothing) {
  AddRecords({{1, 2}, {0, -1}, {1, 0}});
  ASSERT_EQ(dic.Delete(2), 0);
  ASSERT_EQ(DeletedCount(), 3);
  const auto after_first = Data();
  // The main record walks its group again and finds all three marked already. The two satellites
  // below return before any repair is planned.
  EXPECT_EQ(dic.Delete(2), 0);
  EXPECT_EQ(dic.Delete(1), 0);
  EXPECT_EQ(dic.Delete(3), 0);
  EXPECT_EQ(DeletedCount(), 3);
  EXPECT_EQ(Data(), after_first);
}

TEST_F(UserDicKJTest, SatellitesDeletedOneByOneLeaveAStandaloneMain) {
  AddRecords({{1, 2}, {0, -1}, {1, 0}});
  // Record 1 led past the main record with link 2; that link becomes 0, leaving the shape
  // satellite, main.
  ASSERT_EQ(dic.Delete(3), 0);  // satellite, main
  // Record 2 held -1 for the satellite in front of it and now gets 0, so the last Delete marks
  // record 2 alone.
  ASSERT_EQ(dic.Delete(1), 0);  // main alone
  EXPECT_EQ(Stored(2).GroupLink, 0);
  EXPECT_TRUE(Stored(2).live());
  EXPECT_EQ(DeletedCount(), 2);
  ASSERT_EQ(dic.Delete(2), 0);
  EXPECT_EQ(DeletedCount(), 3);
}

TEST_F(UserDicKJTest, RewritingAMainRecordPassesItsTranslationToItsSatellites) {
  AddRecords({{1, 2}, {0, -1}, {1, 0}, {0, 0}});
  ASSERT_EQ(dic.LoadRecord(2), 0);
  set_field_text(dic.Record().Japanese, "\x96\xbe");
  set_field_text(dic.Record().Attributes, "N");
  set_field_text(dic.Record().AuxCode, "C");
  set_field_text(dic.Record().AuxText, "T");
  dic.Record().PosGroup = 11;
  // Unlike the other fields set here, this one is not passed on to the satellites.
  dic.Record().PosEntry = 12;
  dic.Record().ConjType = 13;
  dic.Record().ConjForm = 14;
  dic.Record().Weight = 30;
  // A caller's buffer cannot reshape the group: the stored links lead.
  dic.Record().Mark = 9;
  dic.Record().GroupLink = 0;
  dic.Record().Status = '*';
  ASSERT_EQ(dic.Rewrite(2), 0);

  const DicRecord_KJ main = Stored(2);
  EXPECT_EQ(main.headword(), "w2");
  EXPECT_EQ(main.PosEntry, 12);
  EXPECT_EQ(main.Mark, 0);
  // Mark, link and status come from the stored record, not from the 9, 0 and '*' in the buffer.
  EXPECT_EQ(main.GroupLink, -1);
  EXPECT_TRUE(main.live());
  for (std::int32_t n : {1, 3}) {
    const DicRecord_KJ sat = Stored(n);
    SCOPED_TRACE(n);
    EXPECT_EQ(sat.headword(), "w" + std::to_string(n));
    EXPECT_EQ(field_text(sat.Japanese), "\x96\xbe");
    EXPECT_EQ(field_text(sat.Attributes), "N");
    EXPECT_EQ(field_text(sat.AuxCode), "C");
    EXPECT_EQ(field_text(sat.AuxText), "T");
    EXPECT_EQ(sat.PosGroup, 11);
    // Still the value from MakeRecord, although the main record now has 12.
    EXPECT_EQ(sat.PosEntry, 7);
    EXPECT_EQ(sat.ConjType, 13);
    EXPECT_EQ(sat.ConjForm, 14);
    EXPECT_EQ(sat.Weight, 30);
    EXPECT_EQ(sat.Mark, 1);
    // The satellites' own links survive, so the group can still be walked after the rewrite.
    EXPECT_EQ(sat.GroupLink, n == 1 ? 2 : 0);
    EXPECT_TRUE(sat.live());
  }
  EXPECT_EQ(field_text(Stored(4).Japanese), "j4") << "a record outside the group is not touched";
  // The index keeps the keys the records had when inserted.
  dic.Record() = MakeRecord("w2", "");
  EXPECT_EQ(dic.FindFirst(0), 2);
}

TEST_F(UserDicKJTest, AFailedWriteInTheMiddleOfAGroupLeavesWhatWasWritten) {
  AddRecords({{1, 2}, {0, -1}, {1, 0}});
  dic.CloseUserDic();
  auto index = std::make_unique<test::MemoryStorage>();
  auto data = std::make_unique<test::MemoryStorage>();
  index->bytes = Index();
  data->bytes = Data();
  // The dictionary takes ownership below; this pointer stays good only while the dictionary
  // remains open.
  test::MemoryStorage* written = data.get();
  ASSERT_EQ(dic.OpenStorage(stem, std::move(index), std::move(data)), 0);

  ASSERT_EQ(dic.LoadRecord(2), 0);
  set_field_text(dic.Record().Japanese, "new");
  // Rewrite writes record 2 first and then the group in walk order, 1 before 3, so the third write
  // is the one that fails.
  written->writes_left = 2;  // record 2 and the first satellite
  EXPECT_EQ(dic.Rewrite(2), -22);
  EXPECT_EQ(field_text(Stored(2).Japanese), "new");
  EXPECT_EQ(field_text(Stored(1).Japanese), "new");
  EXPECT_EQ(field_text(Stored(3).Japanese), "j3");

  written->writes_left = 1;  // the status of record 2 only
  // Delete passes on the numbers 2, 1, 3, so the one write allowed reaches the main record and
  // both satellites stay live.
  EXPECT_EQ(dic.Delete(2), -22);
  EXPECT_FALSE(Stored(2).live());
  EXPECT_TRUE(Stored(1).live());
  EXPECT_TRUE(Stored(3).live());
}

TEST_F(UserDicKJTest, WrongMagicIsReportedWithTheDataFileName) {
  dic.CloseUserDic();
  auto ddb = Data();
  // Turns the leading "KJ" into "KK".
  ddb[1] = 'K';
  test::WriteFile(stem + ".DDB", ddb);
  // Opening succeeds because it does not judge the header contents; only CheckMagic reports them.
  ASSERT_EQ(dic.OpenUserDic(stem, "rb"), 0);
  EXPECT_EQ(dic.CheckMagic(), -40);

  struct Case {
    std::int32_t code;
    const char* ext;
    const char* tail;
  };
  const Case cases[] = {
      {-10, ".DIC", ")が オープンできません！"},
      {-11, ".DIC", ")の 読み込みでエラーが発生しました！"},
      {-12, ".DIC", ")の 書き込みでエラーが発生しました！"},
      {-20, ".DDB", ")が オープンできません！"},
      {-21, ".DDB", ")の 読み込みでエラーが発生しました！"},
      {-22, ".DDB", ")の 書き込みでエラーが発生しました！"},
      {-40, ".DDB", ")の ファイル内容が不正です！"},
  };
  for (const auto& c : cases) {
    for (bool show : {true, false}) {
      platform::RecordingNotifier notifier;
      dic.ReportDicError(c.code, DicReportPort{notifier, "QKKJDLL", show});
      const auto events = notifier.events();
      // With show off only the beep remains; the message text is left out.
      ASSERT_EQ(events.size(), show ? 2u : 1u) << c.code;
      EXPECT_EQ(events[0].kind, platform::RecordingNotifier::Event::Kind::Beep);
      EXPECT_EQ(events[0].beep, platform::BeepKind::Warning);
      if (show) {
        EXPECT_EQ(events[1].text, "辞書(" + stem + c.ext + c.tail);
        EXPECT_EQ(events[1].title, "QKKJDLL");
        EXPECT_EQ(events[1].icon, platform::NotifyIcon::Warning);
      }
    }
  }
  platform::RecordingNotifier notifier;
  // ErrorMessage returns an empty text for this code, and then not even the beep may follow.
  dic.ReportDicError(-50, DicReportPort{notifier, "QKKJDLL", true});
  EXPECT_TRUE(notifier.events().empty()) << "a code of no file of this dictionary";
}

// Each step removes the cause of the failure before it, so the codes appear in the order in which
// Open checks the files.
TEST_F(UserDicKJTest, OpenAndCreateNameTheFileThatFailed) {
  UserDic_KJ other;
  const std::string missing = dir.path("missing");
  EXPECT_EQ(other.OpenUserDic(missing, "rb"), -10);
  // Three bytes are fewer than the 8 that Open reads from the index.
  test::WriteFile(missing + ".DIC", {1, 2, 3});
  EXPECT_EQ(other.OpenUserDic(missing, "rb"), -11);
  // Long enough to be read, so Open moves on to the data file, which does not exist yet.
  test::WriteFile(missing + ".DIC", std::vector<std::uint8_t>(5120, 0));
  EXPECT_EQ(other.OpenUserDic(missing, "rb"), -20);
  // The magic alone is too short for a header, so loading it fails.
  test::WriteFile(missing + ".DDB", {'K', 'J'});
  EXPECT_EQ(other.OpenUserDic(missing, "rb"), -21);
  EXPECT_FALSE(other.IsOpen());
  // The folder is missing, and the index is created first, so its code is the one returned.
  EXPECT_EQ(other.CreateUserDic(dir.path("no/such/folder/x"), 0), -10);
}

}  // namespace
}  // namespace qvt::engine
