// Draws the look-up dictionary's grammar icons and writes them as GIF files.
//   lexora_icons ICONS.tsv OUT_FOLDER
// Each icon is its label in a coloured box, `width` x 12 pixels, drawn with
// cairo and pango in the Japanese and Korean fonts; the speaker is drawn.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/lexora/gif_writer.h"

namespace {

using qvt::lookup::PaletteImage;

constexpr int kHeight = 12;

// One row of the table. The number selects the box colour and the name becomes the file name; a
// label of "-" asks for the speaker picture.
struct Icon {
  int number = 0;
  std::string name;
  int width = 0;
  std::string label;
};

// Components run from 0 to 1, as cairo takes them.
struct Rgb {
  double r, g, b;
};

// Irregular stems green, the 하/되 verb classes purple, the rest blue.
Rgb box_colour(int number) {
  if (number >= 1 && number <= 11) return {0.18, 0.49, 0.27};
  if (number >= 12 && number <= 18) return {0.42, 0.24, 0.60};
  return {0.12, 0.31, 0.55};
}

// A fixed palette: 64 steps from each drawing colour (the three box colours
// and the speaker's grey) to white, as the icons hold only such blends.
std::array<std::array<std::uint8_t, 3>, 256> fixed_palette() {
  // Numbers 1, 12 and 19 each stand for one colour class. The grey must match the one in
  // draw_speaker, or the speaker's pixels would snap to slightly different shades.
  const Rgb inks[] = {box_colour(1), box_colour(12), box_colour(19), {0.2, 0.2, 0.2}};
  std::array<std::array<std::uint8_t, 3>, 256> p{};
  int i = 0;
  for (const Rgb& ink : inks) {
    for (int k = 0; k < 64; ++k, ++i) {
      // Step 0 is the pure ink and step 63 is white. For the grey 0.2, k = 0 gives 51, k = 21
      // gives 119 and k = 63 gives 255. Four inks of 64 steps fill the 256 entries exactly.
      double t = k / 63.0;
      auto mix = [&](double c) { return static_cast<std::uint8_t>(std::lround(255 * (c + (1 - c) * t))); };
      p[i] = {mix(ink.r), mix(ink.g), mix(ink.b)};
    }
  }
  return p;
}

// Leaves a closed path for the caller to fill. The quarter circles run clockwise from the top
// right corner, and cairo joins each to the next with a straight edge.
void rounded_box(cairo_t* cr, double w, double h, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, w - radius, radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, w - radius, h - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, radius, h - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, radius, radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void draw_speaker(cairo_t* cr) {
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  cairo_move_to(cr, 1.5, 4.5);
  cairo_line_to(cr, 4, 4.5);
  cairo_line_to(cr, 7, 1.5);
  cairo_line_to(cr, 7, 10.5);
  cairo_line_to(cr, 4, 7.5);
  cairo_line_to(cr, 1.5, 7.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  // The sound wave: a quarter circle round (7, 6), open to the left. The fill above has cleared
  // the path, so no line joins it to the horn. With its line width it reaches x = 10.5.
  cairo_arc(cr, 7, 6, 3, -M_PI / 4, M_PI / 4);
  cairo_stroke(cr);
}

// Fills the box, then centres the label on it in white, in the largest size tried that fits.
void draw_label(cairo_t* cr, const Icon& icon) {
  Rgb c = box_colour(icon.number);
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  rounded_box(cr, icon.width, kHeight, 2);
  cairo_fill(cr);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  cairo_font_options_t* options = cairo_font_options_create();
  // Grey antialiasing keeps the edges on the blend from box colour to white. Subpixel antialiasing
  // would add colour fringes that the palette has no entries for.
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
  // The layout must be told that its context changed, or it may go on using measurements made with
  // the old options.
  pango_layout_context_changed(layout);
  pango_layout_set_text(layout, icon.label.c_str(), -1);
  PangoFontDescription* font = pango_font_description_from_string("IPAGothic,NanumGothic");
  int width = 0, height = 0;
  // Tries 10 down to 5 pixels in half steps until a pixel is free on each side; a box 24 wide
  // takes text up to 22. If nothing fits, the 5 pixel size stays, and centring makes the text
  // overhang both sides alike.
  for (double px = 10; px >= 5; px -= 0.5) {
    // An absolute size is in device units, so the result does not depend on a screen resolution.
    pango_font_description_set_absolute_size(font, px * PANGO_SCALE);
    // The layout keeps its own copy of the description, so each new size has to be set again.
    pango_layout_set_font_description(layout, font);
    pango_layout_get_pixel_size(layout, &width, &height);
    if (width <= icon.width - 2) break;
  }
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, (icon.width - width) / 2.0, (kHeight - height) / 2.0);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  cairo_font_options_destroy(options);
  g_object_unref(layout);
}

// Finds the entry with the smallest squared distance in RGB. The largest possible distance is 3 *
// 255 * 255 = 195075, well below the starting value. The first of equal entries wins, so white,
// which ends each of the four ramps, always becomes index 63.
int nearest(const std::array<std::array<std::uint8_t, 3>, 256>& palette, int r, int g, int b) {
  int best = 0, best_d = 1 << 30;
  for (int i = 0; i < 256; ++i) {
    int dr = r - palette[i][0], dg = g - palette[i][1], db = b - palette[i][2];
    int d = dr * dr + dg * dg + db * db;
    if (d < best_d) {
      best_d = d;
      best = i;
    }
  }
  return best;
}

PaletteImage render(const Icon& icon) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, icon.width, kHeight);
  cairo_t* cr = cairo_create(surface);
  // The corners outside the rounded box, and the ground behind the speaker, stay white.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  if (icon.label == "-")
    draw_speaker(cr);
  else
    draw_label(cr, icon);
  cairo_destroy(cr);
  // Pending drawing must reach the pixel memory before it is read directly.
  cairo_surface_flush(surface);
  PaletteImage image;
  image.width = icon.width;
  image.height = kHeight;
  image.palette = fixed_palette();
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      std::uint32_t px;
      // An RGB24 pixel is a native-endian 32-bit word with red in bits 16 to 23. Copying the whole
      // word makes the shifts below right on either byte order.
      std::memcpy(&px, data + y * stride + 4 * x, 4);
      image.pixels.push_back(static_cast<std::uint8_t>(
          nearest(image.palette, (px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF)));
    }
  }
  // The pixel data belongs to the surface, so this waits until the last row is read.
  cairo_surface_destroy(surface);
  return image;
}

