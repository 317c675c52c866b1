/*
 * Encodes a palette image as a single-frame GIF. EncodeGif writes the fixed header, palette and
 * image descriptor, and GifLzwBlocks supplies the compressed pixels: it finds repeated runs in a
 * table, passes codes of 9 to 12 bits to BitSink for packing into bytes, and cuts the bytes into
 * length-prefixed blocks.
 */
#include "tools/lexora/gif_writer.h"

#include <unordered_map>

namespace qvt::lookup {
namespace {

constexpr int kMinCodeSize = 8;
// Codes 0 to 255 are the pixel values themselves, 256 clears the table, 257 ends the data, and new
// runs are numbered from 258.
constexpr int kClear = 1 << kMinCodeSize;
constexpr int kEnd = kClear + 1;
constexpr int kMaxCodes = 4096;

// Codes go out least significant bit first.
class BitSink {
 public:
  // Fewer than 8 bits are left over between calls, so with a code of at most 12 bits the 32-bit
  // buffer holds 19 at the most. The code must fit in width, or its upper bits would run into the
  // next one.
  void Put(int code, int width) {
    bits_ |= static_cast<std::uint32_t>(code) << count_;
    count_ += width;
    while (count_ >= 8) {
      bytes_.push_back(static_cast<std::uint8_t>(bits_ & 0xFF));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  // Fills the last partial byte with zero bits. It moves the bytes out, so it is the last call on
  // a sink.
  std::vector<std::uint8_t> Finish() {
    if (count_ > 0) bytes_.push_back(static_cast<std::uint8_t>(bits_ & 0xFF));
    return std::move(bytes_);
  }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint32_t bits_ = 0;
  int count_ = 0;
};

void put_u16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

}  // namespace

// For the pixels 5 5 5 5 the codes are 256, 5, 258, 5, 257: the second pair is found as 258. These
// are 45 bits, so the result is the length 6, six bytes and the closing 0. Without pixels only the
// clear and end codes are written.
std::vector<std::uint8_t> GifLzwBlocks(std::span<const std::uint8_t> pixels) {
  BitSink sink;
  std::unordered_map<std::uint32_t, int> table;  // (prefix code << 8 | symbol) -> code
  int width = kMinCodeSize + 1;
  int next = kEnd + 1;
  sink.Put(kClear, width);
  if (!pixels.empty()) {
    int prefix = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
      std::uint32_t key = (static_cast<std::uint32_t>(prefix) << 8) | pixels[i];
      auto it = table.find(key);
      if (it != table.end()) {
        prefix = it->second;
        continue;
      }
      sink.Put(prefix, width);
      table.emplace(key, next++);
      // The reader adds its entries one code later than we do, so it widens
      // its codes once its own table reaches the current limit.
      if (next > (1 << width) && width < 12) ++width;
      // Codes have at most 12 bits, so 4095 is the last usable number. The clear code still goes
      // out at the old width, and only then do table, width and numbering start over.
      if (next == kMaxCodes) {
        sink.Put(kClear, width);
        table.clear();
        width = kMinCodeSize + 1;
        next = kEnd + 1;
      }
      prefix = pixels[i];
    }
    sink.Put(prefix, width);
  }
  sink.Put(kEnd, width);
  std::vector<std::uint8_t> data = sink.Finish();
  std::vector<std::uint8_t> blocks;
  for (std::size_t at = 0; at < data.size(); at += 255) {
    std::size_t n = std::min<std::size_t>(255, data.size() - at);
    blocks.push_back(static_cast<std::uint8_t>(n));
    blocks.insert(blocks.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                  data.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
  blocks.push_back(0);
  return blocks;
}

// The pixels must number width times height, since the sizes and the data are written
// independently. Width and height must fit in 16 bits because put_u16 drops the rest.
std::vector<std::uint8_t> EncodeGif(const PaletteImage& image) {
  std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  put_u16(out, image.width);
  put_u16(out, image.height);
  out.push_back(0xF7);  // global palette of 256 entries, 8 bits per primary
  out.push_back(0);     // background colour index
  out.push_back(0);     // no aspect ratio
  for (const auto& rgb : image.palette) out.insert(out.end(), rgb.begin(), rgb.end());
  out.push_back(0x2C);  // image descriptor
  put_u16(out, 0);
  put_u16(out, 0);
  put_u16(out, image.width);
  put_u16(out, image.height);
  out.push_back(0);  // no local palette, not interlaced
  // Tells the reader the symbol size, from which it derives the clear and end codes and the first
  // code width of 9, so it has to match what GifLzwBlocks uses.
  out.push_back(kMinCodeSize);
  std::vector<std::uint8_t> blocks = GifLzwBlocks(image.pixels);
  out.insert(out.end(), blocks.begin(), blocks.end());
  out.push_back(0x3B);
  return out;
}

}  // namespace qvt::lookup
