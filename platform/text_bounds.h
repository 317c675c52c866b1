#pragma once
// Cutting double-byte text to a byte limit without splitting a character.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace qvt::platform {

// Lead bytes of code page 932 and of the engine code (same arithmetic).
constexpr bool is_sjis_lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
// Lead bytes of code page 949 (KS X 1001 with the unified extension).
constexpr bool is_uhc_lead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// The longest prefix of `text` of at most `max_bytes` bytes that ends on a
// character boundary, walking characters with `is_lead`. Also stops at NUL.
template <typename LeadTest>
constexpr std::size_t bounded_length(std::string_view text, std::size_t max_bytes, LeadTest is_lead) {
  // Text that fits, holds no NUL and does not end in a lead byte is whole
  // whichever way its characters fall: the walk could only stop at a lead
  // byte in the last place. Most texts are, and are cut on every copy.
  if (text.size() <= max_bytes && (text.empty() || !is_lead(static_cast<unsigned char>(text.back()))) &&
      text.find('\0') == std::string_view::npos)
    return text.size();
  std::size_t i = 0;
  while (i < text.size() && text[i] != '\0') {
    std::size_t w = is_lead(static_cast<unsigned char>(text[i])) ? 2 : 1;
    if (i + w > max_bytes || i + w > text.size()) break;
    i += w;
  }
  return i;
}

constexpr std::size_t sjis_bounded_length(std::string_view text, std::size_t max_bytes) {
  return bounded_length(text, max_bytes, is_sjis_lead);
}
// The length of the text in the `size` bytes at `field` (up to its first
// NUL) as a field `width` bytes wide holds it: cut to width - 1 bytes at a
// Shift-JIS character boundary. `width` is at least 1.
inline std::size_t sjis_field_length(const char* field, std::size_t size, std::size_t width) {
  const void* nul = std::memchr(field, 0, size);
  std::size_t n = nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : size;
  if (n > width - 1 || (n > 0 && is_sjis_lead(static_cast<unsigned char>(field[n - 1]))))
    n = sjis_bounded_length(std::string_view(field, n), width - 1);
  return n;
}

constexpr std::size_t uhc_bounded_length(std::string_view text, std::size_t max_bytes) {
  return bounded_length(text, max_bytes, is_uhc_lead);
}

}  // namespace qvt::platform
