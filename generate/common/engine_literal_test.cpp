/*
 * Checks the compile-time _ec literals against run-time conversion through platform::convert, with
 * the row and cell arithmetic repeated here for Korean. A few fixed byte values pin the result
 * independently of both routes.
 */
#include "generate/common/engine_literal.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"

namespace qvt::gen {
namespace {

using platform::CodePage;

// Engine code of Korean text the slow way: KS X 1001 through iconv, then the
// row and cell into the Shift-JIS arithmetic (Hangul rows keep their number,
// the letters of row 4 move to row 41).
std::string EngineCodeByIconv(std::string_view utf8) {
  std::string ks = platform::convert(utf8, CodePage::Utf8, CodePage::EucKr).bytes;
  std::string out;
  // Reads two bytes per character, so the text must be all double-byte; one ASCII byte would
  // misalign the pairs after it.
  for (std::size_t i = 0; i + 1 < ks.size(); i += 2) {
    int row = static_cast<unsigned char>(ks[i]) - 0xA0;
    int cell = static_cast<unsigned char>(ks[i + 1]) - 0xA1;
    if (row == 4) row = 41;
    int lead = (row - 1) / 2 + 0x81;
    // Odd rows skip trail 0x7F: cell 62 gives 0x7E, cell 63 gives 0x80.
    int trail = row % 2 == 0 ? cell + 0x9F : cell + 0x40 + (cell + 0x40 >= 0x7F ? 1 : 0);
    out += static_cast<char>(lead);
    out += static_cast<char>(trail);
  }
  return out;
}

TEST(EngineLiteral, KoreanLiteralsMatchTheKsArithmetic) {
  EXPECT_EQ("가"_ec, EngineCodeByIconv("가"));
  EXPECT_EQ("힝"_ec, EngineCodeByIconv("힝"));
  EXPECT_EQ("먹었습니다"_ec, EngineCodeByIconv("먹었습니다"));
  EXPECT_EQ("ㄱㅎㅏㅣ"_ec, EngineCodeByIconv("ㄱㅎㅏㅣ"));
  // Row 16, cell 0: lead 7 + 0x81, trail 0x9F.
  EXPECT_EQ("가"_ec, "\x88\x9F");
  EXPECT_EQ("ㄱ"_ec, "\x95\x40");
}

TEST(EngineLiteral, JapaneseLiteralsAreCodePage932) {
  for (std::string_view s : {"本を読む。", "<ID:（動詞連体）>", "ございます", "ｶﾞ", "「」『』、"}) {
    SCOPED_TRACE(s);
    auto expected = platform::convert(s, CodePage::Utf8, CodePage::Cp932);
    ASSERT_EQ(expected.substitutions, 0u);
    std::string_view got;
    // The suffix needs a literal, so each listed string is repeated; without its line, got stays
    // empty and the comparison fails.
    if (s == "本を読む。") got = "本を読む。"_ec;
    if (s == "<ID:（動詞連体）>") got = "<ID:（動詞連体）>"_ec;
    if (s == "ございます") got = "ございます"_ec;
    if (s == "ｶﾞ") got = "ｶﾞ"_ec;
    if (s == "「」『』、") got = "「」『』、"_ec;
    EXPECT_EQ(got, expected.bytes);
  }
  EXPECT_EQ("～"_ec, "\x81\x60");
}

TEST(EngineLiteral, MixedTextKeepsAsciiAndIsTerminated) {
  constexpr std::string_view s = "|1이|0가"_ec;
  // Four ASCII bytes plus two syllables of two bytes each.
  EXPECT_EQ(s.size(), 8u);
  EXPECT_EQ(s.substr(0, 2), "|1");
  EXPECT_EQ(s.data()[s.size()], '\0');
}

}  // namespace
}  // namespace qvt::gen
