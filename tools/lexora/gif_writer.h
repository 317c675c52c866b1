#pragma once
// A GIF89a writer for small palette images: one frame, a 256-entry global
// palette, LZW-compressed pixels. The same image always gives the same bytes.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qvt::lookup {

struct PaletteImage {
  int width = 0;
  int height = 0;
  std::array<std::array<std::uint8_t, 3>, 256> palette{};  // RGB
  std::vector<std::uint8_t> pixels;                       // palette indexes, row by row
};

// GIF's variable-width LZW over 8-bit symbols, packed into 255-byte blocks
// with the closing empty block.
std::vector<std::uint8_t> GifLzwBlocks(std::span<const std::uint8_t> pixels);

std::vector<std::uint8_t> EncodeGif(const PaletteImage& image);

}  // namespace qvt::lookup