// Appends the table's rows to icons. On failure it returns false with a message in error, and rows
// read before the bad one stay in icons.
bool read_icons(const std::string& path, std::vector<Icon>& icons, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  // n counts comments and blank lines too, so messages give the line an editor shows.
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cols(line);
    Icon icon;
    std::string number, width;
    // The last column takes the rest of the line, tabs included. An empty label reads nothing and
    // so counts as a missing column.
    if (!std::getline(cols, number, '\t') || !std::getline(cols, icon.name, '\t') || !std::getline(cols, width, '\t') ||
        !std::getline(cols, icon.label)) {
      error = path + ":" + std::to_string(n) + ": four columns expected";
      return false;
    }
    icon.number = std::stoi(number);
    icon.width = std::stoi(width);
    // The number must equal the count of icons read so far, which rules out gaps, duplicates and
    // reordering.
    if (icon.number != static_cast<int>(icons.size()) || icon.width < 1 || icon.width > 64) {
      error = path + ":" + std::to_string(n) + ": numbers must run from 0 and widths lie in 1..64";
      return false;
    }
    icons.push_back(icon);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lexora_icons ICONS.tsv OUT_FOLDER\n");
    return 1;
  }
  std::vector<Icon> icons;
  std::string error;
  if (!read_icons(argv[1], icons, error)) {
    std::fprintf(stderr, "lexora_icons: %s\n", error.c_str());
    return 1;
  }
  std::filesystem::create_directories(argv[2]);
  for (const Icon& icon : icons) {
    std::vector<std::uint8_t> gif = qvt::lookup::EncodeGif(render(icon));
    std::filesystem::path path = std::filesystem::path(argv[2]) / (icon.name + ".gif");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(gif.data()), static_cast<std::streamsize>(gif.size()));
    // Written bytes may still sit in the buffer, so only the flush shows a full disk. A file that
    // failed to open is caught here as well.
    if (!out.flush()) {
      std::fprintf(stderr, "lexora_icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  std::printf("icons: %zu\n", icons.size());
  return 0;
}
