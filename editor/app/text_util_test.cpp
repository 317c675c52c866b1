#include "editor/app/text_util.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/code_page.h"

namespace qvt::editor {
namespace {

using platform::CodePage;

std::string sjis(std::string_view utf8) { return platform::convert(utf8, CodePage::Utf8, CodePage::Cp932).bytes; }
std::string ks(std::string_view utf8) { return platform::convert(utf8, CodePage::Utf8, CodePage::EucKr).bytes; }

TEST(TextUtil, LeadBytes) {
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    EXPECT_EQ(CTextUtil::IsSjisLeadByte(c), (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) << b;
    EXPECT_EQ(CTextUtil::IsKsLeadByte(c), b >= 0x80 && b <= 0xFE) << b;
  }
}

TEST(TextUtil, TrimRightPos) {
  struct Case {
    std::string_view text;
    std::size_t pos;
    std::size_t expected;
  };
  const Case cases[] = {
      {"ab  ", 3, 2},
      {"ab  ", 100, 2},          // beyond the text: from its last byte
      {"ab", 0, 1},
      {"   ", 2, 0},
      {"", 5, 0},
      {std::string_view("a\0 ", 3), 2, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(CTextUtil::TrimRightPos(c.text, c.pos), c.expected) << c.text;
}

TEST(TextUtil, SentenceEndCodeFollowsTheOptions) {
  SentenceEndOptions plain;  // the defaults: "?" and "!" end, "." does not
  SentenceEndOptions period = plain;
  period.period_only = 2;
  SentenceEndOptions semicolon = plain;
  semicolon.semicolon_mark = 1;
  SentenceEndOptions none = plain;
  none.question_mark = 0;
  none.exclamation_mark = 0;
  struct Case {
    std::string ch;
    int code_set;
    const SentenceEndOptions* options;
    int expected;
  };
  const Case cases[] = {
      {".", kCodeSetSjis, &plain, 0},         {".", kCodeSetSjis, &period, 2},
      {sjis("．"), kCodeSetSjis, &plain, 0},  {sjis("．"), kCodeSetSjis, &period, 8},
      {sjis("。"), kCodeSetSjis, &plain, 1},  {sjis("。"), kCodeSetSjis, &none, 1},
      {"\xA1", kCodeSetSjis, &none, 1},       // "｡"
      {"?", kCodeSetSjis, &plain, 3},         {"?", kCodeSetSjis, &none, 0},
      {"!", kCodeSetSjis, &plain, 4},         {"!", kCodeSetSjis, &none, 0},
      {sjis("？"), kCodeSetSjis, &plain, 9},  {sjis("！"), kCodeSetSjis, &plain, 10},
      {sjis("？"), kCodeSetSjis, &none, 0},
      {";", kCodeSetSjis, &plain, 0},         {";", kCodeSetSjis, &semicolon, 1},
      {sjis("；"), kCodeSetSjis, &plain, 0},  {sjis("；"), kCodeSetSjis, &semicolon, 1},
      {":", kCodeSetSjis, &semicolon, 0},     {sjis("："), kCodeSetSjis, &semicolon, 0},
      {",", kCodeSetSjis, &semicolon, 0},     {sjis("，"), kCodeSetSjis, &semicolon, 0},
      {sjis("…"), kCodeSetSjis, &semicolon, 0},
      // KS marks by the KS row; a code set outside 0-2 counts as Shift-JIS.
      {ks("。"), kCodeSetKs, &plain, 1},      {ks("？"), kCodeSetKs, &plain, 9},
      {ks("．"), kCodeSetKs, &period, 8},     {sjis("。"), kCodeSetKs, &plain, 0},
      {"\xA1\x43", kCodeSetBig5, &plain, 1},  {sjis("。"), 7, &plain, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CTextUtil::GetSentenceEndCode(c.ch, c.code_set, *c.options), c.expected)
        << "code set " << c.code_set << " bytes " << std::hex << int(static_cast<unsigned char>(c.ch[0]));
  }
}

TEST(TextUtil, NormalizeSjisBlanks) {
  struct Case {
    const char* source;
    const char* expected;
  };
  const Case cases[] = {
      {"漢字 漢字", "漢字漢字"},          // between two words of no class
      {"漢字 abc", "漢字 abc"},           // next to letters it stays
      {"abc  def", "abc def"},            // a run folds to one
      {"漢字 123", "漢字123"},            // digits have no word class
      {" 漢字 ", "漢字"},                 // both ends
      {"漢字　かな", "漢字　かな"},       // a full-width blank next to kana
      {"かな 　 漢字", "かな 漢字"},      // a mixed run keeps its first blank
      {"漢字 ｶﾅ", "漢字 ｶﾅ"},            // half-width kana are word characters
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CTextUtil::NormalizeSjisBlanks(sjis(c.source)), sjis(c.expected)) << c.source;
  }
}

TEST(TextUtil, SjisLinearCode) {
  struct Case {
    std::string ch;
    int expected;
  };
  const Case cases[] = {
      {"\x81\x40", 256}, {"\x9F\xFC", 6083}, {"\xE0\x40", 6084}, {"\x81\x80", 256 + 63},
      {"A", 'A'},        {"\xA1", 0xA1},     {"\x80", 0x80},     {"\xFD", 0xFD},
      {"\x81\x7F", -1},  {"\x81\x3F", -1},   {"\x81\xFD", -1},   {"\x81", -1},  // bad or missing trail
  };
  for (const auto& c : cases) EXPECT_EQ(GetSjisLinearCode(c.ch), c.expected) << std::hex << c.expected;
}

TEST(TextUtil, CharClass) {
  struct Case {
    const char* ch;
    int expected;
  };
  const Case cases[] = {
      {"ぁ", 1}, {"ん", 1}, {"ァ", 2}, {"ヶ", 2}, {"―", 2}, {"ー", 0},
      {"々", 3}, {"亜", 3}, {"漢", 3}, {"Ａ", 0}, {"a", 0},  {"ｶ", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(GetCharClass(sjis(c.ch)), c.expected) << c.ch;
  EXPECT_EQ(GetCharClass("\x88\x7F"), 0);  // a bad trail has no class
}

TEST(TextUtil, StringCharClass) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"カタカナー", -1},  // the prolonged sound mark has no class
      {"カタカナ", 2},      {"ひらがな", 1}, {"人々", 3}, {"漢字かな", -1},
      {"abc", 0},           {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CTextUtil::GetStringCharClass(sjis(c.text)), c.expected) << c.text;
  // The text ends at its zero byte.
  EXPECT_EQ(CTextUtil::GetStringCharClass(sjis("かな") + std::string(1, '\0') + sjis("漢")), 1);
}

// The class of a one-character text is the class of that character, for
// every byte pair: the string walk and GetCharClass agree.
TEST(TextUtil, StringCharClassAgreesWithCharClass) {
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!CTextUtil::IsSjisLeadByte(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0; trail < 256; ++trail) {
      const std::string ch{static_cast<char>(lead), static_cast<char>(trail)};
      if (trail == 0) continue;
      ASSERT_EQ(CTextUtil::GetStringCharClass(ch), GetCharClass(ch)) << std::hex << lead << " " << trail;
    }
  }
}

TEST(TextUtil, StringCharClassStopsAtALoneLeadByteAtTheEnd) {
  // Exactly the bytes of the text, so reading past the lead byte is caught
  // by the address checker.
  const std::string text = sjis("カナ") + "\x83";
  auto bytes = std::make_unique<char[]>(text.size());
  std::copy(text.begin(), text.end(), bytes.get());
  EXPECT_EQ(CTextUtil::GetStringCharClass(std::string_view(bytes.get(), text.size())), -1);
}

TEST(TextUtil, HasPendingMessageLooksWithoutTaking) {
  platform::FakeEventLoop loop;
  int handled = 0;
  const auto target = loop.add_target([&](const platform::Message&) {
    ++handled;
    return std::int64_t{0};
  });
  EXPECT_FALSE(CTextUtil::HasPendingMessage(loop));
  loop.post(target, platform::kUserMessage);
  EXPECT_TRUE(CTextUtil::HasPendingMessage(loop));
  EXPECT_TRUE(CTextUtil::HasPendingMessage(loop));  // still there
  EXPECT_TRUE(loop.pump_one());
  EXPECT_EQ(handled, 1);
  EXPECT_FALSE(CTextUtil::HasPendingMessage(loop));
  loop.set_outside_input(true);  // a key press waits
  EXPECT_TRUE(CTextUtil::HasPendingMessage(loop));
}

}  // namespace
}  // namespace qvt::editor
