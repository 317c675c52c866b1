#include "engine/common/system_dic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>

#include <unistd.h>

#include "engine/common/dic_record_jk.h"
#include "engine/common/dic_test_support.h"
#include "engine/common/sysdic_checksum.h"
#include "engine/common/sysdic_scramble.h"
#include "platform/binary_io.h"
#include "platform/code_page.h"

namespace qvt::engine {
namespace {

std::string sjis(std::string_view utf8) {
  return platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
}

struct Rec {
  std::string headword;  // UTF-8
  std::uint8_t group = 6, entry = 1;
  std::int32_t stored_record_no = 0;
};

std::vector<std::uint8_t> image(const Rec& r) {
  DicRecord_JK d{};
  set_field_text(d.Headword, sjis(r.headword));
  d.PosGroup = r.group;
  d.PosEntry = r.entry;
  d.Weight = 10;
  d.Status = ' ';
  d.RecordNo = r.stored_record_no;
  platform::ByteWriter w;
  d.write(w);
  return w.take();
}

// Builds a dictionary from records in file order; every record whose group
// is not a compound part (marked by group 0 here) is indexed by headword.
class TinyDic {
 public:
  explicit TinyDic(const std::vector<Rec>& recs, std::string name = "dic") {
    MakeDir(name);
    std::vector<std::vector<std::uint8_t>> images;
    std::map<std::string, std::vector<std::int32_t>> keys;
    for (std::size_t i = 0; i < recs.size(); ++i) {
      images.push_back(image(recs[i]));
      if (recs[i].group != 0) keys[sjis(recs[i].headword)].push_back(static_cast<std::int32_t>(i + 1));
    }
    std::vector<KeyTreeLeaf> leaves;
    for (auto& [k, v] : keys) leaves.push_back({k, v});
    EXPECT_EQ(WriteSystemDic(stem_, kSystemDicShape_JK, 176, images, leaves), 0);
  }
  // Records and leaves as given.
  TinyDic(const std::vector<std::vector<std::uint8_t>>& images, const std::vector<KeyTreeLeaf>& leaves) {
    MakeDir("leaves");
    EXPECT_EQ(WriteSystemDic(stem_, kSystemDicShape_JK, 176, images, leaves), 0);
  }
  ~TinyDic() { std::filesystem::remove_all(dir_); }
  // Records the files' present bytes as the builder's checksums, so that a
  // test reaches the checks behind them.
  void reseal() const {
    SysDicChecksums sums;
    for (const char* ext : {".DDB", ".DIC"})
      if (std::filesystem::exists(path(ext))) sums.Add(SysDicFileName(stem_, ext), test::ReadFile(path(ext)));
    EXPECT_TRUE(sums.Write(stem_));
  }
  const std::string& stem() const { return stem_; }
  std::string path(const char* ext) const { return stem_ + ext; }

