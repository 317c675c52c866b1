#include "editor/app/hangul_conv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "platform/code_page.h"

namespace qvt::editor {
namespace {

using engine::Code;
using platform::CodePage;

const CHangulConv& conv() {
  std::string problem;
  const CHangulConv* c = CHangulConv::LoadTables(&problem);
  EXPECT_NE(c, nullptr) << problem;
  return *c;
}

std::string two(unsigned code) { return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)}; }
std::string sjis(std::string_view utf8) { return platform::convert(utf8, CodePage::Utf8, CodePage::Cp932).bytes; }

TEST(HangulConv, LoadTablesMakesOneConverter) {
  EXPECT_EQ(CHangulConv::LoadTables(), CHangulConv::LoadTables());
  EXPECT_NE(CHangulConv::LoadTables(), nullptr);
}

TEST(HangulConv, KsAndEngineCodeBothWays) {
  struct Case {
    unsigned ks;
    unsigned engine;
  };
  constexpr Case cases[] = {
      {0xB0A1, 0x889F},  // 가
      {0xA4A1, 0x9540},  // ㄱ
      {0xAAA1, 0x829F},  // ぁ
      {0xECE9, 0xE6E7},  // 一
      {0xA1A1, 0x8140}, {0xA1A2, 0x8141}, {0xA1A4, 0x8145}, {0xA3B0, 0x824F}, {0xA3C1, 0x8260},
      {0xA5C1, 0x839F}, {0xA6A1, 0x849F}, {0xA8E7, 0x8740}, {0xA7A1, 0xF640},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(conv().KsToEngine(two(c.ks)), two(c.engine)) << std::hex << c.ks;
    EXPECT_EQ(conv().EngineToKs(two(c.engine)), two(c.ks)) << std::hex << c.engine;
  }
}

TEST(HangulConv, CodesOutsideKsX1001BecomeGetaMarks) {
  // Code page 949 syllables outside KS X 1001 ("햏", "똠").
  EXPECT_EQ(conv().KsToEngine("\xC1\x64\x8C\x63"), "\x81\xAC\x81\xAC");
  // An engine code beyond the KS rows (a code page 932 extension character).
  EXPECT_EQ(conv().EngineToKs("\xFA\x40"), "\xA1\xEB");
  // A lead byte in the last place is copied, and so are single bytes.
  EXPECT_EQ(conv().KsToEngine("a\xB0"), "a\xB0");
  EXPECT_EQ(conv().EngineToKs("a\x88"), "a\x88");
  EXPECT_EQ(CHangulConv::SjisFormToKs(0xFA40), 0xA1EB);
  EXPECT_EQ(KsToSjisForm(0xC164), KsToSjisForm(0xA1EB));
}

TEST(HangulConv, RowMovesAndSingleCodes) {
  struct Case {
    int direction;
    Code from, to;
  };
  const Case cases[] = {
      {kKsToEngine, KsToSjisForm(0xB0A1), 0x889F},  // Hangul rows stay
      {kKsToEngine, KsToSjisForm(0xA4A1), 0x9540},  // KS row 4 to 41
      {kEngineToKs, 0x9540, KsToSjisForm(0xA4A1)},
      {kEngineToKs, 0xFFFF, 0xFFFF},                // no Shift-JIS code: unchanged
      {kKsToEngine, 0x8120, 0x8120},
  };
  for (const auto& c : cases) EXPECT_EQ(conv().RemapHqRow(c.direction, c.from), c.to) << std::hex << c.from;
  EXPECT_EQ(KsToSjisForm(0xB0A1), engine::code_of({16, 0}));
  EXPECT_EQ(CHangulConv::SjisFormToKs(engine::code_of({16, 0})), 0xB0A1);
}

// Every KS X 1001 code comes back from the round trip, but where two KS
// codes share one engine code; the way back then gives the one the engine-
// to-KS table names, which itself goes to the same engine code. The rows KS
// leaves empty (13 and 41) hold no characters and come back as the table
// names their engine codes.
TEST(HangulConv, KsRoundTripAndItsSharedCodes) {
  std::map<std::string, std::vector<unsigned>> by_engine;
  std::vector<unsigned> changed;
  for (unsigned row = 1; row <= 94; ++row) {
    for (unsigned cell = 1; cell <= 94; ++cell) {
      const unsigned ks = (0xA0 + row) << 8 | (0xA0 + cell);
      const std::string engine = conv().KsToEngine(two(ks));
      by_engine[engine].push_back(ks);
      if (conv().EngineToKs(engine) != two(ks)) changed.push_back(ks);
    }
  }
  std::set<unsigned> rows_changed;
  for (const unsigned ks : changed) {
    rows_changed.insert((ks >> 8) - 0xA0);
    if (ks >> 8 == 0xA0 + 13 || ks >> 8 == 0xA0 + 41) continue;
    const std::string engine = conv().KsToEngine(two(ks));
    const std::string back = conv().EngineToKs(engine);
    EXPECT_GE(by_engine[engine].size(), 2u) << std::hex << ks << " changes but shares its engine code with nothing";
    EXPECT_EQ(conv().KsToEngine(back), engine) << std::hex << ks;
  }
  // The empty rows among them.
  for (const unsigned ks : {0xADA1u, 0xC9A1u}) {
    EXPECT_NE(std::find(changed.begin(), changed.end(), ks), changed.end()) << std::hex << ks;
  }
  // Only the rows of the row tables and the two empty rows 13 and 41 have
  // such codes; the moved rows, Hangul and Hanja all come back.
  const std::set<unsigned> allowed = {1, 2, 3, 5, 6, 7, 8, 13, 41};
  for (const unsigned row : rows_changed) EXPECT_TRUE(allowed.count(row)) << row;
  std::string rows;
  for (const unsigned row : rows_changed) rows += std::to_string(row) + " ";
  RecordProperty("shared_codes", static_cast<int>(changed.size()));
  std::printf("%zu KS codes share their engine code, in rows %s\n", changed.size(), rows.c_str());
}

