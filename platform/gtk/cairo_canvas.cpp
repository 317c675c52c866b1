/*
 * Draws text, rectangles and lines on a cairo context and measures text with pango. Measuring and
 * drawing share one layout, which layout_for refills with UTF-8 text and a language on each call,
 * so its result is good only until the next call. One saved cairo state stays open from
 * constructor to destructor; set_clip renews it, and the destructor restores it to hand the
 * context back as it came.
 */
#include "platform/gtk/cairo_canvas.h"

#include <string>

namespace qvt::platform {
namespace {

constexpr int kDefaultHeight = 14;

const char* language_of(CodePage code) {
  switch (code) {
    case CodePage::Cp949:
    case CodePage::EucKr: return "ko";
    // Every other code page, UTF-8 included, gets Japanese.
    default: return "ja";
  }
}

PangoWeight pango_weight(int weight) {
  // Zero or less means normal weight; the rest is held to 100 to 1000, so 50 becomes 100 and 1200
  // becomes 1000.
  if (weight <= 0) return PANGO_WEIGHT_NORMAL;
  return static_cast<PangoWeight>(weight < 100 ? 100 : weight > 1000 ? 1000 : weight);
}

}  // namespace

CairoCanvas::CairoCanvas(cairo_t* cr)
    : cr_(cr), layout_(pango_cairo_create_layout(cr)), font_(pango_font_description_new()) {
  cairo_save(cr_);
  // select_font frees the old font_, which is why the initializer list already gives it an empty
  // description.
  select_font(FontSpec{});
}

std::unique_ptr<CairoCanvas> CairoCanvas::for_measuring() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* cr = cairo_create(surface);
  cairo_surface_destroy(surface);  // the context keeps it
  auto canvas = std::make_unique<CairoCanvas>(cr);
  // Makes the destructor release the context, and with it the image, as no caller holds it.
  canvas->owns_cr_ = true;
  return canvas;
}

CairoCanvas::~CairoCanvas() {
  cairo_restore(cr_);
  pango_font_description_free(font_);
  g_object_unref(layout_);
  if (owns_cr_) cairo_destroy(cr_);
}

void CairoCanvas::select_font(const FontSpec& font) {
  spec_ = font;
  pango_font_description_free(font_);
  font_ = pango_font_description_new();
  pango_font_description_set_family(font_, font.face.empty() ? "Sans" : font.face.c_str());
  pango_font_description_set_weight(font_, pango_weight(font.weight));
  // An absolute size is in device units and does not scale with the screen resolution; pango wants
  // it times PANGO_SCALE (1024), so height 14 is passed as 14336.
  pango_font_description_set_absolute_size(font_, (font.height > 0 ? font.height : kDefaultHeight) * PANGO_SCALE);
  pango_layout_set_font_description(layout_, font_);
}

PangoLayout* CairoCanvas::layout_for(std::string_view text, CodePage code) {
  PangoContext* context = pango_layout_get_context(layout_);
  pango_context_set_language(context, pango_language_from_string(language_of(code)));
  // The layout does not notice a change to its context by itself; without this call it could keep
  // line breaks and glyphs worked out for the previous language.
  pango_layout_context_changed(layout_);
  const std::string utf8 = code == CodePage::Utf8 ? std::string(text) : convert(text, code, CodePage::Utf8).bytes;
  pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
  return layout_;
}

FontMetrics CairoCanvas::font_metrics() {
  PangoContext* context = pango_layout_get_context(layout_);
  // There is no text here to give a code page, so the font's charset picks the language.
  const CodePage code = spec_.charset == kHangulCharset ? CodePage::Cp949 : CodePage::Cp932;
  PangoFontMetrics* metrics =
      pango_context_get_metrics(context, font_, pango_language_from_string(language_of(code)));
  // Ascent and descent are each rounded up so that a line of this height does not cut glyphs: 10.2
  // and 3.1 give 11 and 4, a height of 15.
  const int ascent = PANGO_PIXELS_CEIL(pango_font_metrics_get_ascent(metrics));
  const int descent = PANGO_PIXELS_CEIL(pango_font_metrics_get_descent(metrics));
  const int width = PANGO_PIXELS(pango_font_metrics_get_approximate_char_width(metrics));
  pango_font_metrics_unref(metrics);
  return FontMetrics{ascent + descent, ascent, width};
}

Extent CairoCanvas::text_extent(std::string_view text, CodePage code) {
  int width = 0, height = 0;
  pango_layout_get_pixel_size(layout_for(text, code), &width, &height);
  return Extent{width, height};
}

void CairoCanvas::draw_text(int x, int y, std::string_view text, CodePage code) {
  PangoLayout* layout = layout_for(text, code);
  if (background_) {
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    fill_rect(Rect{x, y, x + width, y + height}, *background_);
  }
  // Must follow the background fill, which leaves its own color as the cairo source.
  set_source(text_color_);
  cairo_move_to(cr_, x, y);
  pango_cairo_show_layout(cr_, layout);
}

int CairoCanvas::unknown_glyphs(std::string_view text, CodePage code) {
  return pango_layout_get_unknown_glyphs_count(layout_for(text, code));
}

void CairoCanvas::set_source(Color color) {
  cairo_set_source_rgb(cr_, color.red / 255.0, color.green / 255.0, color.blue / 255.0);
}

void CairoCanvas::fill_rect(const Rect& rect, Color color) {
  set_source(color);
  cairo_rectangle(cr_, rect.left, rect.top, rect.width(), rect.height());
  cairo_fill(cr_);
}

void CairoCanvas::draw_line(int x1, int y1, int x2, int y2, Color color, int width) {
  set_source(color);
  cairo_set_line_width(cr_, width);
  // Half-pixel offsets put a one-pixel line on whole pixels.
  const double shift = (width % 2 != 0) ? 0.5 : 0.0;
  // A line of width 1 at y 5 is centered on 5.5 and covers 5 to 6; one of width 2 is centered on 5
  // and covers 4 to 6.
  cairo_move_to(cr_, x1 + shift, y1 + shift);
  cairo_line_to(cr_, x2 + shift, y2 + shift);
  cairo_stroke(cr_);
}

void CairoCanvas::set_clip(std::optional<Rect> clip) {
  // Back to the caller's own clip (a window's exposed region), then ours.
  cairo_restore(cr_);
  // cairo_clip can only shrink the current clip, so each new one must start from the restored
  // state. Saving again at once keeps a state for the next call or the destructor to restore.
  cairo_save(cr_);
  if (clip) {
    cairo_rectangle(cr_, clip->left, clip->top, clip->width(), clip->height());
    cairo_clip(cr_);
  }
}

}  // namespace qvt::platform
