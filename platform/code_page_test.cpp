#include "platform/code_page.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <thread>
#include <vector>

namespace qvt::platform {
namespace {

TEST(CodePage, Cp932WaveDashIsFullWidthTilde) {
  auto wide = to_utf16("\x81\x60", CodePage::Cp932);
  ASSERT_EQ(wide.text.size(), 1u);
  EXPECT_EQ(wide.text[0], u'\uFF5E');
  EXPECT_EQ(from_utf16(u"\uFF5E", CodePage::Cp932).bytes, "\x81\x60");
}

TEST(CodePage, RoundTripsBetweenPages) {
  struct Case { CodePage cp; const char* bytes; const char16_t* text; };
  const Case cases[] = {
      {CodePage::Cp932, "\x93\xfa\x96\x7b", u"日本"},
      {CodePage::Cp949, "\xb0\xa1\xc6\x52", u"가힣"},  // 힣 is only in the extension
      {CodePage::EucKr, "\xb0\xa1", u"가"},
      {CodePage::Utf8, "\xea\xb0\x80", u"가"},
  };
  for (const Case& c : cases) {
    auto wide = to_utf16(c.bytes, c.cp);
    EXPECT_EQ(wide.text, c.text);
    EXPECT_EQ(wide.substitutions, 0u);
    EXPECT_EQ(from_utf16(wide.text, c.cp).bytes, c.bytes);
  }
}

TEST(CodePage, UnmappedCharactersTakeTheDefaultAndTheRestSurvives) {
  auto out = from_utf16(u"A가B", CodePage::Cp932, "\x81\x45");
  EXPECT_EQ(out.bytes, "A\x81\x45" "B");
  EXPECT_EQ(out.substitutions, 1u);
  auto lone = from_utf16(std::u16string(u"x") + char16_t(0xD800) + u"y", CodePage::Utf8);
  EXPECT_EQ(lone.bytes, "x?y");
}

// UTF-8 is written without iconv; it must write what iconv writes for every
// unit, and put the default in place of each surrogate without its partner.
TEST(CodePage, Utf8IsWrittenAsIconvWritesIt) {
  iconv_t cd = iconv_open("UTF-8", "UTF-16LE");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
    char in[2] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    char out[8];
    char* src = in;
    char* dst = out;
    std::size_t src_left = 2, dst_left = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const bool converted = iconv(cd, &src, &src_left, &dst, &dst_left) != static_cast<std::size_t>(-1);
    const Encoded ours = from_utf16(std::u16string(1, static_cast<char16_t>(unit)), CodePage::Utf8, "#");
    ASSERT_EQ(ours.bytes, converted ? std::string(out, dst) : "#") << std::hex << static_cast<unsigned>(unit);
    ASSERT_EQ(ours.substitutions, converted ? 0u : 1u) << std::hex << static_cast<unsigned>(unit);
  }
  iconv_close(cd);

  struct Case {
    std::u16string text;
    std::string bytes;
    std::size_t substitutions;
  };
  const Case cases[] = {
      {{0xD83D, 0xDE00}, "\xF0\x9F\x98\x80", 0},         // a pair
      {{0xD800, 0xDC00}, "\xF0\x90\x80\x80", 0},         // the first pair
      {{0xDBFF, 0xDFFF}, "\xF4\x8F\xBF\xBF", 0},         // the last pair
      {{0xD83D, u'A'}, "?A", 1},                           // high unit before a letter
      {{0xD83D, 0xD83D, 0xDE00}, "?\xF0\x9F\x98\x80", 1},  // two highs, then a low
      {{0xDE00, 0xD83D}, "??", 2},                         // low before high
      {{u'a', 0xD83D}, "a?", 1},                           // high at the end
  };
  for (const Case& c : cases) {
    const Encoded ours = from_utf16(c.text, CodePage::Utf8);
    EXPECT_EQ(ours.bytes, c.bytes);
    EXPECT_EQ(ours.substitutions, c.substitutions);
  }
}

TEST(CodePage, InvalidInputIsReplacedNotTruncated) {
  auto wide = to_utf16("a\xff" "b", CodePage::Utf8);
  EXPECT_EQ(wide.text, u"a\uFFFDb");
  EXPECT_EQ(wide.substitutions, 1u);
  auto cut = to_utf16("a\x82", CodePage::Cp932);  // lead byte at the end
  EXPECT_EQ(cut.text, u"a\uFFFD");
}

// ISO-2022-JP carries shift state from one call to the next inside a
// descriptor: threads converting at once must never share one.
TEST(CodePage, ThreadsConvertingAtOnceGetWhatOneThreadGets) {
  const std::u16string text = u"abc日本語def한글ghi";
  const std::string shifted = from_utf16(text, CodePage::Iso2022Jp).bytes;
  const std::u16string back = to_utf16(shifted, CodePage::Iso2022Jp).text;
  std::vector<std::string> failures(4);
  std::vector<std::thread> threads;
  for (std::string& failure : failures) {
    threads.emplace_back([&] {
      for (int i = 0; i < 300 && failure.empty(); ++i) {
        const std::string bytes = from_utf16(text, CodePage::Iso2022Jp).bytes;
        if (bytes != shifted) failure = "encoded differently: " + bytes;
        if (to_utf16(shifted, CodePage::Iso2022Jp).text != back) failure = "decoded differently";
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& failure : failures) EXPECT_EQ(failure, "");
}

TEST(CodePage, NumbersMapToPages) {
  EXPECT_EQ(code_page_from_number(932), CodePage::Cp932);
  EXPECT_EQ(code_page_from_number(949), CodePage::Cp949);
  EXPECT_EQ(code_page_from_number(65001), CodePage::Utf8);
  EXPECT_FALSE(code_page_from_number(1200));
}

TEST(Utf8Check, AcceptsOnlyWellFormedText) {
  struct Case { std::string_view bytes; bool valid; };
  const Case cases[] = {
      {"plain", true},
      {"\xea\xb0\x80", true},
      {std::string_view("ok\0\xff", 4), true},  // the check stops at NUL
      {"\xea\x30\x80", false},                  // continuation byte not 10xxxxxx
      {"\xc0\xaf", false},                      // overlong
      {"\xed\xa0\x80", false},                  // surrogate
      {"\xea\xb0", false},                      // cut short
      {"\xf8\x88\x80\x80\x80", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.bytes;
}

}  // namespace
}  // namespace qvt::platform
