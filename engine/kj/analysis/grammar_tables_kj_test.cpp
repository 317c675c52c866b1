/*
 * Checks the Korean-to-Japanese grammar tables against known values, then checks that altered
 * copies are refused. The value tests share one GrammarTables, loaded on first use, and find a
 * class by its part of speech before asking the matrix about a pair. The damage test copies the
 * four resources as bytes and loads the changed copies, so the shared tables stay as they were.
 * The last test gives the loader a dictionary folder that does not exist.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/analysis/grammar_tables.h"
#include "engine/kj/analysis/grammar_loader_kj.h"
#include "engine/kj/analysis/grammar_resources_kj.h"
#include "platform/code_page.h"

namespace qvt::engine {
namespace {

// The tables hold their names in code page 932 while this source is UTF-8, so expected names are
// converted before they are compared.
std::string sjis(std::string_view utf8) {
  return platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
}

// The static loads the tables once, on first use; the tests share that object.
const GrammarTables& tables() {
  static const GrammarTables t = [] {
    auto loaded = GrammarTables::Load(grammar_kj::resources(), kGrammarShape_KJ);
    EXPECT_TRUE(loaded) << loaded.error().table << ": " << loaded.error().what;
    return loaded.take();
  }();
  return t;
}

TEST(GrammarTablesKJ, PartsOfSpeechTheAnalysisNamesByNumber) {
  struct Case {
    int major, minor;
    std::string_view name;
    int cost;
  };
  const Case cases[] = {
      {16, 4, "ハングル", 5000}, {5, 7, "名", 120},          {16, 0, "未定義語", 10},
      {2, 6, "変則動詞変則語幹", 100}, {3, 8, "変則形容詞変則語幹", 100}, {5, 10, "数詞", 50},
      {1, 6, "空白", 100},      {15, 5, "名詞助数辞", 20},   {14, 3, "用言接頭辞", 30},
      {33, 0, "共通語尾５", 100}, {28, 22, "ＲＵ変則補助詞変則語幹", 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tables().pos.name(c.major, c.minor), sjis(c.name)) << c.major << "," << c.minor;
    EXPECT_EQ(tables().pos.cost(c.major, c.minor), c.cost) << c.major << "," << c.minor;
  }
  // The irregular stems at the same entries in every auxiliary group.
  for (int group : {4, 25, 26, 27, 28})
    for (int minor : {10, 14, 18, 22})
      EXPECT_NE(tables().pos.name(group, minor).find(sjis("変則語幹")), std::string_view::npos) << group << "," << minor;
  // An entry without a name gives an empty text instead of failing.
  EXPECT_TRUE(tables().pos.name(34, 0).empty());
  EXPECT_EQ(tables().conjugation.type_name(1), "");
}

TEST(GrammarTablesKJ, ConnectionClassesAndTheTwoPlanes) {
  const ConnectionTable& classes = tables().classes;
  const ConnectionClass boundary = classes.at(0);
  EXPECT_EQ(boundary.major, 0);
  EXPECT_EQ(boundary.minor, 0);
  const std::int32_t kanji = FindConnectionRecord(tables(), 16, 2);
  // Index 0 is the boundary class and -1 means not found, so a usable record lies above 0; kanji -
  // 1 is then a valid index too.
  ASSERT_GT(kanji, 0);
  EXPECT_EQ(classes.at(kanji).major, 16);
  EXPECT_EQ(classes.at(kanji).minor, 2);
  EXPECT_EQ(classes.at(kanji - 1).minor, 1);  // the first of its class
  EXPECT_EQ(FindConnectionRecord(tables(), 40, 1), -1);

  // A word class comes before its entry's own class, its word in engine code.
  const std::int32_t symbol = FindConnectionRecord(tables(), 1, 5);
  EXPECT_EQ(classes.word(symbol), "\x81\x45");  // · (KS A1A4) in engine code
  EXPECT_EQ(tables().matrix.planes(), 2);

  // An ending follows a verb stem directly but never after a blank; a noun
  // follows a noun only after one.
  const std::int32_t stem = FindConnectionRecord(tables(), 2, 1), ending = FindConnectionRecord(tables(), 6, 1);
  const std::int32_t noun = FindConnectionRecord(tables(), 5, 1);
  // The left word gives the row and the right word the column. Plane 0 is for words that touch,
  // plane 1 for words with a blank between; 0 forbids the pair and a positive value allows it. So
  // stem then ending is positive in plane 0 and 0 in plane 1.
  auto value = [&](std::int32_t a, std::int32_t b, int plane) {
    return tables().matrix.value(classes.row(a), classes.column(b), plane);
  };
  EXPECT_GT(value(stem, ending, 0), 0);
  EXPECT_EQ(value(stem, ending, 1), 0);
  EXPECT_EQ(value(noun, ending, 0), 0);
  EXPECT_GT(value(noun, noun, 1), 0);
}

TEST(GrammarTablesKJ, FixedPartsOfSpeech) {
  auto fixed = FixedPos_KJ::Resolve(tables());
  ASSERT_TRUE(fixed);
  EXPECT_EQ(fixed.value().kanji_class, FindConnectionRecord(tables(), 16, 2));
  EXPECT_EQ(fixed.value().hangul_class, FindConnectionRecord(tables(), 16, 4));
  EXPECT_EQ(fixed.value().blank_class, FindConnectionRecord(tables(), 1, 6));
}

// Every table of the library, damaged in one field at a time, is refused.
TEST(GrammarTablesKJ, DamagedTablesAreRefused) {
  // The order matters: load passes the images by position, and Damage::table indexes the same
  // list.
  const char* names[] = {"HINSI_TBL", "KATUYOU_TBL", "CON_TBL", "CON_MTR"};
  std::vector<std::vector<std::uint8_t>> images;
  for (const char* n : names) {
    auto bytes = grammar_kj::resources().find(kGrammarResourceType, n);
    ASSERT_TRUE(bytes) << n;
    images.emplace_back(bytes->begin(), bytes->end());
  }
  auto load = [&](const std::vector<std::vector<std::uint8_t>>& im) {
    return GrammarTables::Load(im[0], im[1], im[2], im[3], kGrammarShape_KJ).ok();
  };
  // If the untouched copies did not load, the refusals below would prove nothing.
  ASSERT_TRUE(load(images));
  struct Damage {
    int table;
    std::size_t at;
    std::uint8_t value;
  };
  // Skips the 4-byte class count. Records are 228 bytes long, so record 3 starts at 4 + 684 = 688.
  const std::size_t first_record = 4;
  const Damage damages[] = {
      {0, images[0].size() / 2, 0x00},              // a NUL inside the part-of-speech text
      {2, 0, 0xFF},                                 // class count
      {2, first_record + 228 * 3 + 3, 0x7F},        // a class's row outside the matrix
      {2, first_record + 228 * 3 + 7, 0x7F},        // its column
      {2, first_record + 228 * 2 + 24 + 203, 'x'},  // a word left unterminated
      {3, 0, 0x7F},                                 // matrix rows
      {3, 4, 0x7F},                                 // matrix columns
  };
  for (const Damage& d : damages) {
    auto damaged = images;
    damaged[static_cast<std::size_t>(d.table)][d.at] = d.value;
    if (d.table == 2 && d.at > 24 + 200) std::memset(&damaged[2][d.at - 203], 'x', 204);
    EXPECT_FALSE(load(damaged)) << names[d.table] << " at " << d.at;
  }
  auto short_matrix = images;
  // One missing byte must be enough for a refusal.
  short_matrix[3].pop_back();
  EXPECT_FALSE(load(short_matrix));
  auto no_fixed = images;  // the blank's class made another part of speech
  const std::int32_t blank = FindConnectionRecord(tables(), 1, 6);
  no_fixed[2][first_record + 228 * static_cast<std::size_t>(blank) + 12] = 9;
  auto bound = GrammarTables::Load(no_fixed[0], no_fixed[1], no_fixed[2], no_fixed[3], kGrammarShape_KJ);
  // These tables are still well formed, so Load accepts them; the missing blank class shows only
  // when FixedPos_KJ looks for it.
  ASSERT_TRUE(bound);
  EXPECT_FALSE(FixedPos_KJ::Resolve(bound.value()));
}

TEST(LoadGrammarTables_KJ, AMissingDictionaryFailsWithItsReport) {
  EngineGrammar_KJ g;
  const GrammarLoad_KJ loaded = LoadGrammarTables_KJ(g, grammar_kj::resources(), "/nonexistent/systemdic");
  EXPECT_EQ(loaded.failure, GrammarLoadFailure::SystemDictionary);
  EXPECT_NE(loaded.problem.find("KJMAIN.DDB"), std::string::npos) << loaded.problem;
  // The failure lies in the dictionary alone, yet no tables are left in the grammar either.
  EXPECT_FALSE(g.tables.has_value());
}

}  // namespace
}  // namespace qvt::engine
