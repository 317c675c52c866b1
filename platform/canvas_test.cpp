/*
 * Checks text measurement and the log of drawing calls. A table varies the bytes and code page
 * under 8 by 16 metrics, then a second test makes one call of each logged kind and compares
 * entries by position. Font and colours are set before drawing because an entry captures them at
 * the time of the call.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

namespace qvt::platform {
namespace {

TEST(RecordingCanvas, MeasuresDoubleByteCharactersTwiceAsWide) {
  RecordingCanvas canvas(8, 16);
  struct Case {
    std::string_view text;
    CodePage code;
    int width;
  } const cases[] = {
      {"abc", CodePage::Cp932, 24},
      {"\x93\xfa\x96{", CodePage::Cp932, 32},         // 日本: the trail byte '{' is not a character
      {"\xb1\xdd", CodePage::Cp932, 16},              // half-width katakana: single bytes
      {"\xc7\xd1\xb1\xb9", CodePage::Cp949, 32},      // 한국
      {"\xc7\xd1\xb1\xb9", CodePage::Cp932, 32},      // read as 932: two single, one double
      {"a\x93", CodePage::Cp932, 16},                 // a lone lead byte at the end
      {"", CodePage::Cp949, 0},
  };
  for (const Case& c : cases) {
    // Height stays 16 even for empty text. The parentheses keep the comma inside the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(canvas.text_extent(c.text, c.code), (Extent{c.width, 16})) << c.text;
  }
}

TEST(RecordingCanvas, RecordsWhatWasDrawnWithItsState) {
  RecordingCanvas canvas;
  const FontSpec font{"Nanum Gothic", 14, 700, kHangulCharset};
  canvas.select_font(font);
  canvas.set_text_color(Color{255, 0, 0});
  canvas.set_background(Color{255, 255, 255});
  canvas.set_clip(Rect{0, 0, 100, 50});
  canvas.draw_text(10, 20, "\xc7\xd1", CodePage::Cp949);
  canvas.fill_rect(Rect{1, 2, 3, 4}, Color{0, 0, 255});
  canvas.draw_line(0, 0, 5, 5, Color{1, 1, 1});
  // Stops the test before the indexing below could run out of bounds. Selecting the font and
  // colours logs nothing, which leaves clip, text, fill and line.
  ASSERT_EQ(canvas.ops().size(), 4u);
  EXPECT_EQ(canvas.ops()[0].kind, RecordingCanvas::Op::Kind::Clip);
  // Two bytes at the default 8 pixels make the cell 16 wide: 10 + 16 = 26 and 20 + 16 = 36.
  EXPECT_EQ(canvas.ops()[1], (RecordingCanvas::Op{RecordingCanvas::Op::Kind::Text, Rect{10, 20, 26, 36}, "\xc7\xd1",
                                                  Color{255, 0, 0}, Color{255, 255, 255}, font}));
  EXPECT_EQ(canvas.ops()[2].rect, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(canvas.ops()[3].kind, RecordingCanvas::Op::Kind::Line);
}

}  // namespace
}  // namespace qvt::platform
