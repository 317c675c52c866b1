#include "tools/sysdic/kjmain_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/common/system_dic.h"
#include "platform/binary_io.h"
#include "tools/sysdic/kjmain_test_tables.h"

namespace qvt::tools {
namespace {

using testing_kj::codec;
using testing_kj::grammar;

std::string read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string dump(const std::string& stem) {
  engine::SystemDic_KJ dic;
  EXPECT_EQ(dic.Open(stem), 0) << stem;
  std::vector<std::vector<std::uint8_t>> records;
  for (std::int32_t n = 1; n <= dic.RecordCount(); ++n) {
    std::vector<std::uint8_t> r(static_cast<std::size_t>(dic.RecordLength()));
    EXPECT_EQ(dic.ReadRecord(n, r), 0);
    records.push_back(std::move(r));
  }
  auto text = DumpKjMainRecords(records, grammar(), codec());
  EXPECT_TRUE(text) << text.error().what;
  return text ? text.value() : "";
}

class TempFolder {
 public:
  TempFolder() {
    std::string t = (std::filesystem::temp_directory_path() / "kjmain_XXXXXX").string();
    path_ = mkdtemp(t.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  std::string stem(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

std::string build(const TempFolder& folder, std::string_view name, std::string_view source) {
  const SourceFile files[] = {{"test.tsv", std::string(source)}};
  auto image = CompileKjMainSource(files, grammar(), codec());
  EXPECT_TRUE(image) << image.error().table << ": " << image.error().what;
  const std::string stem = folder.stem(name);
  EXPECT_EQ(engine::WriteSystemDic(stem, engine::kSystemDicShape_KJ, kKjMainRecordLength, image.value().records,
                                   image.value().leaves),
            0);
  return stem;
}

// The sources of the build's KJMAIN, in the order the build reads them.
std::vector<SourceFile> kjmain_sources() {
  std::vector<std::filesystem::path> paths;
  for (const auto& e : std::filesystem::directory_iterator(QVT_KJMAIN_SOURCE_DIR))
    if (e.path().extension() == ".tsv") paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  std::vector<SourceFile> files;
  for (const auto& p : paths) files.push_back({p.filename().string(), read(p)});
  return files;
}

// The build's KJMAIN written back, one source line per record.
const std::vector<std::vector<std::string>>& built_lines() {
  static const std::vector<std::vector<std::string>> lines = [] {
    std::vector<std::vector<std::string>> out;
    std::istringstream in(dump(QVT_KJMAIN_STEM));
    for (std::string line; std::getline(in, line);) {
      std::vector<std::string> cols;
      std::istringstream fields(line);
      for (std::string f; std::getline(fields, f, '\t');) cols.push_back(f);
      cols.resize(10);
      out.push_back(cols);
    }
    return out;
  }();
  return lines;
}

// The first record of a headword and part of speech: its condition,
// Japanese, form letters, marker and expression key.
std::string look_up(std::string_view headword, std::string_view pos) {
  for (const auto& c : built_lines())
    if (c[0] == headword && c[1] == pos) return c[2] + " " + c[4] + " " + c[5] + " " + c[6] + " " + c[8];
  return "(none)";
}

TEST(KjMainBuilder, LookUpsInTheBuiltDictionary) {
  const struct {
    const char* headword;
    const char* pos;
    const char* expected;  // condition, Japanese, form letters, marker, key
  } rows[] = {
      // 공부하다: the verbal noun, then 하 after it with the letters of する.
      {"공부", "名詞/動化名詞", "0 勉強   "},
      {"하", "動詞/動化名詞動詞語幹", "0 する 8s  "},
      // 듣다: 듣 before a consonant, 들 before a vowel, both a five-row く verb.
      {"듣", "動詞/変則動詞語幹", "0 聞く 851  "},
      {"들", "動詞/変則動詞変則語幹", "0 聞く 851  "},
      // 을/를 by the sound before them, with the key of the governed object.
      {"을", "助詞/格助詞", "2 を   48922"},
      {"를", "助詞/格助詞", "3 を   48922"},
      {"습니다", "動詞語尾/終止形", "2 ます#です u27  "},
      {"었", "共通語尾/連体形", "0 ||P   "},
      {"수", "名詞/普通名詞", "0 こと   20001"},
      {"만나", "動詞/規則動詞語幹", "0 会う 852 -N "},
      {"안", "接頭辞/用言接頭辞", "0  X  "},
      // The blank: keyed by the full-width blank, no Japanese.
      {"\u3000", "特殊/空白", "0    "},
  };
  for (const auto& r : rows) EXPECT_EQ(look_up(r.headword, r.pos), r.expected) << r.headword << " " << r.pos;
}

// ㄴ다 is keyed with the final-consonant ㄴ, which the engine spells in
// lower case (nDa), so that it is found inside 간다.
TEST(KjMainBuilder, AnEndingThatBeginsWithABareLetterIsKeyedAsAFinalConsonant) {
  engine::SystemDic_KJ dic;
  ASSERT_EQ(dic.Open(QVT_KJMAIN_STEM), 0);
  std::vector<std::uint8_t> record(static_cast<std::size_t>(dic.RecordLength()));
  bool found = false;
  for (std::int32_t n = 1; n <= dic.RecordCount() && !found; ++n) {
    ASSERT_EQ(dic.ReadRecord(n, record), 0);
    if (record[202] != 6 || record[204] != 3) continue;  // verb endings after a vowel
    const std::string jamo(reinterpret_cast<const char*>(record.data()));
    std::string letters;
    codec().JamoPairsToLetters(letters, jamo);
    if (letters != "nDa") continue;
    found = true;
    EXPECT_EQ(record[0], 0x88);
    EXPECT_EQ(record[1], 0x6D);
  }
  EXPECT_TRUE(found);
}

TEST(KjMainBuilder, TwoBuildsAreByteIdentical) {
  TempFolder folder;
  const std::vector<SourceFile> files = kjmain_sources();
  ASSERT_FALSE(files.empty());
  std::string stems[2];
  for (int i = 0; i < 2; ++i) {
    auto image = CompileKjMainSource(files, grammar(), codec());
    ASSERT_TRUE(image) << image.error().table << ": " << image.error().what;
    stems[i] = folder.stem(i == 0 ? "A" : "B");
    ASSERT_EQ(engine::WriteSystemDic(stems[i], engine::kSystemDicShape_KJ, kKjMainRecordLength,
                                     image.value().records, image.value().leaves),
              0);
  }
  EXPECT_EQ(read(stems[0] + ".DDB"), read(stems[1] + ".DDB"));
  EXPECT_EQ(read(stems[0] + ".DIC"), read(stems[1] + ".DIC"));
}

// Six words, then a compound head at record 7 with one part at record 8.
constexpr std::string_view kSmallSource =
    "학교\t名詞/普通名詞\t0\t0\t学校\n"
    "사람\t名詞/普通名詞\t0\t0\t人\n"
    "ㄴ다니\t動詞語尾/終止形\t3\t0\tるとは\n"
    "·\t特殊/記号\t0\t0\t・\n"
    "가\t動詞/規則動詞語幹\t0\t0\t行く\n"
    "는\t助詞/副助詞\t3\t7\tは\t\t\t\t\t20\n"
    "가다\t*\t0\t0\t行く\n"
    "+가다\t動詞/規則動詞語幹\t0\t0\t行く\n";

TEST(KjMainBuilder, KeysConnectionNumbersAndCompounds) {
  TempFolder folder;
  const std::string stem = build(folder, "K", kSmallSource);
  engine::SystemDic_KJ dic;
  ASSERT_EQ(dic.Open(stem), 0);
  EXPECT_EQ(dic.RecordLength(), 336);
  std::vector<std::uint8_t> record(336);

  // ㄴ다니 keyed with a final-consonant n; its connection number at 324.
  ASSERT_EQ(dic.ReadRecord(3, record), 0);
  EXPECT_EQ(record[0], 0x88);
  EXPECT_EQ(record[1], 0x6D);
  // The class of (6, 1) for any word: some endings have classes of their own.
  const std::int32_t ending = static_cast<std::int32_t>(platform::load_u32(record, kKjMainConnNoOffset));
  EXPECT_EQ(grammar().classes.at(ending).major, 6);
  EXPECT_EQ(grammar().classes.at(ending).minor, 1);
  EXPECT_TRUE(grammar().classes.word(ending).empty());
  // A word with a class of its own takes that class.
  ASSERT_EQ(dic.ReadRecord(4, record), 0);
  const std::int32_t symbol = static_cast<std::int32_t>(platform::load_u32(record, kKjMainConnNoOffset));
  EXPECT_EQ(symbol, grammar().FindConnectionIndex(1, 5));
  EXPECT_FALSE(grammar().classes.word(symbol).empty());
  ASSERT_EQ(dic.ReadRecord(6, record), 0);
  EXPECT_EQ(record[204], 3);
  EXPECT_EQ(record[205], 7);

  // Search: the head and its part (680 bytes), then the zero entry.
  ASSERT_EQ(dic.ReadRecord(7, record), 0);
  EXPECT_EQ(record[202], 'c');
  EXPECT_EQ(record[203], 1);
  const std::string text(reinterpret_cast<const char*>(record.data()));
  std::vector<std::uint8_t> out(340 * 8, 0xEE);
  ASSERT_EQ(dic.Search(text, out), 0);
  // 가 (record 5) is a prefix of 가다: it comes first, numbered.
  EXPECT_EQ(platform::load_u32(out, 328), 5u);
  EXPECT_EQ(out[340 + 202], 'c');
  EXPECT_EQ(out[680 + 202], 2);  // the part, a verb stem
  EXPECT_TRUE(std::all_of(out.begin() + 1020, out.begin() + 1360, [](std::uint8_t b) { return b == 0; }));
  ASSERT_EQ(dic.SearchWords(text, 0, out), 0);
  EXPECT_EQ(platform::load_u32(out, 328), 5u);
  EXPECT_TRUE(std::all_of(out.begin() + 340, out.begin() + 680, [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(dump(stem), kSmallSource);
}

TEST(KjMainBuilder, RefusesWhatItCannotStoreWhole) {
  const std::string long_japanese(82, 'a');
  const std::string long_headword = [] {
    std::string s;
    for (int i = 0; i < 21; ++i) s += "학교";  // 21 x 2 syllables x 3 letters x 2 bytes = 252 bytes of key
    return s;
  }();
  const std::string faults[] = {
      "학교\t名詞/普通名詞\t0\t0\t" + long_japanese + "\n",
      long_headword + "\t名詞/普通名詞\t0\t0\t学校\n",
      "똠\t名詞/普通名詞\t0\t0\t学校\n",          // no KS X 1001 form
      "학교\t名詞/なし\t0\t0\t学校\n",
      "학교\t名詞/普通名詞\t300\t0\t学校\n",
      "학교\t名詞/普通名詞\t0\t0\n",
      "+학교\t名詞/普通名詞\t0\t0\t学校\n",          // a part without its head
      "학교들\t*\t0\t0\t学校\n+학교\t名詞/普通名詞\t0\t0\t学校\n",  // parts do not make the head
      "학교\t名詞/普通名詞\t0\t0\t学校\t1234567890\n",
  };
  for (const std::string& source : faults) {
    const SourceFile files[] = {{"bad.tsv", source}};
    auto image = CompileKjMainSource(files, grammar(), codec());
    ASSERT_FALSE(image) << source;
    EXPECT_EQ(image.error().table.rfind("bad.tsv:1", 0), 0u) << image.error().table;
  }
}

}  // namespace
}  // namespace qvt::tools
