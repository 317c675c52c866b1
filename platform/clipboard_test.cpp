/*
 * Runs conversions, failures and HTML extraction against the in-memory clipboard. The first test
 * works in sequence on one clipboard, where a put replaces what an earlier one left. The HTML test
 * builds a header that matches its document, then feeds in data whose header is absent or unusable
 * and expects it back unchanged.
 */
#include "platform/clipboard.h"

#include <gtest/gtest.h>

#include <cstdio>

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
  // The three Hangul syllables are each substituted, while 日 exists in code page 932, hence 3.
  EXPECT_EQ(japanese->substitutions, 3u) << "Hangul has no place in code page 932";
  // The two text reads above left the content in place, so the HTML is still there.
  EXPECT_EQ(clipboard.take()->html, "Version:0.9\r\n<b>x</b>");
}

TEST(Clipboard, ABusyOrEmptyClipboardGivesNothing) {
  MemoryClipboard clipboard;
  // A new clipboard can be read but holds no text; the failing one below cannot be read at all.
  EXPECT_EQ(clipboard_text_in(clipboard, CodePage::Cp932), std::nullopt);
  clipboard.fail(true);
  EXPECT_FALSE(put_clipboard_text(clipboard, "a", CodePage::Cp932));
  EXPECT_EQ(clipboard.take(), std::nullopt);
}

TEST(Clipboard, TheHtmlDocumentIsFoundByTheHeaderOffsets) {
  const std::string document = "<html><body><!--StartFragment-->訳<!--EndFragment-->\r\n</body>\r\n</html>";
  // The lines take 13 + 20 + 18 + 24 + 22 = 97 bytes. Padding numbers to eight digits keeps that
  // sum independent of their values.
  constexpr std::size_t kHeader = 97;  // five lines of a fixed size
  // One byte more for the zero that snprintf appends.
  char head[kHeader + 1];
  // The fragment begins after 12 bytes of opening tags and a 20-byte marker, and 訳 takes three
  // bytes in UTF-8, hence 32 and 35.
  std::snprintf(head, sizeof head,
                "Version:0.9\r\nStartHTML:%08zu\r\nEndHTML:%08zu\r\nStartFragment:%08zu\r\nEndFragment:%08zu\r\n",
                kHeader, kHeader + document.size(), kHeader + 32, kHeader + 35);
  EXPECT_EQ(html_document_of(head + document), document);
  struct Case {
    const char* what;
    std::string data;
  } const unchanged[] = {
      {"no header", "<b>x</b>"},
      {"end past the data", "Version:0.9\r\nStartHTML:00000040\r\nEndHTML:00000999\r\n<html></html>"},
      {"start inside the header", "Version:0.9\r\nStartHTML:00000002\r\nEndHTML:00000045\r\n<html></html>"},
      {"start after end", "Version:0.9\r\nStartHTML:00000045\r\nEndHTML:00000044\r\n<html></html>"},
      {"no numbers", "Version:0.9\r\nStartHTML:\r\nEndHTML:-1\r\n<html></html>"},
  };
  for (const Case& c : unchanged) EXPECT_EQ(html_document_of(c.data), c.data) << c.what;
}

}  // namespace
}  // namespace qvt::platform
