/*
 * Feeds Detect short texts in each encoding and compares the code it names. The samples are
 * written in UTF-8 and converted by the platform helpers, or spelled out as bytes where the exact
 * pairs matter; Pick then hands them over with their length.
 */
#include "outside/charsetpick/charsetpick.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/code_page.h"

namespace qvt::charsetpick {
namespace {

// The sum of all seven codes: 1 + 4 + 8 + 32 + 64 + 128 + 256.
constexpr int kAll = 493;

// The length comes from size(), so the zero bytes inside UTF-16 text do not end it.
int Pick(const std::string& bytes, int mask = kAll) {
  return Detect(reinterpret_cast<const unsigned char*>(bytes.data()), mask, static_cast<int>(bytes.size()));
}

std::string Utf16(const std::string& utf8) {
  return platform::utf16_to_le_bytes(platform::to_utf16(utf8, platform::CodePage::Utf8).text);
}

std::string In(const std::string& utf8, platform::CodePage to) {
  return platform::convert(utf8, platform::CodePage::Utf8, to).bytes;
}

TEST(Charsetpick, NamesEachCode) {
  const std::string ja = "今日は雨です。\r\nカタカナも少し。\r\n";
  const std::string ko = "오늘은 비가 옵니다.\r\n한국어 문장입니다.\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    int code;
  };
  const Case cases[] = {
      {"Shift-JIS", In(ja, platform::CodePage::Cp932), kSjis},
      {"KS", In(ko, platform::CodePage::Cp949), kKs},
      {"UTF-8 Japanese", ja, kUtf8Japanese},
      {"UTF-8 Korean", ko, kUtf8Korean},
      {"UTF-8 Japanese with mark", "\xEF\xBB\xBF" + ja, kUtf8Japanese},
      {"UTF-16 Japanese", Utf16(ja), kUtf16Japanese},
      {"UTF-16 Korean", Utf16(ko), kUtf16Korean},
      {"UTF-16 Korean with mark", "\xFF\xFE" + Utf16(ko), kUtf16Korean},
      {"Hanquill rows", "\x88\xA2\x8C\xB1 \x90\x61\r\n", kHanquill},
      {"ASCII only", "plain text\r\n", 0},
      {"noise", "\x80\xFF\x80\xFF", 0},
      {"UTF-8 cut by the sniff", ja + "\xE3\x81", kUtf8Japanese},
  };
  for (const Case& c : cases) EXPECT_EQ(Pick(c.bytes), c.code) << c.what;
}

TEST(Charsetpick, AnswersOnlyCodesInTheMask) {
  const std::string ko = In("비가 옵니다.", platform::CodePage::Cp949);
  // The text is still recognised as KS, but the mask lacks that code, and no second choice is
  // offered.
  EXPECT_EQ(Pick(ko, kAll & ~kKs), 0);
  EXPECT_EQ(Pick(ko, kKs), kKs);
  EXPECT_EQ(Detect(nullptr, kAll, 4), 0);
  EXPECT_EQ(Pick(""), 0);
}

}  // namespace
}  // namespace qvt::charsetpick
