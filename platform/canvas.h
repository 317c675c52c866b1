#pragma once
// Where the editor paints: fonts, text in a code page, colours, rectangles,
// lines and a clip rectangle, in device pixels.
//
// Text reaches the canvas as bytes of code page 932 or 949, the way the
// view keeps it; the canvas converts for drawing. RecordingCanvas is the
// fake: fixed metrics (a single-byte character is `char_width` wide, a
// double-byte one twice that) and a list of what was drawn. The cairo and
// pango canvas is in platform/gtk/. A canvas belongs to one thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace qvt::platform {

struct Color {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Color&) const = default;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

struct Extent {
  int width = 0, height = 0;
  bool operator==(const Extent&) const = default;
};

// Character sets of the fonts the editor asks for.
inline constexpr int kShiftJisCharset = 128;
inline constexpr int kHangulCharset = 129;

struct FontSpec {
  std::string face;  // UTF-8; empty for the default face of the character set
  int height = 0;    // pixels; 0 for the default size
  int weight = 400;  // 400 normal, 700 bold
  int charset = kShiftJisCharset;
  bool operator==(const FontSpec&) const = default;
};

struct FontMetrics {
  int height = 0;   // ascent + descent
  int ascent = 0;
  int average_width = 0;
  bool operator==(const FontMetrics&) const = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void select_font(const FontSpec& font) = 0;
  virtual FontMetrics font_metrics() = 0;
  // Width and height of `text` in the selected font.
  virtual Extent text_extent(std::string_view text, CodePage code) = 0;
  // Draws with the top-left corner of the text at (x, y), in the text colour;
  // the text's cell is filled with the background colour first when opaque.
  virtual void draw_text(int x, int y, std::string_view text, CodePage code) = 0;

  virtual void set_text_color(Color color) = 0;
  virtual void set_background(std::optional<Color> opaque) = 0;  // nothing: transparent
  virtual void fill_rect(const Rect& rect, Color color) = 0;
  virtual void draw_line(int x1, int y1, int x2, int y2, Color color, int width = 1) = 0;
  // Drawing outside `clip` is dropped; nothing lifts the clip.
  virtual void set_clip(std::optional<Rect> clip) = 0;
};

// Byte length of the character at the front of `text`: 2 for a lead byte
// of code page 932 or 949 followed by another byte, else 1.
std::size_t character_length(std::string_view text, CodePage code);

class RecordingCanvas final : public Canvas {
 public:
  struct Op {
    enum class Kind { Text, Fill, Line, Clip } kind;
    Rect rect;          // Text: the cell drawn; Fill: the rect; Line: the end points; Clip: the clip
    std::string text;   // Text: the bytes as given
    Color color;        // Text: the text colour; Fill, Line: the colour
    std::optional<Color> background;  // Text
    FontSpec font;      // Text
    bool operator==(const Op&) const = default;
  };

  RecordingCanvas(int char_width = 8, int line_height = 16) : char_width_(char_width), line_height_(line_height) {}

  void select_font(const FontSpec& font) override { font_ = font; }
  FontMetrics font_metrics() override;
  Extent text_extent(std::string_view text, CodePage code) override;
  void draw_text(int x, int y, std::string_view text, CodePage code) override;
  void set_text_color(Color color) override { text_color_ = color; }
  void set_background(std::optional<Color> opaque) override { background_ = opaque; }
  void fill_rect(const Rect& rect, Color color) override;
  void draw_line(int x1, int y1, int x2, int y2, Color color, int width = 1) override;
  void set_clip(std::optional<Rect> clip) override;

  const std::vector<Op>& ops() const { return ops_; }
  void clear() { ops_.clear(); }

 private:
  int char_width_;
  int line_height_;
  FontSpec font_;
  Color text_color_;
  std::optional<Color> background_;
  std::optional<Rect> clip_;
  std::vector<Op> ops_;
};

}  // namespace qvt::platform
