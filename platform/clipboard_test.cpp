#include "platform/clipboard.h"

#include <gtest/gtest.h>

namespace qvt::platform {
namespace {

TEST(Clipboard, TextTravelsThroughUnicodeBetweenCodePages) {
  MemoryClipboard clipboard;
  ASSERT_TRUE(put_clipboard_text(clipboard, "\x93\xfa\x96{\x8c\xea", CodePage::Cp932));  // 日本語
  EXPECT_EQ(clipboard.content().text, "日本語");
  EXPECT_EQ(clipboard.content().html, std::nullopt) << "a text copy replaces the HTML too";
  const auto back = clipboard_text_in(clipboard, CodePage::Cp932);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->bytes, "\x93\xfa\x96{\x8c\xea");

  ASSERT_TRUE(clipboard.put({std::string("한국어 日"), std::string("Version:0.9\r\n<b>x</b>")}));
  const auto korean = clipboard_text_in(clipboard, CodePage::Cp949);
  ASSERT_TRUE(korean);
  EXPECT_EQ(korean->substitutions, 0u);
  EXPECT_EQ(convert(korean->bytes, CodePage::Cp949, CodePage::Utf8).bytes, "한국어 日");
  const auto japanese = clipboard_text_in(clipboard, CodePage::Cp932);
  EXPECT_EQ(japanese->substitutions, 3u) << "Hangul has no place in code page 932";
  EXPECT_EQ(clipboard.take()->html, "Version:0.9\r\n<b>x</b>");
}

TEST(Clipboard, ABusyOrEmptyClipboardGivesNothing) {
  MemoryClipboard clipboard;
  EXPECT_EQ(clipboard_text_in(clipboard, CodePage::Cp932), std::nullopt);
  clipboard.fail(true);
  EXPECT_FALSE(put_clipboard_text(clipboard, "a", CodePage::Cp932));
  EXPECT_EQ(clipboard.take(), std::nullopt);
}

}  // namespace
}  // namespace qvt::platform
