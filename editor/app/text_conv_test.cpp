#include "editor/app/text_conv.h"

#include <gtest/gtest.h>

#include <memory>

#include "editor/app/sentence_end_options.h"
#include "editor/app/text_util.h"
#include "platform/code_page.h"

namespace qvt::editor {
namespace {

using platform::CodePage;

std::string sjis(std::string_view utf8) { return platform::convert(utf8, CodePage::Utf8, CodePage::Cp932).bytes; }
std::string ks(std::string_view utf8) { return platform::convert(utf8, CodePage::Utf8, CodePage::EucKr).bytes; }

TEST(TextConv, LeadBytesAreTheTextUtilOnes) {
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    EXPECT_EQ(CTextConv::IsSjisLeadByte(c), CTextUtil::IsSjisLeadByte(c));
    EXPECT_EQ(CTextConv::IsKsLeadByte(c), CTextUtil::IsKsLeadByte(c));
  }
}

TEST(TextConv, NormalizeDbcsBlanks) {
  struct Case {
    std::string source;
    int code_set;
    std::string expected;
  };
  const Case cases[] = {
      {sjis("漢字 漢字"), kCodeSetSjis, sjis("漢字漢字")},
      {sjis("漢字 ０１"), kCodeSetSjis, sjis("漢字 ０１")},  // full-width digits are word characters
      {sjis("漢字 12"), kCodeSetSjis, sjis("漢字 12")},      // and so are ASCII digits here
      {sjis("（注） a"), kCodeSetSjis, sjis("（注）a")},     // no blank kept right after a bracket
      {sjis("（ a"), kCodeSetSjis, sjis("（a")},
      {sjis("( abc"), kCodeSetSjis, sjis("(abc")},
      {sjis("a (b"), kCodeSetSjis, sjis("a (b")},            // before a bracket it may stay
      {sjis("ab 　 cd "), kCodeSetSjis, sjis("ab cd")},
      {sjis("かな　漢字"), kCodeSetSjis, sjis("かな　漢字")},
      {ks("가 나"), kCodeSetKs, ks("가나")},
      {ks("가 ＡＢ"), kCodeSetKs, ks("가 ＡＢ")},
      {ks("가　　나"), kCodeSetKs, ks("가나")},
      {ks("가 ") + "\xA1\xF0", kCodeSetKs, ks("가 ") + "\xA1\xF0"},  // the one symbol KS counts as a word
      {"\xA4\x40 \xA2\xCF", kCodeSetBig5, "\xA4\x40 \xA2\xCF"},
      {"\xA4\x40\xA1\x40\xA4\x41", kCodeSetBig5, "\xA4\x40\xA4\x41"},
      {sjis(" 漢字  漢字 "), kCodeSetPlainCopy, sjis(" 漢字  漢字 ")},  // byte for byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CTextConv::NormalizeDbcsBlanks(c.source, c.code_set), c.expected) << c.code_set << " " << c.source;
  }
}

TEST(TextConv, Utf8CharCount) {
  struct Case {
    std::string_view bytes;
    int length;
    int expected;
  };
  const Case cases[] = {
      {"abc", -1, 4},                                  // the terminating zero counts
      {"abc", 3, 3},
      {"abc", 2, 2},
      {std::string_view("ab\0cd", 5), 5, 3},           // the zero ends the text
      {"\xE3\x81\x82", -1, 2},                         // あ
      {"\xC3\xA9x", 3, 2},
      {"\xF0\x9F\x98\x80", -1, 2},                     // four bytes: one unit
      {"\xF8\x88\x80\x80\x80", -1, 2},                 // five bytes: one unit
      {"\xC3\n", -1, -1},                              // the line feed is no continuation byte
      {"\xC3" "5", -1, -1},
      {std::string_view("\xC3\0", 2), 2, -1},          // cut by the zero
      {"\xE3\x81\x82", 2, -1},                         // cut by the length
      {"\xFC\x80\x80\x80\x80\x80", -1, -1},            // six bytes are not taken
  };
  for (const auto& c : cases) EXPECT_EQ(CTextConv::Utf8CharCount(c.bytes, c.length), c.expected) << c.bytes;
}

TEST(TextConv, Utf8CharCountReadsNothingBeyondTheText) {
  // Exactly the bytes of the text: a read past them is caught by the
  // address checker.
  const std::string_view text = "ab\xE3\x81";
  auto bytes = std::make_unique<char[]>(text.size());
  std::copy(text.begin(), text.end(), bytes.get());
  EXPECT_EQ(CTextConv::Utf8CharCount(std::string_view(bytes.get(), text.size()), static_cast<int>(text.size())), -1);
  EXPECT_EQ(CTextConv::Utf8CharCount(std::string_view(bytes.get(), text.size()), -1), -1);
}

TEST(TextConv, Utf8ToUnicode) {
  struct Case {
    std::string_view bytes;
    int length;
    std::u16string expected;
  };
  const Case cases[] = {
      {"abc", -1, u"abc"},
      {"abc", 2, u"ab"},
      {"\xE3\x81\x82\xC3\xA9", -1, u"あé"},
      {"\xF0\x9F\x98\x80z", -1, u"\u3013z"},
      {"\xF8\x88\x80\x80\x80", -1, u"\u3013"},
      {std::string_view("a\0b", 3), 3, u"a"},
  };
  for (const auto& c : cases) EXPECT_EQ(CTextConv::Utf8ToUnicode(c.bytes, c.length), c.expected) << c.bytes;
}

TEST(TextConv, UnicodeToUtf8) {
  EXPECT_EQ(CTextConv::UnicodeToUtf8Length(u"\u3042", -1), 4);
  EXPECT_EQ(CTextConv::UnicodeToUtf8Length(u"\u3042", 1), 3);
  EXPECT_EQ(CTextConv::UnicodeToUtf8Length(u"a\u00E9\u3042", -1), 7);
  EXPECT_EQ(CTextConv::UnicodeToUtf8Length(std::u16string_view(u"a\0b", 3), 3), 2);
  EXPECT_EQ(CTextConv::UnicodeToUtf8(u"a\u00E9\u3042", -1), "a\xC3\xA9\xE3\x81\x82");
  EXPECT_EQ(CTextConv::UnicodeToUtf8(u"a\u00E9\u3042", 2), "a\xC3\xA9");
  // Each half of a surrogate pair becomes three bytes of its own.
  EXPECT_EQ(CTextConv::UnicodeToUtf8(u"\U0001F600", -1), "\xED\xA0\xBD\xED\xB8\x80");
  EXPECT_EQ(CTextConv::UnicodeToUtf8Length(u"\U0001F600", -1), 7);
}

TEST(TextConv, Utf8RoundTripOfTheBasicPlane) {
  std::u16string all;
  for (char32_t u = 1; u < 0x10000; ++u) {
    if (u < 0xD800 || u > 0xDFFF) all.push_back(static_cast<char16_t>(u));
  }
  const std::string utf8 = CTextConv::UnicodeToUtf8(all);
  EXPECT_EQ(static_cast<int>(utf8.size()) + 1, CTextConv::UnicodeToUtf8Length(all));
  EXPECT_EQ(CTextConv::Utf8CharCount(utf8), static_cast<int>(all.size()) + 1);
  EXPECT_EQ(CTextConv::Utf8ToUnicode(utf8), all);
}

}  // namespace
}  // namespace qvt::editor