TEST(HangulConv, FullWidthForms) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case sjis_cases[] = {
      {"\xB6\xDE", "\x83\x4B"},                // ｶﾞ as one ガ
      {"\xCA\xDF\xB3\xDE", "\x83\x70\x83\x94"},  // ﾊﾟ, ｳﾞ
      {"\xB6\xB7", "\x83\x4A\x83\x4C"},
      {"\\", "\x81\x8F"},                      // the yen sign
      {"\"'`~", "\x81\x8D\x81\x8C\x81\x8C\x81\x60"},
      {"A1 ", "\x82\x60\x82\x50\x81\x40"},
      {"\xA0\xDE\xDF", "\x81\xAC\x81\x4A\x81\x4B"},
      {"\t\x7F", "\x81\x40\x81\x40"},          // control bytes: full-width blanks
      {sjis("漢a"), sjis("漢ａ")},
      {"\x88", "\x81\x40"},                    // a lead byte without its trail
  };
  for (const auto& c : sjis_cases) EXPECT_EQ(CHangulConv::ToFullWidthSjis(c.text), c.expected) << c.text;

  const Case ks_cases[] = {
      {"A", "\xA3\xC1"},
      {" ", "\xA1\xA1"},
      {"\xB0\xA1" "1", "\xB0\xA1\xA3\xB1"},
      {"\t", "\xA1\xA1"},
      {"\xB0", "\xB0"},
  };
  for (const auto& c : ks_cases) EXPECT_EQ(conv().ToFullWidthKs(c.text), c.expected) << c.text;
  // Every printable ASCII byte has a full-width KS form, none of them 〓.
  for (char b = 0x20; b < 0x7F; ++b) {
    const std::string wide = conv().ToFullWidthKs(std::string(1, b));
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_NE(wide, "\xA1\xEB") << b;
    EXPECT_GE(static_cast<unsigned char>(wide[0]), 0xA1) << b;
  }
}

TEST(HangulConv, HalfKanaToFull) {
  EXPECT_EQ(HalfKanaToFull(0xB6, 0xDE).code, 0x834B);
  EXPECT_TRUE(HalfKanaToFull(0xB6, 0xDE).merged);
  EXPECT_EQ(HalfKanaToFull(0xB1, 0xDE).code, 0x8341);  // ｱ takes no voicing
  EXPECT_FALSE(HalfKanaToFull(0xB1, 0xDE).merged);
  EXPECT_EQ(HalfKanaToFull(0xCE, 0xDF).code, 0x837C);  // ポ
  EXPECT_EQ(HalfKanaToFull(0xA0, 0).code, 0x81AC);
}

TEST(HangulConv, PartOfSpeechNames) {
  EXPECT_EQ(conv().GetHinsiName(6, 0, false), sjis("特殊"));
  EXPECT_EQ(conv().GetHinsiName(6, 0, true), sjis("動詞語尾"));
  EXPECT_EQ(conv().GetHinsiName(5, 0, false), sjis("名詞"));
  EXPECT_EQ(conv().GetHinsiName(5, 12, false), sjis("特殊"));
  EXPECT_EQ(conv().GetHinsiName(5, 12, true), sjis("名詞"));
  EXPECT_EQ(conv().GetHinsiName(4, 2, true), sjis("動詞"));
  EXPECT_EQ(conv().GetHinsiName(26, 3, true), sjis("形容詞"));
  EXPECT_EQ(conv().GetHinsiName(26, 3, false), sjis("特殊"));
  EXPECT_EQ(conv().GetHinsiName(18, 0, true), sjis("動詞語尾"));
  EXPECT_EQ(conv().GetHinsiName(22, 0, true), sjis("形容詞語尾"));
  EXPECT_EQ(conv().GetHinsiName(13, 0, false), sjis("感嘆詞"));
  EXPECT_EQ(conv().GetHinsiName(99, 0, true), sjis("特殊"));

  EXPECT_EQ(conv().GetHinsiCode(sjis("形容詞語尾")), 7);
  EXPECT_EQ(conv().GetHinsiCode(sjis("叙述助詞")), 9);
  EXPECT_EQ(conv().GetHinsiCode(sjis("名詞")), 5);
  EXPECT_EQ(conv().GetHinsiCode(sjis("特殊")), 0xFF);
  EXPECT_EQ(conv().GetHinsiCode(sjis("名詞 ")), 0xFF);
}

TEST(HangulConv, ConjugationLabels) {
  EXPECT_EQ(conv().GetConjugationLabel('0'), sjis("未然１"));
  EXPECT_EQ(conv().GetConjugationLabel('A'), sjis("可能"));
  EXPECT_EQ(conv().GetConjugationLabel(' '), "");
  EXPECT_EQ(conv().GetConjugationLabel('B'), "");
  EXPECT_EQ(conv().GetConjugationLabel2('6'), "******");
  EXPECT_EQ(conv().GetConjugationLabel2('3'), sjis("終止１"));
  EXPECT_EQ(conv().GetConjugationLabel2('A'), "-");
}

}  // namespace
}  // namespace qvt::editor
