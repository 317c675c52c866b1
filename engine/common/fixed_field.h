#pragma once
// Fixed-width byte fields of the dictionary records: zero-terminated texts
// padded to their width. The whole width is kept as stored, so a record read
// and written back is byte-identical even when bytes behind the terminator
// are not zero.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "platform/binary_io.h"

namespace qvt::engine {

// The text of a field: up to its first NUL, never past its width.
template <std::size_t N>
std::string_view field_text(const char (&field)[N]) {
  const char* end = std::find(field, field + N, '\0');
  return std::string_view(field, static_cast<std::size_t>(end - field));
}

// Stores `text` zero-padded, cut so that one terminator always remains. The
// caller cuts double-byte text at a character boundary first
// (platform/text_bounds.h). `text` may be a part of the field itself (a stem
// cut from the word it is stored in), so it is moved before the padding.
template <std::size_t N>
void set_field_text(char (&field)[N], std::string_view text) {
  std::size_t n = std::min(text.size(), N - 1);
  std::memmove(field, text.data(), n);
  std::memset(field + n, 0, N - n);
}

template <std::size_t N>
bool read_field(platform::ByteReader& in, char (&field)[N]) {
  auto b = in.bytes(N);
  if (!b) return false;
  std::memcpy(field, b->data(), N);
  return true;
}

template <std::size_t N>
void write_field(platform::ByteWriter& out, const char (&field)[N]) {
  out.bytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(field), N));
}

}  // namespace qvt::engine
