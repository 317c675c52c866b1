/*
 * Tests the codec between KS text, Shift-JIS and engine code, and the parsing of the two row
 * tables it loads. Many cases are written in UTF-8 and pass through sjis() or euc_kr(), so the
 * platform converter supplies the expected bytes independently of the codec. ks_to_engine() and
 * engine_to_ks() run one shared codec in the two directions; the Shift-JIS, widening, narrowing
 * and class functions are called without an instance. The damage tests alter a copy of the
 * built-in table bytes and check that parsing refuses it.
 */
#include "engine/common/engine_codec.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/common/code_tables.h"
#include "platform/code_page.h"

namespace qvt::engine {
namespace {

using platform::CodePage;

const EngineCodec_JK& codec() {
  static const EngineCodec_JK c = [] {
    std::string problem;
    auto loaded = EngineCodec_JK::LoadBuiltin(&problem);
    EXPECT_TRUE(loaded) << problem;
    return *loaded;
  }();
  return c;
}

std::string sjis(std::string_view utf8) { return platform::convert(utf8, CodePage::Utf8, CodePage::Cp932).bytes; }
std::string euc_kr(std::string_view utf8) { return platform::convert(utf8, CodePage::Utf8, CodePage::EucKr).bytes; }

std::string two(Code c) { return {static_cast<char>(lead_of(c)), static_cast<char>(trail_of(c))}; }
std::string two(unsigned a, unsigned b) { return {static_cast<char>(a), static_cast<char>(b)}; }

std::string ks_to_engine(std::string text) {
  codec().KsToEngine(text);
  return text;
}
std::string engine_to_ks(std::string_view text) {
  std::string out;
  codec().EngineToKs(out, text);
  return out;
}

TEST(EngineCodec, ConvertsKsCharactersBothWays) {
  struct Case {
    unsigned ks;
    Code engine;
  };
  // Hiragana shows the row move: 0xAAA2 is KS row 10, cell 2, and engine row 4 begins at 0x829F,
  // so the second cell there is 0x82A0. Hangul keeps its row: 0xB0A1 is row 16, cell 1, and 0x889F
  // is the first code of engine row 16.
  constexpr Case cases[] = {
      {0xB0A1, 0x889F},  // 가
      {0xC8FE, 0x94FC},  // 힝
      {0xA4A1, 0x9540},  // ㄱ
      {0xA4D3, 0x9572},  // ㅣ
      {0xA1A2, 0x8141},  // 、
      {0xABA2, 0x8341},  // KS katakana ア
      {0xAAA2, 0x82A0},  // KS hiragana あ
      {0xACA1, 0x8440},  // Cyrillic А
      {0xA3C1, 0x8260},  // Ａ
  };
  for (const auto& c : cases) {
    const std::string ks = two(c.ks >> 8, c.ks & 0xFF);
    EXPECT_EQ(ks_to_engine(ks), two(c.engine)) << std::hex << c.ks;
    EXPECT_EQ(engine_to_ks(two(c.engine)), ks) << std::hex << c.engine;
  }
}

TEST(EngineCodec, EveryKsCharacterComesBack) {
  // All of KS X 1001: symbols, jamo, the 2,350 syllables and the Hanja, each
  // through its row move or table slot and back, without exception.
  int characters = 0;
  for (unsigned row = 1; row <= 94; ++row) {
    for (unsigned cell = 1; cell <= 94; ++cell) {
      const std::string ks = two(0xA0 + row, 0xA0 + cell);
      if (platform::to_utf16(ks, CodePage::EucKr).substitutions) continue;  // an empty cell
      ++characters;
      const std::string engine = ks_to_engine(ks);
      ASSERT_TRUE(is_lead_byte(static_cast<unsigned char>(engine[0]))) << row << "/" << cell;
      EXPECT_EQ(engine_to_ks(engine), ks) << "row " << row << " cell " << cell;
    }
  }
  // Guards the loop itself: if the converter rejected the cells, they would be skipped as empty
  // and the checks above would pass without testing a thing.
  EXPECT_GT(characters, 8000);
}

TEST(EngineCodec, HangulSyllablesFillRowsSixteenToForty) {
  for (unsigned row = 16; row <= 40; ++row) {
    for (unsigned cell = 1; cell <= 94; ++cell) {
      const std::string e = ks_to_engine(two(0xA0 + row, 0xA0 + cell));
      EXPECT_TRUE(is_hangul_syllable(code_at(e, 0)));
      // RowCell counts rows from 1 but cells from 0, so KS 0xB0A1, row 16 and cell 1, is expected
      // at {16, 0}.
      EXPECT_EQ(row_cell_of(code_at(e, 0)), (RowCell{static_cast<int>(row), static_cast<int>(cell) - 1}));
    }
  }
}

TEST(EngineCodec, KeepsAsciiAndTheLength) {
  const std::string ks = euc_kr("서울 Seoul 2024、");
  const std::string e = ks_to_engine(ks);
  ASSERT_EQ(e.size(), ks.size());
  EXPECT_EQ(e.substr(4, 11), " Seoul 2024");
  EXPECT_EQ(engine_to_ks(e), ks);
}

TEST(EngineCodec, LeadByteAtTheEndIsCopied) {
  EXPECT_EQ(ks_to_engine("\xB0"), "\xB0");
  EXPECT_EQ(ks_to_engine("a\xB0"), "a\xB0");
  EXPECT_EQ(engine_to_ks("\x88"), "\x88");
  EXPECT_EQ(engine_to_ks(two(0x889F) + "\x88"), two(0xB0A1) + "\x88");
}

TEST(EngineCodec, KsPairOutsideKsX1001BecomesGetaMark) {
  // Extension bytes of code page 949 and stray high bytes must not turn into
  // control bytes or break the character walk.
  EXPECT_EQ(ks_to_engine(two(0x81, 0x41)), two(kUnknownEngineChar));  // UHC extension syllable
  EXPECT_EQ(ks_to_engine(two(0x80, 0x80)), two(kUnknownEngineChar));
  EXPECT_EQ(ks_to_engine(two(0xB0, 'A')), two(kUnknownEngineChar));
  // 0xFF does not start a pair, so the letter after it survives. The literal is split because an a
  // directly after \xFF would be read as another hex digit.
  EXPECT_EQ(ks_to_engine("\xFF" "a"), "\xFF" "a");
}

TEST(EngineCodec, EngineRowBeyondKsBecomesGetaNotNul) {
  // Rows 110-120 have no KS row; row + 0xA0 would wrap into a NUL or control byte.
  for (Code c : {code_of({110, 0}), code_of({116, 93}), code_of({120, 5})}) {
    EXPECT_EQ(engine_to_ks(two(c)), "\xA1\xEB") << std::hex << c;
  }
  EXPECT_EQ(engine_to_ks(two(0x81, 0x20)), "\xA1\xEB");  // a lead byte without a trail byte
}

TEST(EngineCodec, RowMovesBothWays) {
  struct Case {
    HqDirection dir;
    RowCell from, to;
  };
  // A move changes the row and keeps the cell. It must be applied once: KS row 10 becomes engine
  // row 4, and a second pass would take that 4 for the KS row that goes to 41. Rows 16 and 50 are
  // examples of rows that stay.
  constexpr Case cases[] = {
      {HqDirection::KsToEngine, {4, 7}, {41, 7}},     {HqDirection::EngineToKs, {41, 7}, {4, 7}},
      {HqDirection::KsToEngine, {9, 30}, {109, 30}},  {HqDirection::EngineToKs, {109, 30}, {9, 30}},
      {HqDirection::EngineToKs, {107, 3}, {7, 3}},    {HqDirection::EngineToKs, {108, 90}, {8, 90}},
      {HqDirection::KsToEngine, {10, 0}, {4, 0}},     {HqDirection::EngineToKs, {4, 0}, {10, 0}},
      {HqDirection::KsToEngine, {11, 85}, {5, 85}},   {HqDirection::KsToEngine, {12, 48}, {7, 48}},
      {HqDirection::KsToEngine, {47, 10}, {95, 10}},  {HqDirection::EngineToKs, {95, 10}, {47, 10}},
      {HqDirection::KsToEngine, {84, 0}, {96, 0}},    {HqDirection::KsToEngine, {93, 93}, {105, 93}},
      {HqDirection::EngineToKs, {105, 93}, {93, 93}}, {HqDirection::KsToEngine, {16, 0}, {16, 0}},
      {HqDirection::KsToEngine, {50, 50}, {50, 50}},  {HqDirection::EngineToKs, {50, 50}, {50, 50}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(codec().RemapHqRow_JK(c.dir, code_of(c.from)), code_of(c.to))
        << c.from.row << "/" << c.from.cell;
  }
  // Not double-byte codes: the lead byte is out of range in 0xFD40 and 0x41A1, the trail byte in
  // 0x8120 and 0x887F. They come back unchanged.
  for (Code c : {Code{0xFD40}, Code{0x8120}, Code{0x41A1}, Code{0x887F}}) {
    EXPECT_EQ(codec().RemapHqRow_JK(HqDirection::KsToEngine, c), c);
    EXPECT_EQ(codec().RemapHqRow_JK(HqDirection::EngineToKs, c), c);
  }
}

TEST(EngineCodec, KsSymbolsWithoutJapaneseCounterpartStayApart) {
  // Distinct KS symbols never share an engine code, so the Korean side can
  // always write them back; those Japanese lacks use cells that Japanese
  // text never holds.
  const std::string a = ks_to_engine(euc_kr("∼"));
  const std::string b = ks_to_engine(euc_kr("～"));
  EXPECT_NE(a, b);
  EXPECT_EQ(b, sjis("～"));
  EXPECT_EQ(ks_to_engine(euc_kr("·")), sjis("・"));
  EXPECT_EQ(ks_to_engine(euc_kr("①")), sjis("①"));
  EXPECT_EQ(row_cell_of(code_at(ks_to_engine(euc_kr("½")), 0))->row, 108);
}

struct TextCase {
  const char* in;   // UTF-8, converted to code page 932
  const char* out;  // UTF-8
};

TEST(EngineCodec, BlankRule) {
  // A run of blanks survives, as its first blank, when a Latin letter stands before or after it;
  // otherwise the run is dropped. Full-width letters count, digits do not, so "1 2" closes up. At
  // the end of the text the run goes even after a letter, while at the start a following letter
  // saves it.
  constexpr TextCase cases[] = {
      {"ABC　DEF", "ABC　DEF"},
      {"ABC  DEF", "ABC DEF"},
      {"ABC 　 DEF", "ABC DEF"},
      {"日本　語", "日本語"},
      {"　日本語　", "日本語"},
      {"A 日", "A 日"},
      {"日 A", "日 A"},
      {"日 ｂ", "日 ｂ"},
      {"1 2", "12"},
      {"A。 日", "A。日"},   // the character before is the last non-blank one
      {"A  ", "A"},
      {" A", " A"},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string out;
    EngineCodec_JK::ShiftJisToEngine(out, sjis(c.in));
    EXPECT_EQ(out, sjis(c.out)) << c.in;
  }
}

TEST(EngineCodec, PositionMap) {
  struct MapCase {
    const char* in;
    std::vector<std::uint32_t> map;
  };
  const MapCase cases[] = {
      {"日本　語", {0, 2, 6, 8}},         // the removed blank takes its entry with it
      {"AB C", {0, 1, 2, 3, 4}},
      {"日本 ", {0, 2, 5}},               // a final removed blank gives its entry up
      {"ｶﾞｲﾄﾞ", {0, 2, 3, 5}},            // kana and voicing mark share one entry
      {"ｳﾞｧ", {0, 2, 3}},
      {"ﾊﾟﾝ", {0, 2, 3}},
      {"ｱﾞ", {0, 1, 2}},                  // ｱ takes no voicing mark: two characters
      {"", {0}},
  };
  for (const auto& c : cases) {
    std::string out;
    std::vector<std::uint32_t> map;
    EngineCodec_JK::ShiftJisToEngineMapped(out, map, sjis(c.in));
    EXPECT_EQ(map, c.map) << c.in;
  }
}

TEST(EngineCodec, MapOfATwentyCharacterSentenceEndsWithTheSourceLength) {
  const std::string s = sjis("今日はいい天気ですね。明日も晴れるでしょう。");
  ASSERT_EQ(s.size(), 44u);
  std::string out;
  std::vector<std::uint32_t> map;
  EngineCodec_JK::ShiftJisToEngineMapped(out, map, s.substr(0, 40));
  ASSERT_EQ(map.size(), 21u);
  EXPECT_EQ(map.back(), 40u);
  EXPECT_EQ(map[19], 38u);
}

TEST(EngineCodec, MapPositionsPassSixteenBits) {
  // The blank starts at byte 70000, 日 at 70002, and the text ends at 70004. Held in sixteen bits,
  // 70000 would wrap to 4464. The letters, two more characters and the closing entry make 70003.
  std::string s(70000, 'a');
  s += sjis("　日");
  std::string out;
  std::vector<std::uint32_t> map;
  EngineCodec_JK::ShiftJisToEngineMapped(out, map, s);
  ASSERT_EQ(map.size(), 70003u);
  EXPECT_EQ(map[70000], 70000u);  // the blank stays: a Latin letter precedes it
  EXPECT_EQ(map[70001], 70002u);
  EXPECT_EQ(map[70002], 70004u);
}

TEST(EngineCodec, ReadsShiftJisOnlyUpToNul) {
  std::string out;
  // The explicit length keeps the NUL and CD inside the view, so it is the codec that stops at the
  // NUL and not the literal.
  EngineCodec_JK::ShiftJisToEngine(out, std::string_view("AB\0CD", 5));
  EXPECT_EQ(out, "AB");
}

TEST(EngineCodec, Widening) {
  // A voicing mark merges with the kana before it where a combined letter exists; ｱﾞ and ｶﾟ have
  // none, and their marks become characters of their own.
  constexpr TextCase cases[] = {
      {"ｶﾞ", "ガ"}, {"ｳﾞ", "ヴ"}, {"ﾊﾟ", "パ"}, {"ﾎﾞﾎﾟ", "ボポ"}, {"ｱﾞ", "ア゛"},
      {"ｶﾟ", "カ゜"}, {"~", "～"}, {"A1 z", "Ａ１　ｚ"}, {"｡｢｣､･ｰ", "。「」、・ー"},
      {"日本", "日本"}, {"ｦｯ", "ヲッ"},
  };
  for (const auto& c : cases) {
    std::string out;
    const std::size_t n = EngineCodec_JK::WidenToDoubleByte(out, sjis(c.in));
    EXPECT_EQ(out, sjis(c.out)) << c.in;
    EXPECT_EQ(n, out.size());
    EXPECT_EQ(n % 2, 0u);
  }
}

TEST(EngineCodec, WideningGivesBytesWithoutAFormABlankNotAZero) {
  std::string out;
  // Five bytes without a double-byte form, the last a lead byte with no trail, give five
  // full-width blanks. A zero would end the text early for code that reads up to NUL, as
  // ShiftJisToEngine does.
  EngineCodec_JK::WidenToDoubleByte(out, std::string("\x01\x80\xA0\xFF", 4) + "\x88");
  EXPECT_EQ(out, sjis("　　　　　"));
  EXPECT_EQ(out.find('\0'), std::string::npos);
}

TEST(EngineCodec, Narrowing) {
  // Not the reverse of widening for kana: ガ stays double-byte and is not split into ｶ and a mark.
  constexpr TextCase cases[] = {
      {"Ａ１　ｚ", "A1 z"}, {"日本ａ", "日本a"}, {"（＋）", "(+)"}, {"あ～", "あ~"}, {"ガ", "ガ"},
  };
  for (const auto& c : cases) {
    std::string out;
    const std::size_t n = EngineCodec_JK::NarrowToSingleByte(out, sjis(c.in));
    EXPECT_EQ(out, sjis(c.out)) << c.in;
    EXPECT_EQ(n, out.size());
  }
  std::string out;
  EngineCodec_JK::NarrowToSingleByte(out, "a\x82");
  EXPECT_EQ(out, "a\x82");
}

TEST(EngineCodec, StringCharClass) {
  struct ClassCase {
    const char* text;
    int cls;
  };
  // 1 is hiragana, 2 katakana, 3 kanji, -1 a mixture, and 0 text with no character of these
  // classes, the empty text included. The dash in カ―ド and the long-vowel mark in カード look alike
  // but give 2 and -1, so take care when retyping them.
  constexpr ClassCase cases[] = {
      {"ひらがな", 1}, {"カタカナ", 2}, {"カ―ド", 2}, {"カード", -1}, {"漢字々", 3},
      {"ABC", 0},      {"、。", 0},     {"かな漢字", -1}, {"", 0}, {"ヶ", 2}, {"ゑ", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EngineCodec_JK::StringCharClass(sjis(c.text)), c.cls) << c.text;
  }
  // A lead byte with a bad trail byte is no character of any class.
  EXPECT_EQ(EngineCodec_JK::StringCharClass("\x83\x7F\x83\x7F"), 0);
  EXPECT_EQ(EngineCodec_JK::StringCharClass("\x89\x20"), 0);
}

// Corrupted tables: each damage is reported, never read past.
std::vector<std::uint8_t> builtin_table(std::string_view name) {
  const auto bytes = resources().find(kCodeTableType, name);
  return {bytes->begin(), bytes->end()};
}

TEST(HqRowTable, BuiltinTablesParse) {
  EXPECT_TRUE(HqRowTable::Parse(builtin_table(kKsToEngineTable), HqDirection::KsToEngine));
  EXPECT_TRUE(HqRowTable::Parse(builtin_table(kEngineToKsTable), HqDirection::EngineToKs));
}

TEST(HqRowTable, RefusesDamagedTables) {
  struct Damage {
    const char* what;
    std::size_t at;  // byte to overwrite, or the new size when `resize`
    std::uint8_t value;
    bool resize;
    const char* problem;
  };
  // Sizes 1469 and 1471 lie one byte either side of seven 210-byte lines, 1470. The multiples of
  // 210 in the offsets pick a line, counted from zero. A case alters one place in a fresh copy.
  const Damage damages[] = {
      {"short", 1469, 0, true, "size 1469"},
      {"long", 1471, 0, true, "size 1471"},
      {"title", 210 + 1, '9', false, "title is not 02KU"},
      {"line end", 6 * 210 + 38, ' ', false, "does not end in CR LF"},
      {"filler", 6, 'x', false, "filler"},
      {"cell lead", 210 + hq_slot_offset(5), 0x41, false, "cell 5"},
      {"cell trail", 210 + hq_slot_offset(5) + 1, 0x7F, false, "cell 5"},
  };
  for (const auto& d : damages) {
    auto bytes = builtin_table(kEngineToKsTable);
    if (d.resize) {
      bytes.resize(d.at);
    } else {
      bytes[d.at] = d.value;
    }
    std::string problem;
    EXPECT_FALSE(HqRowTable::Parse(bytes, HqDirection::EngineToKs, &problem)) << d.what;
    EXPECT_NE(problem.find(d.problem), std::string::npos) << d.what << ": " << problem;
  }
}

TEST(HqRowTable, RefusesATableOfTheOtherDirection) {
  std::string problem;
  EXPECT_FALSE(HqRowTable::Parse(builtin_table(kKsToEngineTable), HqDirection::EngineToKs, &problem));
  EXPECT_FALSE(problem.empty());
}

TEST(HqRowTable, KsCodesBeyondRowNinetyFourAreRefused) {
  auto bytes = builtin_table(kEngineToKsTable);
  // Row 95 has valid lead and trail bytes in engine code, so the cell is well formed and is
  // refused for lying past the 94 rows of KS.
  const Code row95 = code_of({95, 0});
  bytes[hq_slot_offset(0)] = lead_of(row95);
  bytes[hq_slot_offset(0) + 1] = trail_of(row95);
  EXPECT_FALSE(HqRowTable::Parse(bytes, HqDirection::EngineToKs));
  EXPECT_TRUE(HqRowTable::Parse(bytes, HqDirection::KsToEngine) == std::nullopt);  // titles differ too
}

TEST(EngineCodec, LoadReportsAMissingTable) {
  const auto table = builtin_table(kKsToEngineTable);
  const platform::ResourceEntry entries[] = {{"CVDATA", "HQ95-V3", table}};
  const platform::ResourceTable only_one(entries, 1);
  std::string problem;
  EXPECT_FALSE(EngineCodec_JK::Load(only_one, &problem));
  EXPECT_EQ(problem, "HQV3-95 is missing");
}

}  // namespace
}  // namespace qvt::engine
