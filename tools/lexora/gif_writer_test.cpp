/*
 * Round-trips generated palette images through the GIF encoder and gdk-pixbuf, then checks the
 * icon files found in the build tree. The first test builds each image in memory and needs no
 * files. The second reads the icon table from the source folder and opens the GIF named by each
 * row, so the icons must be drawn before it runs.
 */
#include "tools/lexora/gif_writer.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace qvt::lookup {
namespace {

// Decodes through gdk-pixbuf and compares every pixel with the palette colour
// written; the large image runs the code table full and clears it.
TEST(GifWriterTest, DecodesToTheSamePixels) {
  // A single pixel is the smallest possible stream; 200 gives 40000 pixels.
  for (int size : {1, 7, 13, 200}) {
    PaletteImage image;
    image.width = size;
    image.height = size;
    // Red equals the index, so no two entries share a colour and a wrong index shows as a wrong
    // pixel. Blue wraps: entry 37 gets 259 - 256 = 3.
    for (int i = 0; i < 256; ++i) image.palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 7)};
    std::uint32_t seed = 12345;
    for (int i = 0; i < size * size; ++i) {
      seed = seed * 1103515245u + 12345u;
      // Runs and noise, so the table both reuses and fills up.
      image.pixels.push_back(static_cast<std::uint8_t>(i % 5 == 0 ? (seed >> 16) & 0xFF : (i / 11) & 0x0F));
    }
    std::vector<std::uint8_t> gif = EncodeGif(image);
    // Encoding the same image twice must give identical bytes.
    EXPECT_EQ(gif, EncodeGif(image));
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("gif", nullptr);
    ASSERT_NE(loader, nullptr);
    GError* error = nullptr;
    ASSERT_TRUE(gdk_pixbuf_loader_write(loader, gif.data(), gif.size(), &error)) << error->message;
    // Closing tells the loader that the data has ended, so a truncated stream fails here.
    ASSERT_TRUE(gdk_pixbuf_loader_close(loader, &error)) << error->message;
    GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
    ASSERT_NE(pixbuf, nullptr);
    ASSERT_EQ(gdk_pixbuf_get_width(pixbuf), size);
    ASSERT_EQ(gdk_pixbuf_get_height(pixbuf), size);
    const guchar* px = gdk_pixbuf_read_pixels(pixbuf);
    // Rows may be padded and pixels may carry alpha, so both steps come from the pixbuf.
    int stride = gdk_pixbuf_get_rowstride(pixbuf), channels = gdk_pixbuf_get_n_channels(pixbuf);
    int wrong = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const auto& want = image.palette[image.pixels[static_cast<std::size_t>(y * size + x)]];
        const guchar* got = px + y * stride + x * channels;
        wrong += got[0] != want[0] || got[1] != want[1] || got[2] != want[2];
      }
    EXPECT_EQ(wrong, 0) << size;
    // The loader owns the pixbuf and its pixels, so it is released after the comparison.
    g_object_unref(loader);
  }
}

}  // namespace
}  // namespace qvt::lookup

namespace qvt::lookup {
namespace {

// The icons the build drew: all 41, each loadable and of its table's size.
TEST(LexoraIconsTest, EveryIconLoadsAtItsSize) {
  FILE* table = std::fopen(QVT_SOURCE_DIR "/data/lookup/icons.tsv", "r");
  ASSERT_NE(table, nullptr);
  char line[256];
  int count = 0;
  while (std::fgets(line, sizeof line, table)) {
    if (line[0] == '#' || line[0] == '\n') continue;
    int number = 0, width = 0;
    char name[64] = {};
    // The width 63 leaves room for the terminator in name. The label after the third column is not
    // read.
    ASSERT_EQ(std::sscanf(line, "%d\t%63[^\t]\t%d", &number, name, &width), 3) << line;
    std::string path = std::string(QVT_BINARY_DIR) + "/bin/LXDICDATA/html/Images/" + name + ".gif";
    GError* error = nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &error);
    ASSERT_NE(pixbuf, nullptr) << path << ": " << (error ? error->message : "");
    EXPECT_EQ(gdk_pixbuf_get_width(pixbuf), width) << name;
    EXPECT_EQ(gdk_pixbuf_get_height(pixbuf), 12) << name;
    g_object_unref(pixbuf);
    ++count;
  }
  std::fclose(table);
  // Without this count, an empty table would pass with nothing checked.
  EXPECT_EQ(count, 41);
}

}  // namespace
}  // namespace qvt::lookup
