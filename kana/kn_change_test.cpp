/*
 * Checks the two-step use of KNChange: a call without a buffer returns a length, a second call
 * copies the reading and returns 0. Korean sources and expected katakana are written as UTF-8
 * literals and converted to EUC-KR and code page 932, so results are compared as the bytes the
 * export handles. The other cases call the export directly with empty, bounded and undersized
 * arguments.
 */
#include "kana/slimchar.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/code_page.h"

namespace {

using qvt::platform::CodePage;

std::string sjis(std::string_view utf8) {
  return qvt::platform::convert(utf8, CodePage::Utf8, CodePage::Cp932).bytes;
}
std::string euc_kr(std::string_view utf8) {
  return qvt::platform::convert(utf8, CodePage::Utf8, CodePage::EucKr).bytes;
}

// The callers' protocol: ask for the length, then convert into a buffer of
// that length plus one.
std::string kn_change(std::string_view source, int keep_full_width, int mode = 0) {
  const auto n = KNChange(mode, source.data(), static_cast<std::int32_t>(source.size()), nullptr, 0, 1,
                          keep_full_width);
  EXPECT_GE(n, 0);
  // The 'x' fill exposes a missing terminator: the cut at the first NUL would keep the filler and
  // the comparison would fail.
  std::string out(static_cast<std::size_t>(n) + 1, 'x');
  EXPECT_EQ(KNChange(mode, source.data(), static_cast<std::int32_t>(source.size()), out.data(),
                     static_cast<std::int32_t>(out.size()), 1, keep_full_width),
            0);
  return out.substr(0, out.find('\0'));
}

TEST(KNChange, LengthThenText) {
  const std::string source = euc_kr("한국어");
  EXPECT_EQ(KNChange(0, source.data(), static_cast<std::int32_t>(source.size()), nullptr, 0, 1, 1),
            static_cast<std::int32_t>(sjis("ハングゴ").size()));
  EXPECT_EQ(kn_change(source, 1), sjis("ハングゴ"));
}

TEST(KNChange, HalfWidthOutputFitsTheFullWidthLength) {
  // A half-width voicing mark takes a byte of its own, yet ｱｶﾞ needs 3 bytes where full-width アガ
  // needs 4, so the length asked for still suffices.
  EXPECT_EQ(kn_change(euc_kr("아가"), 0), sjis("ｱｶﾞ"));
  EXPECT_EQ(kn_change(euc_kr("김 대중"), 0), sjis("ｷﾑ ﾃｼﾞｭﾝ"));
}

TEST(KNChange, EmptySource) {
  EXPECT_EQ(KNChange(0, "", 0, nullptr, 0, 1, 1), 0);
  EXPECT_EQ(KNChange(0, nullptr, 5, nullptr, 0, 1, 1), 0);
  char out[4] = "abc";
  EXPECT_EQ(KNChange(0, "", 0, out, sizeof out, 1, 1), 0);
  EXPECT_EQ(out[0], '\0');
}

TEST(KNChange, StoredLengthBoundsTheText) {
  const std::string source = euc_kr("가나");  // four bytes, no terminator read
  EXPECT_EQ(kn_change(std::string_view(source).substr(0, 2), 1), sjis("カ"));
}

TEST(KNChange, TooSmallBufferIsRefusedNotOverrun) {
  const std::string source = euc_kr("감사합니다");
  // Only five of the six bytes are offered; the sixth is a guard that shows a write past the
  // stated capacity.
  char out[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(KNChange(0, source.data(), static_cast<std::int32_t>(source.size()), out, 5, 1, 1), -1);
  EXPECT_EQ(out[0], '\0');
  EXPECT_EQ(out[5], 'x');
  // With capacity 0 there is no room even for the NUL, and the result is still -1.
  EXPECT_EQ(KNChange(0, source.data(), static_cast<std::int32_t>(source.size()), out, 0, 1, 1), -1);
}

TEST(KNChange, EngineCodeInput) {
  const std::string text = sjis("ABC");
  char out[8];
  EXPECT_EQ(KNChange(0, text.data(), 3, out, sizeof out, 0, 1), 0);
  EXPECT_STREQ(out, "ABC");
}

}  // namespace
