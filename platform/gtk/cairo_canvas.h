#pragma once
// The canvas on a cairo surface, with text laid out by pango: a window's
// drawing handler or a PDF page for printing.
//
// Text in code page 932 or 949 is converted to UTF-8 and laid out with the
// language of its code page, so fontconfig picks a Japanese or a Korean
// face (and the right glyph forms) when the face asked for lacks a
// character. The cairo context is the caller's and must outlive the canvas;
// one thread.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

#include "platform/canvas.h"

namespace qvt::platform {

class CairoCanvas final : public Canvas {
 public:
  explicit CairoCanvas(cairo_t* cr);
  // A canvas of its own on a one-pixel image, for measuring text.
  static std::unique_ptr<CairoCanvas> for_measuring();
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  void select_font(const FontSpec& font) override;
  FontMetrics font_metrics() override;
  Extent text_extent(std::string_view text, CodePage code) override;
  void draw_text(int x, int y, std::string_view text, CodePage code) override;
  void set_text_color(Color color) override { text_color_ = color; }
  void set_background(std::optional<Color> opaque) override { background_ = opaque; }
  void fill_rect(const Rect& rect, Color color) override;
  void draw_line(int x1, int y1, int x2, int y2, Color color, int width = 1) override;
  void set_clip(std::optional<Rect> clip) override;

  // Characters of `text` that no installed font could show.
  int unknown_glyphs(std::string_view text, CodePage code);

 private:
  // The layout holds `text`, in the selected font and the code page's language.
  PangoLayout* layout_for(std::string_view text, CodePage code);
  void set_source(Color color);

  cairo_t* cr_;
  bool owns_cr_ = false;
  PangoLayout* layout_;
  PangoFontDescription* font_;
  FontSpec spec_;
  Color text_color_;
  std::optional<Color> background_;
};

}  // namespace qvt::platform
