/*
 * Converts between byte sequences and integers or text, lowest byte first whatever the machine's
 * own order. Integer reads go through little_endian, and text and skips go through bytes; both
 * advance the position only on success and otherwise set a flag that nothing here clears. The
 * writer appends to one growing vector.
 */
#include "platform/binary_io.h"

#include <algorithm>
#include <cstring>

namespace qvt::platform {

template <typename T>
std::optional<T> ByteReader::little_endian() {
  if (failed_ || data_.size() - pos_ < sizeof(T)) {
    failed_ = true;
    return std::nullopt;
  }
  std::uint64_t v = 0;
  // Bytes 34 12 give 0x34 | 0x12 << 8 = 0x1234. Widening first keeps shifts of up to 56 bits
  // valid.
  for (std::size_t i = 0; i < sizeof(T); ++i) v |= std::uint64_t{data_[pos_ + i]} << (8 * i);
  pos_ += sizeof(T);
  return static_cast<T>(v);
}

std::optional<std::uint8_t> ByteReader::u8() { return little_endian<std::uint8_t>(); }
std::optional<std::uint16_t> ByteReader::u16() { return little_endian<std::uint16_t>(); }
std::optional<std::uint32_t> ByteReader::u32() { return little_endian<std::uint32_t>(); }
std::optional<std::uint64_t> ByteReader::u64() { return little_endian<std::uint64_t>(); }
std::optional<std::int16_t> ByteReader::i16() {
  auto v = u16();
  if (!v) return std::nullopt;
  return static_cast<std::int16_t>(*v);
}
std::optional<std::int32_t> ByteReader::i32() {
  auto v = u32();
  if (!v) return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

std::optional<std::span<const std::uint8_t>> ByteReader::bytes(std::size_t n) {
  // pos_ never exceeds the size, so the subtraction cannot wrap, while pos_ + n could for a huge
  // n.
  if (failed_ || data_.size() - pos_ < n) {
    failed_ = true;
    return std::nullopt;
  }
  auto out = data_.subspan(pos_, n);
  pos_ += n;
  return out;
}

std::optional<std::string> ByteReader::fixed_text(std::size_t width) {
  auto field = bytes(width);
  if (!field) return std::nullopt;
  // The whole field is already consumed, so the next read starts after the padding, not after the
  // zero.
  auto end = std::find(field->begin(), field->end(), std::uint8_t{0});
  return std::string(field->begin(), end);
}

bool ByteReader::skip(std::size_t n) { return bytes(n).has_value(); }

bool ByteReader::seek(std::size_t pos) {
  // The end itself is a valid position. Seeking back does not revive a failed reader.
  if (failed_ || pos > data_.size()) {
    failed_ = true;
    return false;
  }
  pos_ = pos;
  return true;
}

void ByteWriter::u16(std::uint16_t v) {
  out_.push_back(static_cast<std::uint8_t>(v));
  out_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::u32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::u64(std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::fixed_text(std::string_view text, std::size_t width) {
  // Without this, width - 1 would wrap to a huge limit.
  if (width == 0) return;
  std::size_t n = std::min(text.size(), width - 1);
  out_.insert(out_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
  out_.insert(out_.end(), width - n, 0);
}

}  // namespace qvt::platform
