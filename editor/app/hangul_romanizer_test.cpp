#include <gtest/gtest.h>

#include "editor/app/hangul_conv.h"
#include "platform/code_page.h"

namespace qvt::editor {
namespace {

using engine::Code;
using platform::CodePage;

const CHangulConv& conv() { return *CHangulConv::LoadTables(); }

std::string two(unsigned code) { return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)}; }
// Korean as EngineCode, by way of EUC-KR.
std::string engine_text(std::string_view utf8) {
  return conv().KsToEngine(platform::convert(utf8, CodePage::Utf8, CodePage::EucKr).bytes);
}
// Letters in the two-byte letter form.
std::string letters(std::string_view ascii) { return CHangulConv::WidenSingleBytes(ascii); }

TEST(HangulRomanizer, SpellingOfOneCharacter) {
  struct Case {
    Code code;
    std::string_view spelling;
  };
  constexpr Case cases[] = {
      {0x9573, "     "},  // an empty cell of the jamo row
      {0x8840, "K    "},  // the cells KS leaves empty share the jamo records
      {0x9540, "K    "},  // ㄱ
      {0x9640, "     "},  // beyond the jamo row
      {0x889F, "Ka   "},  // 가
      {0x8140, "     "},
      {0x887F, "     "},  // no trail byte
  };
  for (const auto& c : cases) EXPECT_EQ(conv().RomanizeHangulChar(c.code), c.spelling) << std::hex << c.code;
}

TEST(HangulRomanizer, FindRomanizedHangul) {
  const std::string roeng = engine_text("뢨");
  ASSERT_EQ(roeng.size(), 2u);
  EXPECT_EQ(conv().FindRomanizedHangul("Loaq "), engine::code_at(roeng, 0));
  EXPECT_EQ(conv().FindRomanizedHangul("Loaiq"), std::nullopt);
  EXPECT_EQ(conv().FindRomanizedHangul("Ka   "), Code{0x889F});
  EXPECT_EQ(conv().FindRomanizedHangul("K    "), Code{0x9540});  // the jamo, not the empty cell
  EXPECT_EQ(conv().FindRomanizedHangul("Ka"), std::nullopt);     // not padded
}

TEST(HangulRomanizer, RomanizeKoreanWord) {
  struct Case {
    std::string word;
    int kind;
    std::string expected;
  };
  const Case cases[] = {
      {engine_text("가나"), 0, letters("KaNa")},
      {engine_text("ㄴ다"), 6, letters("nDa")},
      {engine_text("ㄴ다"), 0, letters("NDa")},
      {engine_text("ㄴㄹ다"), 17, letters("nlDa")},   // the small start covers every leading jamo
      {engine_text("다ㄴ"), 6, letters("DaN")},       // and ends at the first syllable
      {engine_text("각"), 0, letters("Kak")},
      {"\"", 0, "\x81\x8D"},
      {"\\", 0, "\xF5\xED"},
      {"a\xB6\xDE", 0, "\x82\x81\x83\x4B"},
      {engine_text("가") + "\x82\xA0", 0, letters("Ka") + "\x82\xA0"},  // not Hangul: copied
      {std::string("\x88\x9F\0\x88\x9F", 5), 0, letters("Ka")},        // a zero byte ends the word
  };
  for (const auto& c : cases) EXPECT_EQ(conv().RomanizeKoreanWord(c.word, c.kind), c.expected) << c.kind;
}

TEST(HangulRomanizer, NarrowAndWiden) {
  EXPECT_EQ(CHangulConv::WidenSingleBytes("Ka"), "\x88\x4A\x88\x60");
  EXPECT_EQ(CHangulConv::WidenSingleBytes("\x88\x9F" "a"), "\x88\x9F\x88\x60");
  EXPECT_EQ(CHangulConv::NarrowRomanLetters("\x88\x4A\x88\x60\x88\x9F\x88\x5A"), "Ka\x88\x9F\x88\x5A");
}

TEST(HangulRomanizer, ConvertRomanRun) {
  struct Case {
    std::string_view run;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"KaNa", engine_text("가나")},
      {"nDa", engine_text("ㄴ다")},
      {"KaZzz", two(0x889F)},          // the unknown group is left out
      {"Ka1", std::nullopt},           // a digit
      {"Ka Na", std::nullopt},
      {"Kaaaaa", std::nullopt},        // a capital group of six letters
      {"kak", engine_text("각")},      // small letters: the longest group that spells
      {"kaka", engine_text("각ㅏ")},   // "kak", then "a" as the jamo ㅏ
      {"yyy", std::nullopt},           // small letters that spell nothing
      {"", std::string()},
  };
  for (const auto& c : cases) EXPECT_EQ(conv().ConvertRomanRun(c.run), c.expected) << c.run;
}

TEST(HangulRomanizer, RomanToHangul) {
  // Both directions: the word's key form comes back as the word.
  for (const char* word : {"가나", "한국어", "읽다", "뢨"}) {
    const std::string text = engine_text(word);
    EXPECT_EQ(conv().RomanToHangul(conv().RomanizeKoreanWord(text, 0)), text) << word;
  }
  EXPECT_EQ(conv().RomanToHangul(letters("nDa")), engine_text("ㄴ다"));
  // A run that does not convert stays as it was, the text around it too.
  EXPECT_EQ(conv().RomanToHangul("\x82\xA0" "Kaaaaaa1Ka"), "\x82\xA0" "Kaaaaaa1" + two(0x889F));
}

}  // namespace
}  // namespace qvt::editor