 private:
  void MakeDir(const std::string& name) {
    // ctest runs each test in a process of its own, side by side.
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("sysdic_" + name + "_" + std::to_string(getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(dir_);
    stem_ = (dir_ / "JKMAIN").string();
  }

  static inline int counter_ = 0;
  std::filesystem::path dir_;
  std::string stem_;
};

struct Hit {
  std::string headword;  // UTF-8
  std::int32_t record_no;
  bool operator==(const Hit&) const = default;
};

std::vector<Hit> hits(std::span<const std::uint8_t> out) {
  std::vector<Hit> h;
  for (std::size_t at = 0; at + 176 <= out.size(); at += 176) {
    auto rec = DicRecord_JK::parse(out.subspan(at, 176)).value();
    if (rec.headword().empty()) break;
    auto u = platform::convert(rec.headword(), platform::CodePage::Cp932, platform::CodePage::Utf8).bytes;
    h.push_back({u, rec.RecordNo});
  }
  return h;
}

struct Searcher {
  SystemDic_JK dic;
  std::vector<std::uint8_t> out = std::vector<std::uint8_t>(176 * 50, 0xEE);
  std::int32_t rc = 0;
  std::vector<Hit> search(std::string_view text_utf8) {
    rc = dic.Search(sjis(text_utf8), out);
    return hits(out);
  }
  std::vector<Hit> words(std::string_view text_utf8, std::size_t min) {
    rc = dic.SearchWords(sjis(text_utf8), min, out);
    return hits(out);
  }
};

TEST(SystemDic, FindsEveryPrefixOnceShorterFirst) {
  TinyDic d({{"本"}, {"本日"}, {"本日中"}, {"日本"}});
  Searcher s;
  ASSERT_EQ(s.dic.Open(d.stem()), 0);
  EXPECT_EQ(s.search("本日"), (std::vector<Hit>{{"本", 1}, {"本日", 2}}));
  EXPECT_EQ(s.rc, 0);
  EXPECT_EQ(s.search("本日中です"), (std::vector<Hit>{{"本", 1}, {"本日", 2}, {"本日中", 3}}));
  EXPECT_EQ(s.search("日本語"), (std::vector<Hit>{{"日本", 4}}));
  EXPECT_EQ(s.search("本"), (std::vector<Hit>{{"本", 1}}));
  EXPECT_TRUE(s.search("語").empty());
  EXPECT_TRUE(s.search("").empty());
  // The terminator is a whole zero entry.
  s.search("本日");
  EXPECT_TRUE(std::all_of(s.out.begin() + 2 * 176, s.out.begin() + 3 * 176, [](auto b) { return b == 0; }));
}

TEST(SystemDic, TextPastTheWidestHeadwordChangesNothing) {
  std::string widest;
  for (int i = 0; i < 20; ++i) widest += "本";  // 40 bytes, the widest a headword gets here
  TinyDic d({{"本"}, {"本日"}, {widest}});
  Searcher s;
  ASSERT_EQ(s.dic.Open(d.stem()), 0);
  const std::vector<Hit> expected{{"本", 1}, {widest, 3}};
  EXPECT_EQ(s.search(widest), expected);
  EXPECT_EQ(s.search(widest + "本"), expected);
  EXPECT_EQ(s.search(widest + "日本語の長い文がまだまだ続きます"), expected);
  EXPECT_EQ(s.search("本日" + widest), (std::vector<Hit>{{"本", 1}, {"本日", 2}}));
}

TEST(SystemDic, TheTextEndsAtItsFirstNul) {
  TinyDic d({{"本"}, {"本日"}, {"本日中"}});
  Searcher s;
  ASSERT_EQ(s.dic.Open(d.stem()), 0);
  for (const std::string& text : {sjis("本") + std::string(1, '\0') + sjis("日中"),
                                  sjis("本") + std::string(1, '\0'), sjis("本日").substr(0, 3) + '\0'}) {
    ASSERT_EQ(s.dic.Search(text, s.out), 0);
    EXPECT_EQ(hits(s.out), (std::vector<Hit>{{"本", 1}}));
  }
  ASSERT_EQ(s.dic.Search(std::string(1, '\0') + sjis("本日"), s.out), 0);
  EXPECT_TRUE(hits(s.out).empty());
}

TEST(SystemDic, ALeafListsItsRecordsInOrder) {
  std::vector<Rec> recs;
  for (int i = 1; i <= 9; ++i) recs.push_back({i == 5 || i == 9 ? "本" : "日" + std::string(i, 'x')});
  TinyDic d(recs);
  Searcher s;
  ASSERT_EQ(s.dic.Open(d.stem()), 0);
  EXPECT_EQ(s.search("本を"), (std::vector<Hit>{{"本", 5}, {"本", 9}}));
}

TEST(SystemDic, CompoundHeadsBringTheirPartsAlong) {
  std::vector<Rec> recs;
  for (int i = 1; i <= 9; ++i) recs.push_back({"日" + std::string(i, 'x')});
  recs.push_back({"に", 'c', 2, 0});      // record 10
  recs.push_back({"に", 0, 0, 77});       // part, not indexed
  recs.push_back({"つ", 0, 0, 0});
  recs.push_back({"に", 9, 1});           // record 13: the particle alone
  TinyDic d(recs);
  Searcher s;
  ASSERT_EQ(s.dic.Open(d.stem()), 0);
  EXPECT_EQ(s.search("について"), (std::vector<Hit>{{"に", 0}, {"に", 77}, {"つ", 0}, {"に", 13}}));
  EXPECT_EQ(s.words("について", 0), (std::vector<Hit>{{"に", 13}}));
}

// The records Visit hands over, as Search's output would read them.
struct HitCollector final : SysDicVisitor {
  std::vector<Hit> hits;
  std::size_t stop_after = SIZE_MAX;
  bool Take(const SysDicMatch& m) override {
    if (hits.size() == stop_after) return false;
    auto rec = DicRecord_JK::parse(m.record).value();
    if (m.numbered) rec.RecordNo = m.number;
    hits.push_back({platform::convert(rec.headword(), platform::CodePage::Cp932, platform::CodePage::Utf8).bytes,
                    rec.RecordNo});
    return true;
  }
};

TEST(SystemDic, VisitHandsOverWhatSearchCopiesOut) {
  std::vector<Rec> recs{{"本"}, {"本日"}, {"本日中"}};
  recs.push_back({"に", 'c', 2, 0});  // record 4, a compound of the two records after it
  recs.push_back({"に", 0, 0, 77});
  recs.push_back({"つ", 0, 0, 0});
  recs.push_back({"に", 9, 1});
  TinyDic d(recs);
  Searcher s;
  ASSERT_EQ(s.dic.Open(d.stem()), 0);
  for (const char* text : {"本日中です", "本", "について", "語", ""}) {
    HitCollector visited;
    EXPECT_EQ(s.dic.Visit(sjis(text), visited), 0) << text;
    EXPECT_EQ(visited.hits, s.search(text)) << text;
  }
  HitCollector stopping;
  stopping.stop_after = 2;
  EXPECT_EQ(s.dic.Visit(sjis("本日中"), stopping), kSysDicOutputFull);
  EXPECT_EQ(stopping.hits, (std::vector<Hit>{{"本", 1}, {"本日", 2}}));
  s.dic.Close();
  EXPECT_EQ(s.dic.Visit(sjis("本"), stopping), -21);
}

// What Visit hands over beside each record: its summary, and its headword
// as the text searched holds it.
struct SummaryCollector final : SysDicVisitor {
  struct Seen {
    std::int32_t number;
    DicRecord_JK record;
    const SysDicRecordSummary* summary;
    std::string headword;
  };
  std::vector<Seen> seen;
  bool Take(const SysDicMatch& m) override {
    seen.push_back({m.number, DicRecord_JK::parse(m.record).value(), m.summary, std::string(m.headword)});
    return true;
  }
};

// Counts the records handed over one by one and the runs handed together.
struct RunCounter final : SysDicVisitor {
  std::size_t taken = 0;
  std::vector<std::pair<std::string, std::size_t>> runs;  // headword, records
  bool Take(const SysDicMatch&) override {
    ++taken;
    return true;
  }
  bool TakeWords(const SysDicWordRun& run) override {
    runs.emplace_back(run.headword, run.summaries.size());
    return true;
  }
};

// A record listed under a key other than its headword (a file this builder
// never writes, but a reader must take as it stands) is summarised all the
// same, and only a record under its own headword has that headword read in
// the text; a compound's parts come without a summary.
TEST(SystemDic, VisitHandsEachRecordItsSummary) {
  std::vector<std::vector<std::uint8_t>> images;
  auto add = [&](std::string_view headword, std::uint8_t group, std::uint8_t entry, std::int8_t weight,
                 std::int32_t connection) {
    DicRecord_JK d{};
    set_field_text(d.Headword, sjis(headword));
    d.PosGroup = group;
    d.PosEntry = entry;
    d.ConjType = 3;
    d.ConjForm = 4;
    d.Weight = weight;
    d.ConnNo = connection;
    d.Status = ' ';
    platform::ByteWriter w;
    d.write(w);
    images.push_back(w.take());
  };
  add("本", 6, 1, 10, 17);           // 1
  add("本日", 7, 2, -3, 70000);      // 2
  add("本日", 'c', 1, 10, 5);        // 3, a compound of record 4
  add("日", 9, 1, 10, 8);            // 4
  // 5: the field keeps 41 bytes of these 42, the last a lead byte: a node's
  // text, cut at a character boundary, takes 40.
  add("１２３４５６７８９０１２３４５６７８９０１", 5, 8, 10, 2);
  const std::string cut = sjis("１２３４５６７８９０１２３４５６７８９０１").substr(0, 41);
  const std::vector<KeyTreeLeaf> leaves{{cut, {5}},
                                        {sjis("本"), {1, 2}},
                                        {sjis("本日"), {2, 3}}};
  TinyDic d(images, leaves);
  SystemDic_JK dic;
  ASSERT_EQ(dic.Open(d.stem()), 0);

  SummaryCollector visited;
  ASSERT_EQ(dic.Visit(sjis("本日は"), visited), 0);
  ASSERT_EQ(visited.seen.size(), 5u);
  const std::string own[] = {sjis("本"), "", sjis("本日"), sjis("本日"), ""};
  const std::int32_t numbers[] = {1, 2, 2, 3, 4};
  for (std::size_t i = 0; i < visited.seen.size(); ++i) {
    const auto& v = visited.seen[i];
    EXPECT_EQ(v.number, numbers[i]) << i;
    EXPECT_EQ(v.headword, own[i]) << i;
    if (i == 4) {
      EXPECT_EQ(v.summary, nullptr);
      continue;
    }
    ASSERT_NE(v.summary, nullptr) << i;
    const SysDicRecordSummary& s = *v.summary;
    EXPECT_EQ(s.record, v.number) << i;
    EXPECT_EQ((std::vector<int>{s.codes[0], s.codes[1], s.codes[2], s.codes[3]}),
              (std::vector<int>{v.record.PosGroup, v.record.PosEntry, v.record.ConjType, v.record.ConjForm}))
        << i;
    EXPECT_EQ(s.weight, v.record.Weight) << i;
    EXPECT_EQ(s.connection, v.record.ConnNo) << i;
    EXPECT_EQ(s.headword_length, v.record.headword().size()) << i;
    EXPECT_EQ(s.text_length, v.record.headword().size()) << i;
    EXPECT_EQ(s.own_headword, !own[i].empty()) << i;
  }

  // Only the records of a headword that are all its own plain words come
  // together.
  RunCounter counted;
  ASSERT_EQ(dic.Visit(sjis("本日は"), counted), 0);
  EXPECT_EQ(counted.taken, 5u);
  EXPECT_TRUE(counted.runs.empty());
  ASSERT_EQ(dic.Visit(sjis("１２３４５６７８９０１２３４５６７８９０１２"), counted), 0);
  EXPECT_EQ(counted.runs, (std::vector<std::pair<std::string, std::size_t>>{{cut, 1}}));

  SummaryCollector long_word;
  ASSERT_EQ(dic.Visit(sjis("１２３４５６７８９０１２３４５６７８９０１２"), long_word), 0);
  ASSERT_EQ(long_word.seen.size(), 1u);
  ASSERT_NE(long_word.seen[0].summary, nullptr);
  EXPECT_EQ(long_word.seen[0].summary->headword_length, 41);
  EXPECT_EQ(long_word.seen[0].summary->text_length, 40);
  EXPECT_EQ(long_word.seen[0].headword, cut);
}

std::vector<int> LengthsOf(const SysDicTextLengths& t) {
  return std::vector<int>(t.length, t.length + kSysDicTextFields);
}

// The lengths of a record's translation texts come with its summary,
// measured as the fields hold them: up to the first NUL, cut to one byte
// less than the field at a character boundary, whether the record is
// handed over alone or in a run.
TEST(SystemDic, VisitHandsTheLengthsOfEachRecordsTexts) {
  DicRecord_JK d{};
  set_field_text(d.Headword, sjis("本"));
  d.PosGroup = 6;
  d.PosEntry = 1;
  d.Weight = 10;
  d.Status = ' ';
  set_field_text(d.Korean, "abc");
  // A full field without a terminator, a double-byte character across its
  // last byte.
  std::memset(d.KoreanAlt, 'x', 40);
  std::memcpy(d.KoreanAlt + 40, "\x82\xa0", 2);
  // A text ending in a lead byte loses it.
  std::memcpy(d.Attributes, "ab\x82", 3);
  std::memcpy(d.AuxText, "0123456789ABCD", 14);
  platform::ByteWriter w;
  d.write(w);
  TinyDic tiny({w.take()}, {{sjis("本"), {1}}});
  SystemDic_JK dic;
  ASSERT_EQ(dic.Open(tiny.stem()), 0);
  const std::vector<int> expected{3, 40, 2, 0, 13};

  struct OneByOne final : SysDicVisitor {
    std::vector<std::vector<int>> seen;
    bool Take(const SysDicMatch& m) override {
      if (m.text_lengths != nullptr) seen.push_back(LengthsOf(*m.text_lengths));
      return true;
    }
  } one;
  ASSERT_EQ(dic.Visit(sjis("本は"), one), 0);
  EXPECT_EQ(one.seen, (std::vector<std::vector<int>>{expected}));

  struct InRuns final : SysDicVisitor {
    std::vector<std::vector<int>> seen;
    bool Take(const SysDicMatch&) override { return true; }
    bool TakeWords(const SysDicWordRun& run) override {
      for (const SysDicRecordSummary& s : run.summaries) seen.push_back(LengthsOf(run.lengths(s)));
      return true;
    }
  } runs;
  ASSERT_EQ(dic.Visit(sjis("本は"), runs), 0);
  EXPECT_EQ(runs.seen, (std::vector<std::vector<int>>{expected}));
}

// A visitor that keeps the records it was handed, in place, with the data
// they lie in.
struct HoldingVisitor final : SysDicVisitor {
  std::vector<std::shared_ptr<const LargeBuffer>> held;
  std::vector<std::span<const std::uint8_t>> records;
  void Hold(const std::shared_ptr<const LargeBuffer>& data) override { held.push_back(data); }
  bool Take(const SysDicMatch& m) override {
    records.push_back(m.record);
    return true;
  }
};

TEST(SystemDic, HeldRecordsOutliveTheDictionary) {
  TinyDic d({{"本"}, {"本日", 7, 2}});
  HoldingVisitor visitor;
  {
    Searcher s;
    ASSERT_EQ(s.dic.Open(d.stem()), 0);
    ASSERT_EQ(s.dic.Visit(sjis("本日は"), visitor), 0);
    // Opened again, the dictionary hands over new data: the old is still held.
    ASSERT_EQ(s.dic.Open(d.stem()), 0);
    s.dic.Close();
  }
  ASSERT_EQ(visitor.held.size(), 1u);
  ASSERT_EQ(visitor.records.size(), 2u);
  EXPECT_EQ(DicRecord_JK::parse(visitor.records[1]).value().headword(), sjis("本日"));
  EXPECT_EQ(DicRecord_JK::parse(visitor.records[1]).value().PosGroup, 7);
}

TEST(SystemDic, SearchWordsHonoursTheMinimumLength) {
  TinyDic d({{"本"}, {"本日"}});
  Searcher s;
  ASSERT_EQ(s.dic.Open(d.stem()), 0);
  EXPECT_EQ(s.words("本日", 4), (std::vector<Hit>{{"本日", 2}}));
  EXPECT_EQ(s.words("本日", 2), (std::vector<Hit>{{"本", 1}, {"本日", 2}}));
}

TEST(SystemDic, ASingleLeafTreeChecksItsOneHeadword) {
  TinyDic d({{"本"}});
  Searcher s;
  ASSERT_EQ(s.dic.Open(d.stem()), 0);
  EXPECT_EQ(s.search("本棚"), (std::vector<Hit>{{"本", 1}}));
  EXPECT_TRUE(s.search("棚").empty());
}

TEST(SystemDic, SingleByteKeysAreFoundToo) {
  TinyDic d({{"a"}, {"ab"}, {"abc"}, {"b"}});
  Searcher s;
  ASSERT_EQ(s.dic.Open(d.stem()), 0);
  auto h = s.search("abd");
  // The search is exact for double-byte headwords; for single-byte ones it
  // still never reports a headword that is not a prefix, nor one twice.
  for (const auto& x : h) EXPECT_TRUE(std::string("abd").starts_with(x.headword));
  std::set<std::int32_t> seen;
  for (const auto& x : h) EXPECT_TRUE(seen.insert(x.record_no).second);
}

TEST(SystemDic, DataIsStoredScrambled) {
  TinyDic d({{"本"}});
  std::ifstream in(d.path(".DDB"), std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(raw.size(), 352u);
  std::vector<std::uint8_t> rec(raw.begin() + 176, raw.end());
  EXPECT_NE(rec, image({"本"}));
  ScrambleSysDicRecord(rec, 1);
  EXPECT_EQ(rec, image({"本"}));
}

TEST(SystemDic, OutputCapacityIsNeverExceeded) {
  TinyDic d({{"本"}, {"本日"}, {"本日中"}});
  SystemDic_JK dic;
  ASSERT_EQ(dic.Open(d.stem()), 0);
  std::vector<std::uint8_t> out(176 * 3 + 175, 0xEE);  // room for three entries
  EXPECT_EQ(dic.Search(sjis("本日中"), out), kSysDicOutputFull);
  EXPECT_EQ(hits(out).size(), 2u);
  EXPECT_TRUE(std::all_of(out.begin() + 2 * 176, out.begin() + 3 * 176, [](auto b) { return b == 0; }));
  EXPECT_TRUE(std::all_of(out.begin() + 3 * 176, out.end(), [](auto b) { return b == 0xEE; }));
  std::vector<std::uint8_t> none(100);
  EXPECT_EQ(dic.Search(sjis("本"), none), kSysDicOutputFull);
}

TEST(SystemDic, SearchAfterTheReportClosedItFailsWithReadError) {
  TinyDic d({{"本"}});
  Searcher s;
  ASSERT_EQ(s.dic.Open(d.stem()), 0);
  std::string message = s.dic.ReportError(-21);
  EXPECT_NE(message.find("JKMAIN.DDB"), std::string::npos);
  EXPECT_FALSE(s.dic.IsOpen());
  EXPECT_TRUE(s.search("本").empty());
  EXPECT_EQ(s.rc, -21);
  SystemDic_JK never_opened;
  EXPECT_EQ(never_opened.Search(sjis("本"), s.out), -21);
}

// --- Corrupted dictionaries: each fails with its code, never crashes. ---

void patch(const std::string& path, std::size_t offset, std::vector<std::uint8_t> bytes) {
  std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(offset));
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void write_index(const std::string& path, std::vector<std::uint8_t> stream, std::size_t size = 1024) {
  stream.resize(size, 0);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(stream.data()), static_cast<std::streamsize>(stream.size()));
}

TEST(SystemDicCorrupt, IndexStreamFaultsAreReadErrors) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> stream;
    std::size_t size;
    std::int32_t rc;
  } cases[] = {
      {"a single leaf", {0xC0, 0, 0, 1}, 1024, 0},
      {"stream ends 3 bytes before the block end", {0x00, 0x09, 0xC0, 0, 0, 1, 0xC0, 0, 0, 2}, 1024, 0},
      {"block comes short", {0xC0, 0, 0, 1}, 1000, -11},
      {"empty file", {}, 0, -11},
      {"record number 0", {0xC0, 0, 0, 0}, 1024, -11},
      {"record number past the data", {0xC0, 0, 0, 3}, 1024, -11},
      {"30-bit record number", {0xFF, 0xFF, 0xFF, 0xFF}, 1024, -11},
      {"bit index not increasing", {0x00, 0x09, 0x00, 0x09, 0xC0, 0, 0, 1, 0xC0, 0, 0, 2, 0xC0, 0, 0, 1}, 1024, -11},
      {"bit index past the widest key", {0x7F, 0xFF, 0xC0, 0, 0, 1, 0xC0, 0, 0, 2}, 1024, -11},
      {"leaf without its last cell", std::vector<std::uint8_t>(1024, 0x80), 1024, -11},
  };
  for (const auto& c : cases) {
    TinyDic d({{"本"}, {"日"}});
    if (c.size == 1024) {
      write_index(d.path(".DIC"), c.stream);
    } else {
      write_index(d.path(".DIC"), c.stream, c.size);
    }
    d.reseal();
    SystemDic_JK dic;
    EXPECT_EQ(dic.Open(d.stem()), c.rc) << c.what;
  }
}

TEST(SystemDicCorrupt, DataFileFaults) {
  {
    TinyDic d({{"本"}});
    std::filesystem::remove(d.path(".DDB"));
    d.reseal();
    SystemDic_JK dic;
    EXPECT_EQ(dic.Open(d.stem()), -20);
  }
  {
    TinyDic d({{"本"}});
    std::filesystem::remove(d.path(".DIC"));
    d.reseal();
    SystemDic_JK dic;
    EXPECT_EQ(dic.Open(d.stem()), -10);
  }
  {
    TinyDic d({{"本"}});
    std::filesystem::resize_file(d.path(".DDB"), 100);
    d.reseal();
    SystemDic_JK dic;
    EXPECT_EQ(dic.Open(d.stem()), -21);
  }
  {
    // A record length larger than the record buffer.
    TinyDic d({{"本"}});
    std::vector<std::uint8_t> header(176, 0);
    std::ifstream in(d.path(".DDB"), std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), 176);
    in.close();
    ScrambleSysDicRecord(header, 0);
    platform::store_u16(header, 14, 500);
    ScrambleSysDicRecord(header, 0);
    patch(d.path(".DDB"), 0, header);
    d.reseal();
    SystemDic_JK dic;
    EXPECT_EQ(dic.Open(d.stem()), -21);
  }
  {
    // Records cut off after the tree was built: the index may lead to any
    // of them, so the dictionary does not open.
    TinyDic d({{"本"}, {"本日"}});
    std::filesystem::resize_file(d.path(".DDB"), 176 * 2 + 10);
    d.reseal();
    SystemDic_JK dic;
    EXPECT_EQ(dic.Open(d.stem()), -21);
  }
  {
    // A compound head that claims parts past the last record.
    TinyDic d({{"に", 'c', 5, 0}});
    d.reseal();
    Searcher s;
    ASSERT_EQ(s.dic.Open(d.stem()), 0);
    s.search("に");
    EXPECT_EQ(s.rc, -21);
  }
}

TEST(SystemDicCorrupt, RegressionDamagedContentFailsTheChecksum) {
  struct Case {
    const char* what;
    const char* ext;
    std::size_t offset;  // of the byte flipped; SIZE_MAX removes the checksum file
    std::int32_t rc;
  } cases[] = {
      {"a byte inside a record", ".DDB", 176 + 50, -40},
      {"a byte of the header", ".DDB", 17, -40},
      {"a byte of the index", ".DIC", 3, -11},
      {"no checksum file", ".SUM", SIZE_MAX, -40},
  };
  for (const auto& c : cases) {
    TinyDic d({{"本"}, {"日"}});
    if (c.offset == SIZE_MAX) {
      std::filesystem::remove(d.path(c.ext));
    } else {
      auto bytes = test::ReadFile(d.path(c.ext));
      bytes[c.offset] ^= 0x01;
      test::WriteFile(d.path(c.ext), bytes);
    }
    SystemDic_JK dic;
    const std::int32_t rc = dic.Open(d.stem());
    EXPECT_EQ(rc, c.rc) << c.what;
    EXPECT_NE(dic.ReportError(rc).find(c.rc == -11 ? "JKMAIN.DIC" : "JKMAIN.DDB"), std::string::npos) << c.what;
  }
}

TEST(SysDicKeyTreeWrite, RefusesKeysItCannotHold) {
  EXPECT_THROW(SysDicKeyTree::Write({}), std::invalid_argument);
  std::vector<KeyTreeLeaf> unsorted{{"b", {1}}, {"a", {2}}};
  EXPECT_THROW(SysDicKeyTree::Write(unsorted), std::invalid_argument);
  std::vector<KeyTreeLeaf> empty_key{{"", {1}}};
  EXPECT_THROW(SysDicKeyTree::Write(empty_key), std::invalid_argument);
  std::vector<KeyTreeLeaf> big{{"a", {1 << 30}}};
  EXPECT_THROW(SysDicKeyTree::Write(big), std::invalid_argument);
  std::vector<KeyTreeLeaf> fine{{"a", {(1 << 30) - 1}}};
  EXPECT_EQ(SysDicKeyTree::Write(fine).size(), 1024u);
}

}  // namespace
}  // namespace qvt::engine
