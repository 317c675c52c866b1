/*
 * Checks the converter against the built-in tables, from whole words down to single table cells.
 * Test strings are written in UTF-8; sjis() makes the input and engine() the expected output, so
 * the comparisons are made on encoded bytes. One group covers kana, Kanji and mixed text through
 * transliterate(), another the code moves and look-ups beneath it, and the last feeds damaged or
 * absent tables to the loaders.
 */
#include "engine/jk/analysis/kana_hangul.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/common/code_tables.h"
#include "platform/code_page.h"

namespace qvt::engine {
namespace {

using platform::CodePage;

// Loaded on first use and shared by the tests, which is possible because the conversions are
// const.
const KanaHangulConverter& converter() {
  static const KanaHangulConverter c = [] {
    std::string problem;
    auto loaded = KanaHangulConverter::LoadBuiltin(&problem);
    EXPECT_TRUE(loaded) << problem;
    return *loaded;
  }();
  return c;
}

const EngineCodec_JK& codec() {
  static const EngineCodec_JK c = *EngineCodec_JK::LoadBuiltin();
  return c;
}

std::string sjis(std::string_view utf8) { return platform::convert(utf8, CodePage::Utf8, CodePage::Cp932).bytes; }
// Korean (or any KS X 1001 text) in the engine code.
std::string engine(std::string_view utf8) {
  // KsToEngine rewrites the KS bytes in place, the same step that ConvertKanjiChar ends with.
  std::string ks = platform::convert(utf8, CodePage::Utf8, CodePage::EucKr).bytes;
  codec().KsToEngine(ks);
  return ks;
}
std::string two(Code c) { return {static_cast<char>(lead_of(c)), static_cast<char>(trail_of(c))}; }

std::string transliterate(std::string_view utf8, int mode) {
  std::string out;
  converter().KanaToHangul(out, sjis(utf8), mode);
  return out;
}

struct Case {
  const char* japanese;
  const char* korean;
};

// The words cover the rules one by one: dropped long marks (コーヒー), a borrowed ン (パン), ウ dropped
// after ト and ョ (トウキョウ) but kept at the start (ウイスキー), ッ as a final (ロッテ), doubled (カッッタ) or
// leading (ッカ), and a small kana with nothing to join (ャカ).
TEST(KanaHangul, KatakanaWords) {
  constexpr Case cases[] = {
      {"カタカナ", "카타카나"},       {"コーヒー", "코히"},       {"キャンプ", "칸푸"},
      {"ハンバーガー", "한바가"},     {"トウキョウ", "토쿄"},     {"ロッテ", "롯테"},
      {"アイスクリーム", "아이스쿠림"}, {"ジュース", "쥬스"},     {"ッカ", "카"},
      {"ャカ", "카"},                 {"カッッタ", "캇타"},       {"テレビ", "테레비"},
      {"パン", "판"},                 {"ンン", "은은"},           {"ウイスキー", "우이스키"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(transliterate(c.japanese, KanaHangulConverter::kKatakana), engine(c.korean)) << c.japanese;
  }
}

TEST(KanaHangul, RunToHangulCountsTwoBytesASyllable) {
  // The x shows that the run is appended and that the count leaves out what was there before: two
  // syllables are 4 bytes, though the input has 8.
  std::string out = "x";
  EXPECT_EQ(converter().KatakanaRunToHangul(out, sjis("キャンプ")), 4u);
  EXPECT_EQ(out, "x" + engine("칸푸"));
  // Called directly, a run of marks alone writes nothing; KanaToHangul would not have started a
  // run here.
  EXPECT_EQ(converter().KatakanaRunToHangul(out, sjis("ー")), 0u);
}

TEST(KanaHangul, HalfWidthKanaReadLikeFullWidth) {
  const std::string a = transliterate("ｶﾞｲﾄﾞ", KanaHangulConverter::kKatakana);
  EXPECT_EQ(a, transliterate("ガイド", KanaHangulConverter::kKatakana));
  EXPECT_EQ(a, engine("가이도"));
  // A "-" that continues half-width kana is the long mark, elsewhere a hyphen.
  EXPECT_EQ(transliterate("ｺ-ﾋ-", KanaHangulConverter::kKatakana), engine("코히"));
  // The A is not half-width kana, so the "-" after it stays a single byte.
  EXPECT_EQ(transliterate("A-B", KanaHangulConverter::kKatakana), "A-B");
}

TEST(KanaHangul, HiraganaOnlyInModeTwo) {
  EXPECT_EQ(transliterate("ひらがな", KanaHangulConverter::kKatakanaAndHiragana),
            transliterate("ヒラガナ", KanaHangulConverter::kKatakana));
  // む is the first hiragana whose katakana code lies past the 0x837F gap.
  EXPECT_EQ(transliterate("むら", KanaHangulConverter::kKatakanaAndHiragana), engine("무라"));
  // In mode 1 hiragana count as ordinary double-byte characters, and they lie below kFirstHangul,
  // so they come back unchanged.
  EXPECT_EQ(transliterate("ひらがな", KanaHangulConverter::kKatakana), sjis("ひらがな"));
}

TEST(KanaHangul, MixedText) {
  // Kanji through the Hanja table, ASCII and symbols as they are.
  EXPECT_EQ(transliterate("A「テレビ」亜", KanaHangulConverter::kKatakana),
            "A" + sjis("「") + engine("테레비") + sjis("」") + engine("亞"));
  // A long mark with no katakana before it is kept, unlike one inside a run.
  EXPECT_EQ(transliterate("ー", KanaHangulConverter::kKatakana), sjis("ー"));
  EXPECT_EQ(transliterate("カタカナ", KanaHangulConverter::kKanjiOnly), sjis("カタカナ"));
}

TEST(KanaHangul, KanjiToHanja) {
  EXPECT_EQ(transliterate("亜", 0), engine("亞"));
  EXPECT_EQ(transliterate("日本語", 0), engine("日本語"));
  EXPECT_EQ(transliterate("経済", 0), engine("經濟"));
  // The cell of 挨 is blank, which gives the mark.
  EXPECT_EQ(transliterate("挨", 0), engine("⊙"));
  // 々 lies below kFirstHangul, so it is returned before any look-up and gets no mark.
  EXPECT_EQ(transliterate("々", 0), sjis("々"));
}

// These codes are all at or above kFirstHangul, so they reach the look-up and fail there: leads
// from 0xEF up are refused, 0xFC4C and 0xFCFC lie outside the moved ranges, and 0xA1 is no lead
// byte.
TEST(KanaHangul, CodesOutsideTheTableGetNoHanjaMark) {
  const std::string none = engine("⊙");
  for (Code c : {Code{0xEF40}, Code{0xF040}, Code{0xFC4C}, Code{0xFCFC}, Code{0xA1A1}}) {
    EXPECT_EQ(two(converter().ConvertKanjiChar(c)), none) << std::hex << c;
  }
}

TEST(KanaHangul, IbmExtensionsAreReadAsTheirNecTwins) {
  struct Pair {
    Code ibm, nec;
  };
  // Both ends of each range in kIbmMoves, so a wrong offset or a shifted border shows up.
  constexpr Pair pairs[] = {
      {0xFA40, 0xEEEF}, {0xFA49, 0xEEF8}, {0xFA4A, 0x8754}, {0xFA53, 0x875D}, {0xFA54, 0xEEF9},
      {0xFA57, 0xEEFC}, {0xFA58, 0x878A}, {0xFA59, 0x8782}, {0xFA5A, 0x8784}, {0xFA5B, 0x879A},
      {0xFA5C, 0xED40}, {0xFA7E, 0xED62}, {0xFA80, 0xED63}, {0xFA9B, 0xED7E}, {0xFA9C, 0xED80},
      {0xFAFC, 0xEDE0}, {0xFB40, 0xEDE1}, {0xFB5B, 0xEDFC}, {0xFB5C, 0xEE40}, {0xFB7E, 0xEE62},
      {0xFB80, 0xEE63}, {0xFB9B, 0xEE7E}, {0xFB9C, 0xEE80}, {0xFBFC, 0xEEE0}, {0xFC40, 0xEEE1},
      {0xFC4B, 0xEEEC},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(MoveIbmExtension(p.ibm), p.nec) << std::hex << p.ibm;
    // Both codes are the same character in code page 932.
    EXPECT_EQ(platform::to_utf16(two(p.ibm), CodePage::Cp932).text,
              platform::to_utf16(two(p.nec), CodePage::Cp932).text) << std::hex << p.ibm;
    // Twins below kFirstHangul are left out because the two codes differ there: 0x8754 is returned
    // as it is, while 0xFA4A is looked up and gives Ⅰ.
    if (p.nec >= kFirstHangul) {
      EXPECT_EQ(converter().ConvertKanjiChar(p.ibm), converter().ConvertKanjiChar(p.nec)) << std::hex << p.ibm;
    }
  }
  EXPECT_EQ(two(converter().ConvertKanjiChar(0xFA4A)), engine("Ⅰ"));
  EXPECT_EQ(two(converter().ConvertKanjiChar(0xFA59)), engine("№"));
  EXPECT_EQ(two(converter().ConvertKanjiChar(0xFAB1)), two(converter().ConvertKanjiChar(0xED95)));
  // The first code after the last range.
  EXPECT_EQ(MoveIbmExtension(0xFC4C), 0xFC4C);
}

// The missing xyan is what makes キャン fall back to xan in KatakanaRunToHangul.
TEST(KanaHangul, SpellingLookUp) {
  EXPECT_EQ(converter().HangulFromSpelling("xan"), code_at(engine("칸"), 0));
  EXPECT_FALSE(converter().HangulFromSpelling("xyan"));
}

TEST(KanjiHanjaTable, BuiltinCells) {
  const auto bytes = resources().find(kCodeTableType, kKanjiHanjaTable);
  ASSERT_TRUE(bytes);
  const auto table = KanjiHanjaTable::Parse(*bytes);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Lookup(0x889F), 0xE4AC);  // 亜 -> 亞
  // Kana have cells too, but ConvertKanjiChar returns codes this low before it looks them up.
  EXPECT_EQ(table->Lookup(0x8341), 0xABA2);  // ア
  EXPECT_FALSE(table->Lookup(0x88A5));       // 挨
  EXPECT_FALSE(table->Lookup(0xEF40));
  // 0x7F is not a trail byte, so this is refused although the lead is valid.
  EXPECT_FALSE(table->Lookup(0x887F));
}

TEST(KanjiHanjaTable, RefusesDamagedTables) {
  const auto bytes = resources().find(kCodeTableType, kKanjiHanjaTable);
  std::vector<std::uint8_t> good(bytes->begin(), bytes->end());
  const std::vector<std::uint8_t> short_table(good.begin(), good.end() - 1);
  auto half_blank = good;
  // Cell 5 starts like a blank but ends like a KS byte; Lookup would take it for a blank.
  half_blank[2 * 5] = ' ';
  half_blank[2 * 5 + 1] = 0xB0;
  auto low_byte = good;
  // Cell 7 gets two equal bytes that are neither blanks nor in the range 0xA1 to 0xFE.
  low_byte[2 * 7] = 0x41;
  low_byte[2 * 7 + 1] = 0x41;
  const std::vector<std::uint8_t>* damaged_tables[] = {&short_table, &half_blank, &low_byte};
  for (const auto* damaged : damaged_tables) {
    std::string problem;
    EXPECT_FALSE(KanjiHanjaTable::Parse(*damaged, &problem));
    EXPECT_FALSE(problem.empty());
  }
}

TEST(KanaHangul, LoadReportsMissingTables) {
  const platform::ResourceTable empty(nullptr, 0);
  std::string problem;
  // Load stops at the first step that fails, and whichever that is, the reason must say that
  // something is missing.
  EXPECT_FALSE(KanaHangulConverter::Load(empty, &problem));
  EXPECT_NE(problem.find("missing"), std::string::npos);
}

}  // namespace
}  // namespace qvt::engine
