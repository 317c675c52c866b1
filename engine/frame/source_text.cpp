/*
 * Brings the caller's source text into the code page an engine works in. SourceInCodePage gets the
 * bytes from SourceBytes, takes UTF-8 through DecodeEngineUtf8 or UTF-16 through the platform
 * reader to UTF-16 units, and converts those to the target. When that yields nothing, it falls
 * back to the source bytes.
 */
#include "engine/frame/source_text.h"

namespace qvt::frame {

std::optional<std::u16string> DecodeEngineUtf8(std::string_view bytes) {
  if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) bytes = bytes.substr(0, nul);
  std::u16string out(bytes.size(), u'\0');  // never more units than bytes
  char16_t* p = out.data();
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char b0 = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    if (b0 < 0x80) length = 1;
    else if ((b0 & 0xE0) == 0xC0) length = 2;
    else if ((b0 & 0xF0) == 0xE0) length = 3;
    else if ((b0 & 0xF8) == 0xF0) length = 4;
    else if ((b0 & 0xFC) == 0xF8) length = 5;
    else return std::nullopt;  // a continuation byte or 0xFC-0xFF in lead position
    // Tested before the continuation bytes are read, so the index stays inside the text; a
    // sequence cut off by the end makes the whole text invalid.
    if (i + length > bytes.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return std::nullopt;
    const unsigned b1 = length > 1 ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    const unsigned b2 = length > 2 ? static_cast<unsigned char>(bytes[i + 2]) : 0;
    switch (length) {
      case 1: *p++ = static_cast<char16_t>(b0); break;
      // The mask strips the marker bits of the lead byte: C3 A9 gives 0xC0 | 0x29, U+00E9.
      case 2: *p++ = static_cast<char16_t>(((b0 * 64) & 0x7FF) | (b1 & 0x3F)); break;
      // The final mask drops what the lead's marker bits leave above 16 bits: E3 81 82 sums to
      // 0xE3042 and becomes U+3042.
      case 3: *p++ = static_cast<char16_t>((b0 * 4096 + ((b1 * 64) & 0xFFF) + (b2 & 0x3F)) & 0xFFFF); break;
      default: *p++ = u'\u3013'; break;
    }
    i += length;
  }
  // The string was sized at one unit per byte, so it is cut to the units written.
  out.resize(static_cast<std::size_t>(p - out.data()));
  return out;
}

std::string_view SourceBytes(const char* source, int input_code_page) {
  if (source == nullptr) return {};
  if (input_code_page != kCodePageUtf16) return std::string_view(source);
  // A zero UTF-16 unit ends the text; units are read bytewise, since the
  // caller's buffer need not be aligned.
  std::size_t n = 0;
  while (source[n] != '\0' || source[n + 1] != '\0') n += 2;
  // The view leaves out the terminator and points into the caller's buffer, so it is valid only as
  // long as that buffer.
  return std::string_view(source, n);
}

std::string SourceInCodePage(const char* source, int input_code_page, platform::CodePage target) {
  const std::string_view bytes = SourceBytes(source, input_code_page);
  if (input_code_page == kCodePageUtf8) {
    auto decoded = DecodeEngineUtf8(bytes);
    if (!decoded || decoded->empty()) return std::string(bytes);
    std::string converted = platform::from_utf16(*decoded, target, "?").bytes;
    return converted.empty() ? std::string(bytes) : converted;
  }
  if (input_code_page == kCodePageUtf16) {
    std::string converted = platform::from_utf16(platform::utf16_from_le_bytes(bytes), target, "?").bytes;
    // Nothing converted: the source bytes up to their first zero byte.
    return converted.empty() ? std::string(source != nullptr ? std::string_view(source) : std::string_view{})
                             : converted;
  }
  return std::string(bytes);
}

}  // namespace qvt::frame
