#pragma once
// Little-endian reading and writing of fixed file and record formats.
// ByteReader never reads past its span: every read returns nothing once the
// data runs out, and the reader stays failed, so a sequence of reads can be
// checked once at the end. Neither class owns the bytes it reads.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qvt::platform {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::optional<std::uint8_t> u8();
  std::optional<std::uint16_t> u16();
  std::optional<std::uint32_t> u32();
  std::optional<std::int16_t> i16();
  std::optional<std::int32_t> i32();
  std::optional<std::uint64_t> u64();
  // The next n bytes, or nothing when fewer remain.
  std::optional<std::span<const std::uint8_t>> bytes(std::size_t n);
  // A zero-terminated text inside a field of `width` bytes; nothing when the
  // field is cut short. A field without a terminator yields all its bytes.
  std::optional<std::string> fixed_text(std::size_t width);
  bool skip(std::size_t n);
  bool seek(std::size_t pos);

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return failed_ ? 0 : data_.size() - pos_; }
  bool ok() const { return !failed_; }

 private:
  template <typename T>
  std::optional<T> little_endian();

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

class ByteWriter {
 public:
  void u8(std::uint8_t v) { out_.push_back(v); }
  void u16(std::uint16_t v);
  void u32(std::uint32_t v);
  void i16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void u64(std::uint64_t v);
  void bytes(std::span<const std::uint8_t> b) { out_.insert(out_.end(), b.begin(), b.end()); }
  void zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }
  // Writes `text` into a zero-padded field of `width` bytes. The text is cut
  // so that at least one terminator remains; the caller cuts multi-byte text
  // at a character boundary first (platform/text_bounds.h).
  void fixed_text(std::string_view text, std::size_t width);

  const std::vector<std::uint8_t>& data() const { return out_; }
  std::vector<std::uint8_t> take() { return std::move(out_); }
  std::size_t size() const { return out_.size(); }

 private:
  std::vector<std::uint8_t> out_;
};

// Loads and stores on a span at an offset the caller has checked. The loads
// are inline: record parsers and table look-ups call them on every word.
inline std::uint16_t load_u16(std::span<const std::uint8_t> b, std::size_t off) {
  return static_cast<std::uint16_t>(b[off] | (b[off + 1] << 8));
}
inline std::uint32_t load_u32(std::span<const std::uint8_t> b, std::size_t off) {
  return std::uint32_t{b[off]} | (std::uint32_t{b[off + 1]} << 8) | (std::uint32_t{b[off + 2]} << 16) |
         (std::uint32_t{b[off + 3]} << 24);
}
inline void store_u16(std::span<std::uint8_t> b, std::size_t off, std::uint16_t v) {
  b[off] = static_cast<std::uint8_t>(v);
  b[off + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void store_u32(std::span<std::uint8_t> b, std::size_t off, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[off + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace qvt::platform
