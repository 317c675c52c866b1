/*
 * Measures code-page text with fixed metrics and logs paint calls instead of drawing. text_extent
 * steps through the text by character_length, and draw_text logs the cell it measures. Font,
 * colours and background are copied into each text entry, so changing them later leaves earlier
 * entries alone. The clip is logged but trims nothing.
 */
#include "platform/canvas.h"

#include "platform/text_bounds.h"

namespace qvt::platform {

std::size_t character_length(std::string_view text, CodePage code) {
  // A lone last byte counts as one character. Only empty text gives 0, so loops over non-empty
  // text always advance.
  if (text.size() < 2) return text.size();
  const auto lead = static_cast<unsigned char>(text[0]);
  const bool double_byte = code == CodePage::Cp932   ? is_sjis_lead(lead)
                           : code == CodePage::Cp949 ? is_uhc_lead(lead)
                                                     : false;
  return double_byte ? 2 : 1;
}

FontMetrics RecordingCanvas::font_metrics() {
  // Multiplying before dividing keeps precision: a line height of 16 gives an ascent of 12.
  return FontMetrics{line_height_, line_height_ * 3 / 4, char_width_};
}

Extent RecordingCanvas::text_extent(std::string_view text, CodePage code) {
  int width = 0;
  while (!text.empty()) {
    const std::size_t n = character_length(text, code);
    width += static_cast<int>(n) * char_width_;
    text.remove_prefix(n);
  }
  return Extent{width, line_height_};
}

void RecordingCanvas::draw_text(int x, int y, std::string_view text, CodePage code) {
  const Extent extent = text_extent(text, code);
  ops_.push_back(Op{Op::Kind::Text, Rect{x, y, x + extent.width, y + extent.height}, std::string(text), text_color_,
                    background_, font_});
}

void RecordingCanvas::fill_rect(const Rect& rect, Color color) {
  ops_.push_back(Op{Op::Kind::Fill, rect, {}, color, std::nullopt, {}});
}

void RecordingCanvas::draw_line(int x1, int y1, int x2, int y2, Color color, int) {
  // End points are stored as given, so right may be less than left; the line width is not
  // recorded.
  ops_.push_back(Op{Op::Kind::Line, Rect{x1, y1, x2, y2}, {}, color, std::nullopt, {}});
}

void RecordingCanvas::set_clip(std::optional<Rect> clip) {
  clip_ = clip;
  // Lifting the clip is logged as an all-zero rectangle.
  ops_.push_back(Op{Op::Kind::Clip, clip.value_or(Rect{}), {}, {}, std::nullopt, {}});
}

}  // namespace qvt::platform
