/*
 * Compiles small source texts with the built-in grammar and checks the resulting records, keys and
 * faults. The fixture goes further: it compiles a seed file, writes the dictionary pair into a
 * temporary directory, and then compares the files, dumps them or searches them. Expected
 * connection numbers are not written as constants; the tests look the class up in the grammar and
 * check its content.
 */
#include "tools/sysdic/sysdic_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/common/dic_record_jk.h"
#include "engine/common/system_dic.h"
#include "engine/jk/analysis/grammar_resources_jk.h"
#include "platform/code_page.h"
#include "tools/sysdic/korean_text.h"

namespace qvt::tools {
namespace {

using engine::DicRecord_JK;

// Ignores substitutions, unlike Cp932FromUtf8, so test texts must consist of characters that code
// page 932 has.
std::string sjis(std::string_view utf8) {
  return platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
}

// Loaded on first use and shared by the tests of one process; take() would be misused on a failed
// load, so the built-in tables must load.
const engine::GrammarTables& grammar() {
  static const engine::GrammarTables g =
      engine::GrammarTables::Load(engine::grammar_jk::resources(), engine::kGrammarShape_JK).take();
  return g;
}

// Faults from this text are named "t.tsv:" and the line number. The span over the local file needs
// to last only for the call.
engine::Loaded<SysDicImage> compile(std::string text) {
  SourceFile f{"t.tsv", std::move(text)};
  return CompileSysDicSource(std::span(&f, 1), grammar());
}

// Takes record numbers as the dictionary counts them, from 1.
DicRecord_JK rec(const SysDicImage& image, std::size_t n) { return DicRecord_JK::parse(image.records[n - 1]).value(); }

TEST(SysDicSource, StemsFormsAndConnectionNumbersAreWhatTheAnalysisExpects) {
  // Four lines that each give one record, so records 1 to 4 follow the lines. The last one fills
  // all ten columns.
  auto image = compile(
      "読む\t動詞\t子音動詞マ行\t읽다\n"
      "だ\t判定詞\t判定詞:基本形\t이다\n"
      "を\t助詞/格助詞\t*\t|1을|0를\n"
      "本\t名詞/普通名詞\t*\t책\t\tA1\tB\t3\t書籍\t12\n");
  ASSERT_TRUE(image.ok()) << image.error().table << ": " << image.error().what;
  const auto& g = grammar();

  auto yomu = rec(image.value(), 1);
  EXPECT_EQ(yomu.headword(), sjis("読"));
  EXPECT_EQ(yomu.ConjType, 9);
  EXPECT_EQ(yomu.ConjForm, 0);
  auto c = g.classes.at(yomu.ConnNo);
  EXPECT_EQ(c.major, 2);
  EXPECT_EQ(c.conj_type, 9);
  EXPECT_EQ(c.conj_form, 1);  // the analysis adds form - 1

  auto da = rec(image.value(), 2);
  EXPECT_EQ(da.headword(), sjis("だ"));  // a fixed form keeps its ending
  EXPECT_EQ(da.ConjForm, 2);
  EXPECT_EQ(g.classes.at(da.ConnNo).conj_form, 2);  // used as stored

  auto wo = rec(image.value(), 3);
  // The general particle class would fit を as well as its own, so this checks that the named class
  // is reached first.
  EXPECT_EQ(g.classes.word(wo.ConnNo), sjis("を"));  // its own class
  EXPECT_EQ(engine::field_text(wo.Korean), KoreanToEngineCode("|1을|0를").value());

  auto hon = rec(image.value(), 4);
  EXPECT_EQ(engine::field_text(hon.Attributes), "A1");
  EXPECT_EQ(engine::field_text(hon.AuxCode), "B");
  EXPECT_EQ(hon.Mark, 3);
  EXPECT_EQ(engine::field_text(hon.AuxText), sjis("書籍"));
  EXPECT_EQ(hon.Weight, 12);
  EXPECT_EQ(hon.Status, ' ');
}

TEST(SysDicSource, AWordWithoutAStemIsStoredPerForm) {
  auto image = compile("する\t動詞\tサ変動詞\t하다\n");
  ASSERT_TRUE(image.ok());
  std::vector<std::string> keys;
  for (const auto& leaf : image.value().leaves) keys.push_back(leaf.key);
  // Looks for two known keys instead of comparing the full list, whose length depends on the
  // grammar table.
  EXPECT_NE(std::find(keys.begin(), keys.end(), sjis("する")), keys.end());
  EXPECT_NE(std::find(keys.begin(), keys.end(), sjis("して")), keys.end());
  auto suru = rec(image.value(), 1);
  // Form 1 gets no record, so the first one stored is form 2, する itself.
  EXPECT_EQ(suru.ConjForm, 2);
  EXPECT_EQ(grammar().classes.at(suru.ConnNo).conj_form, 2);
}

TEST(SysDicSource, AFixedFormMayEndInKatakana) {
  // スゴイ, スゴク: an adjective written wholly in katakana is stored in the
  // form its katakana ending spells, keyed as written; a conjugating word
  // that is not in one fixed form still needs its kana ending.
  auto image = compile(
      "スゴイ\t形容詞\tイ形容詞アウオ段:基本形\t굉장하다\n"
      "スゴク\t形容詞\tイ形容詞アウオ段:基本連用形\t굉장하다\n");
  ASSERT_TRUE(image.ok()) << image.error().what;
  std::vector<std::string> keys;
  for (const auto& leaf : image.value().leaves) keys.push_back(leaf.key);
  // The order is that of the code page 932 bytes: after the shared スゴ, イ is 83 43 and ク is 83 4E.
  EXPECT_EQ(keys, (std::vector<std::string>{sjis("スゴイ"), sjis("スゴク")}));
  auto sugoi = rec(image.value(), 1);
  EXPECT_EQ(sugoi.headword(), sjis("スゴイ"));
  EXPECT_EQ(grammar().classes.at(sugoi.ConnNo).conj_form, sugoi.ConjForm);
  // Without a fixed form the katakana ending is not accepted. スゴカ fails even with one, because its
  // folded form すごか does not end in い.
  EXPECT_FALSE(compile("スゴイ\t形容詞\tイ形容詞アウオ段\t굉장하다\n").ok());
  EXPECT_FALSE(compile("スゴカ\t形容詞\tイ形容詞アウオ段:基本形\t굉장하다\n").ok());
}

TEST(SysDicSource, CompoundsAreKeyedByTheirPartsAndFollowedByThem) {
  auto image = compile(
      "について\t助詞/格助詞\t*\t에 대해서\n"
      "+に\t助詞/格助詞\t*\t에\n"
      "+ついて\t動詞\t子音動詞カ行:タ系連用テ形\t대하다\n");
  ASSERT_TRUE(image.ok()) << image.error().what;
  ASSERT_EQ(image.value().records.size(), 3u);
  // One leaf for three records: the parts have no keys and are reached only through the head.
  ASSERT_EQ(image.value().leaves.size(), 1u);
  // に as written, then つ, the stem of ついて.
  EXPECT_EQ(image.value().leaves[0].key, sjis("につ"));
  auto head = rec(image.value(), 1);
  EXPECT_EQ(head.PosGroup, 'c');
  EXPECT_EQ(head.PosEntry, 2);
  // PosGroup holds the compound mark, so the head's part of speech can be checked only through its
  // class.
  EXPECT_EQ(grammar().classes.at(head.ConnNo).major, 9);
  auto tsu = rec(image.value(), 3);
  EXPECT_EQ(tsu.headword(), sjis("つ"));
  EXPECT_EQ(tsu.ConjForm, 11);
  // The part has form 11 but keeps the first class of its type, whereas a single word in a fixed
  // form has the offset already added.
  EXPECT_EQ(grammar().classes.at(tsu.ConnNo).conj_form, 1);
}

TEST(SysDicSource, FaultsNameTheirLine) {
  // Each text breaks one rule. Some are off by little: the line with too many columns has ten tabs
  // and so eleven columns, and the compound's parts join to にを where the headword says にも.
  struct Case {
    const char* what;
    const char* text;
  } cases[] = {
      {"unknown part of speech", "本\t名詞/大名詞\t*\t책\n"},
      {"verb without type", "読む\t動詞\t*\t읽다\n"},
      {"noun with type", "本\t名詞/普通名詞\t母音動詞\t책\n"},
      {"wrong ending", "読む\t動詞\t母音動詞\t읽다\n"},
      {"unknown form", "だ\t判定詞\t判定詞:無い形\t이다\n"},
      {"Korean outside KS X 1001", "本\t名詞/普通名詞\t*\t똠\n"},
      {"Korean too long", "本\t名詞/普通名詞\t*\t가나다라마바사아자차카타파하가나다라마바사아\n"},
      {"attributes too long", "本\t名詞/普通名詞\t*\t책\t\t1234567890\n"},
      {"weight out of range", "本\t名詞/普通名詞\t*\t책\t\t\t\t\t\t300\n"},
      {"mark not a number", "本\t名詞/普通名詞\t*\t책\t\t\t\tx\n"},
      {"too few columns", "本\t名詞/普通名詞\t*\n"},
      {"too many columns", "本\t名詞/普通名詞\t*\t책\t\t\t\t\t\t\t\n"},
      {"part without head", "+に\t助詞/格助詞\t*\t에\n"},
      {"compound not its parts", "にも\t*\t*\t에도\n+に\t助詞/格助詞\t*\t에\n+を\t助詞/格助詞\t*\t를\n"},
      {"inner part without fixed form", "読み書く\t*\t*\t읽고 쓰다\n+読む\t動詞\t子音動詞マ行\t읽다\n+書く\t動詞\t子音動詞カ行\t쓰다\n"},
      {"not UTF-8", "\xff\t名詞\t*\t책\n"},
      {"nothing", "# only a comment\n"},
  };
  for (const auto& c : cases) {
    auto image = compile(c.text);
    EXPECT_FALSE(image.ok()) << c.what;
    // The text without words is set apart because its fault concerns the whole dictionary and
    // names no source line.
    if (!image.ok() && std::string_view(c.what) != "nothing") {
      EXPECT_TRUE(image.error().table.starts_with("t.tsv")) << c.what;
    }
  }
}

TEST(KoreanText, RoundTripsThroughTheEngineCode) {
  auto e = KoreanToEngineCode("가 힝|1ㄱ");
  ASSERT_TRUE(e.has_value());
  // Each Korean character takes two bytes, a lone ㄱ included, while the space, the bar and the
  // digit pass through as ASCII.
  EXPECT_EQ(*e, std::string("\x88\x9F \x94\xFC|1\x95\x40"));
  EXPECT_EQ(KoreanFromEngineCode(*e), "가 힝|1ㄱ");
  EXPECT_FALSE(KoreanToEngineCode("똠").has_value());  // not in KS X 1001
}

// A file that cannot be opened gives an empty string, so callers have to check where that matters,
// as SetUp does for the seed.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Gives each test a directory of its own and the seed text. build() returns the path without
// extension, which is what Open() takes.
class BuiltSeed : public testing::Test {
 protected:
  void SetUp() override {
    // ctest runs each test in a process of its own, side by side.
    dir_ = std::filesystem::path(testing::TempDir()) / ("sysdic_seed_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    seed_ = read_all(std::string(QVT_SOURCE_DIR) + "/tools/sysdic/testdata/seed.tsv");
    ASSERT_FALSE(seed_.empty());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string build(const std::string& name) {
    // build() returns a value, so it can use only EXPECT checks; the ASSERT macros need a function
    // returning void.
    auto image = compile(seed_);
    EXPECT_TRUE(image.ok()) << image.error().table << ": " << image.error().what;
    std::string stem = (dir_ / name).string();
    EXPECT_EQ(engine::WriteSystemDic(stem, engine::kSystemDicShape_JK, 176, image.value().records,
                                     image.value().leaves),
              0);
    return stem;
  }
  std::filesystem::path dir_;
  std::string seed_;
};

// Holds only if nothing in the output depends on the file name, the time or unset bytes.
TEST_F(BuiltSeed, TwoBuildsAreByteIdentical) {
  std::string a = build("A"), b = build("B");
  EXPECT_EQ(read_all(a + ".DDB"), read_all(b + ".DDB"));
  EXPECT_EQ(read_all(a + ".DIC"), read_all(b + ".DIC"));
}

TEST_F(BuiltSeed, BuildLoadDumpGivesTheSourceBack) {
  engine::SystemDic_JK dic;
  ASSERT_EQ(dic.Open(build("R")), 0);
  std::vector<std::vector<std::uint8_t>> records;
  for (std::int32_t n = 1; n <= dic.RecordCount(); ++n) {
    std::vector<std::uint8_t> r(176);
    ASSERT_EQ(dic.ReadRecord(n, r), 0);
    records.push_back(r);
  }
  auto dump = DumpSysDicRecords(records, grammar());
  ASSERT_TRUE(dump.ok());
  std::string source;
  std::istringstream in(seed_);
  // Comments and blank lines are dropped as the compiler drops them. The rest must match byte for
  // byte, so the seed has to be in the dump's own form: no trailing tabs, no default weight or
  // zero mark written out.
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') source += line + "\n";
  EXPECT_EQ(dump.value(), source);
}

TEST_F(BuiltSeed, TheFirstSentenceFindsItsWords) {
  engine::SystemDic_JK dic;
  ASSERT_EQ(dic.Open(build("S")), 0);
  // Room for twenty records per search.
  std::vector<std::uint8_t> out(176 * 20);
  auto first = [&](std::string_view text_utf8) {
    std::vector<std::string> found;
    EXPECT_EQ(dic.Search(sjis(text_utf8), out), 0);
    for (std::size_t at = 0; at < out.size(); at += 176) {
      auto r = DicRecord_JK::parse(std::span(out).subspan(at, 176)).value();
      // A record with an empty headword ends the list of hits.
      if (r.headword().empty()) break;
      found.emplace_back(r.headword());
    }
    return found;
  };
  // A search finds only words that start at the beginning of the text, so the later 読 is not
  // reported.
  EXPECT_EQ(first("本を読む。"), std::vector<std::string>{sjis("本")});
  EXPECT_EQ(first("を読む。"), std::vector<std::string>{sjis("を")});
  // The hit shows the stem, since 読む is stored without its ending.
  EXPECT_EQ(first("読む。"), std::vector<std::string>{sjis("読")});
  EXPECT_EQ(first("。"), std::vector<std::string>{sjis("。")});
  // Both keys begin the text, and the shorter comes first.
  EXPECT_EQ(first("日本語を"), (std::vector<std::string>{sjis("日本"), sjis("日本語")}));
}

}  // namespace
}  // namespace qvt::tools
