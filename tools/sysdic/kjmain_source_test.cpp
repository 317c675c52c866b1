#include "tools/sysdic/kjmain_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/common/system_dic.h"
#include "engine/kj/analysis/grammar_resources_kj.h"
#include "platform/binary_io.h"

namespace qvt::tools {
namespace {

const engine::GrammarTables& grammar() {
  static const engine::GrammarTables g =
      engine::GrammarTables::Load(engine::grammar_kj::resources(), engine::kGrammarShape_KJ).take();
  return g;
}

const engine::EngineCodec_KJ& codec() {
  static const engine::EngineCodec_KJ c = *engine::EngineCodec_KJ::LoadBuiltin();
  return c;
}

std::string read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The source's word lines, as the dump writes them.
std::string word_lines(std::string_view text) {
  std::string out;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') out += line + "\n";
  return out;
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

// Six words, then a compound head at record 7 with one part at record 8.
constexpr std::string_view kSmallSource =
    "학교\t名詞/普通名詞\t0\t0\t学校\n"
    "사람\t名詞/普通名詞\t0\t0\t人\n"
    "ㄴ다\t動詞語尾/終止形\t3\t0\tる\n"
    "·\t特殊/記号\t0\t0\t・\n"
    "가\t動詞/規則動詞語幹\t0\t0\t行く\n"
    "는\t助詞/副助詞\t3\t7\tは\t\t\t\t\t20\n"
    "가다\t*\t0\t0\t行く\n"
    "+가다\t動詞/規則動詞語幹\t0\t0\t行く\n";

// The hand-written sources come first, in name order, the generated words
// after them.
TEST(KjMainBuilder, TheBuiltDictionaryDumpsAsItsHandWrittenSourcesFirst) {
  std::vector<std::filesystem::path> files;
  for (const auto& f : std::filesystem::directory_iterator(QVT_KJMAIN_SEED_DIR))
    if (f.path().extension() == ".tsv") files.push_back(f.path());
  std::sort(files.begin(), files.end());
  std::string hand;
  for (const auto& f : files) hand += word_lines(read(f));
  ASSERT_FALSE(hand.empty());
  const std::string built = dump(QVT_KJMAIN_STEM);
  EXPECT_EQ(built.substr(0, hand.size()), hand);
}

TEST(KjMainBuilder, TwoBuildsAreByteIdentical) {
  TempFolder folder;
  const std::string a = build(folder, "A", kSmallSource), b = build(folder, "B", kSmallSource);
  EXPECT_EQ(read(a + ".DDB"), read(b + ".DDB"));
  EXPECT_EQ(read(a + ".DIC"), read(b + ".DIC"));
}

TEST(KjMainBuilder, KeysConnectionNumbersAndCompounds) {
  TempFolder folder;
  const std::string stem = build(folder, "K", kSmallSource);
  engine::SystemDic_KJ dic;
  ASSERT_EQ(dic.Open(stem), 0);
  EXPECT_EQ(dic.RecordLength(), 336);
  std::vector<std::uint8_t> record(336);

  // ㄴ다 keyed with a final-consonant n; its connection number at 324.
  ASSERT_EQ(dic.ReadRecord(3, record), 0);
  EXPECT_EQ(record[0], 0x88);
  EXPECT_EQ(record[1], 0x6D);
  EXPECT_EQ(static_cast<std::int32_t>(platform::load_u32(record, kKjMainConnNoOffset)),
            grammar().FindConnectionIndex(6, 1));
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
