/*
 * Compares whole export files byte for byte with expected strings, for one-language and bilingual
 * output. Most cases share a two-sentence document whose second sentence has no Korean text, which
 * shows what an empty translation leaves in the file. Expected UTF-16 is built from literals
 * through the platform helper, and the Hanquill case takes its expectation from the same tables
 * the export uses.
 */
#include "editor/app/text_export.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"

namespace qvt::editor {
namespace {

const std::string kKoreanRain = "\xBA\xF1\xC0\xD4\xB4\xCF\xB4\xD9.";  // 비입니다. in KS
const std::string kJapaneseRain = "\x89\x4A\x82\xC5\x82\xB7\x81\x42";  // 雨です。 in Shift-JIS

// The first sentence has an empty separator, so the one passed in lands between the two texts; a
// test can put a full-width blank there to watch its conversion.
std::vector<Sentence> TwoSentences(std::string second_separator = "\r\n") {
  std::vector<Sentence> s(2);
  s[0].text(kJapaneseText) = kJapaneseRain;
  s[0].text(kKoreanText) = kKoreanRain;
  s[1].text(kSeparatorText) = std::move(second_separator);
  s[1].text(kJapaneseText) = "abc";
  s[1].text(kKoreanText) = "";
  return s;
}

const CHangulConv& Hangul() {
  const CHangulConv* hangul = CHangulConv::LoadTables();
  EXPECT_NE(hangul, nullptr);
  return *hangul;
}

std::string Utf16(std::u16string_view text) { return platform::utf16_to_le_bytes(text); }

TEST(ExportLanguageText, MultibyteForms) {
  const std::vector<Sentence> two = TwoSentences();
  EXPECT_EQ(ExportLanguageText(two, kJapaneseText, {}, Hangul()), kJapaneseRain + "\r\nabc");
  // A Shift-JIS full-width blank in a separator reaches the KS file as A1 A1.
  const std::vector<Sentence> blank = TwoSentences("\r\n\x81\x40");
  EXPECT_EQ(ExportLanguageText(blank, kKoreanText, {0, kKoreanOutputKs}, Hangul()), kKoreanRain + "\r\n\xA1\xA1");
  const std::string hanquill = ExportLanguageText(two, kKoreanText, {0, kKoreanOutputHanquill}, Hangul());
  EXPECT_EQ(hanquill, Hangul().KsToEngine(kKoreanRain) + "\r\n");
  // The expectation above uses the same conversion as the export, so it would also hold if that
  // conversion changed nothing. This line proves that the bytes really differ from KS.
  EXPECT_NE(hanquill.substr(0, kKoreanRain.size()), kKoreanRain);
}

TEST(ExportLanguageText, UnicodeFormsStartWithTheirMarks) {
  const std::vector<Sentence> two = TwoSentences();
  EXPECT_EQ(ExportLanguageText(two, kKoreanText, {kUtf8Form, 0}, Hangul()),
            "\xEF\xBB\xBF" "비입니다.\r\n");
  EXPECT_EQ(ExportLanguageText(two, kJapaneseText, {kUtf16Form, 0}, Hangul()),
            "\xFF\xFE" + Utf16(u"雨です。\r\nabc"));
}

TEST(ExportBilingualText, Utf16KoreanToJapaneseWithPaneHidden) {
  const std::vector<Sentence> two = TwoSentences();
  // The bare line end after 雨です。 is the second sentence's empty Korean source line, followed by
  // its target abc. The sentence's own separator adds nothing.
  EXPECT_EQ(ExportBilingualText(two, 1, ThirdPaneKind::None, kUtf16Form),
            "\xFF\xFE" + Utf16(u"原文:韓国語  訳文:日本語\r\n(Translation by 翻訳t･Mirel V7)\r\n"
                               u"비입니다.\r\n雨です。\r\n\r\nabc\r\n"));
  // Unicode choice 0 has no multibyte form for two languages: UTF-16LE.
  EXPECT_EQ(ExportBilingualText(two, 1, ThirdPaneKind::None, kMultibyteForm),
            ExportBilingualText(two, 1, ThirdPaneKind::None, kUtf16Form));
}

TEST(ExportBilingualText, Utf8AddsAnEmptyLineAfterTheProductLine) {
  std::vector<Sentence> one(1);
  one[0].text(kJapaneseText) = kJapaneseRain;
  one[0].text(kThirdPaneText) = "\x83\x41";  // ア
  // The Korean text is unset, so an empty line stands between the Japanese source and the
  // third-pane line. Bytes 83 41 come out as ア because Katakana from direction 0 is decoded as
  // code page 932.
  EXPECT_EQ(ExportBilingualText(one, 0, ThirdPaneKind::Katakana, kUtf8Form),
            "\xEF\xBB\xBF原文:日本語  訳文:韓国語 第三面文：日本語\r\n(Translation by 翻訳t･Mirel V7)\r\n\r\n"
            "雨です。\r\n\r\nア\r\n");
}

TEST(ExportBilingualText, HeaderOfEachDirectionAndPane) {
  struct Case {
    int direction;
    ThirdPaneKind pane;
    const char* header;
  };
  const Case cases[] = {
      {0, ThirdPaneKind::None, "原文:日本語  訳文:韓国語\r\n"},
      {0, ThirdPaneKind::Memory, "原文:日本語  訳文:韓国語 第三面文：韓国語\r\n"},
      {0, ThirdPaneKind::Confirmation, "原文:日本語  訳文:韓国語 第三面文：日本語\r\n"},
      {1, ThirdPaneKind::None, "原文:韓国語  訳文:日本語\r\n"},
      {1, ThirdPaneKind::Katakana, "原文:韓国語  訳文:日本語 第三面文：日本語\r\n"},
      {1, ThirdPaneKind::Confirmation, "原文:韓国語  訳文:日本語 第三面文：韓国語\r\n"},
  };
  for (const Case& c : cases) {
    // Without sentences the file is only its mark, header and product line; position 3 skips the
    // three bytes of the UTF-8 mark. Each expected header includes its line end, so a longer
    // header with a third-pane part cannot pass for the short one.
    const std::string file = ExportBilingualText({}, c.direction, c.pane, kUtf8Form);
    EXPECT_EQ(file.substr(3, std::string_view(c.header).size()), c.header);
  }
}

}  // namespace
}  // namespace qvt::editor
