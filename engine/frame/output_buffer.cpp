/*
 * Fits encoded text into a caller's buffer, counting in units of one byte or, for UTF-16, two.
 * When text and terminator do not fit, clean_prefix_units decides how much can stay without
 * splitting a character.
 */
#include "engine/frame/output_buffer.h"

#include <algorithm>
#include <cstring>

#include "engine/exchange/exchange_formats.h"
#include "engine/frame/source_text.h"
#include "platform/text_bounds.h"

namespace qvt::frame {
namespace {

// The longest prefix of at most `max_units` units that ends on a character
// boundary, in units.
std::size_t clean_prefix_units(std::string_view encoded, int code_page, std::size_t max_units) {
  switch (code_page) {
    case kCodePageEngine:
    case kCodePageShiftJis: return platform::sjis_bounded_length(encoded, max_units);
    case kCodePageKs: return platform::uhc_bounded_length(encoded, max_units);
    case kCodePageUtf8: {
      // encoded[n] is the first byte left out; while it is a continuation byte, the cut lies
      // inside a character. With a three-byte character at offset 4 and a limit of 6, n goes 6, 5,
      // 4.
      std::size_t n = std::min(max_units, encoded.size());
      while (n > 0 && n < encoded.size() && (static_cast<unsigned char>(encoded[n]) & 0xC0) == 0x80) --n;
      return n;
    }
    default: {  // UTF-16: never keep the first half of a surrogate pair alone
      std::size_t n = std::min(max_units, encoded.size() / 2);
      if (n > 0) {
        const unsigned unit = static_cast<unsigned char>(encoded[2 * n - 2]) |
                              static_cast<unsigned>(static_cast<unsigned char>(encoded[2 * n - 1])) << 8;
        if (unit >= 0xD800 && unit <= 0xDBFF) --n;
      }
      return n;
    }
  }
}

}  // namespace

int WriteOutput(std::string_view encoded, int code_page, char* out, std::int32_t* size) {
  const std::size_t unit = code_page == kCodePageUtf16 ? 2 : 1;
  const std::size_t n = encoded.size() / unit;
  const std::int32_t capacity = *size;
  // Strictly less keeps a unit for the terminator: 9 units fit a capacity of 10, while 10 units do
  // not and ask for 11.
  if (capacity > 0 && n < static_cast<std::size_t>(capacity)) {
    std::memcpy(out, encoded.data(), n * unit);
    std::memset(out + n * unit, 0, unit);
    return engine::kResultOk;
  }
  *size = static_cast<std::int32_t>(n + 1);
  // With a capacity of zero or less, `out` is not touched and only the size is reported.
  if (capacity >= 1) {
    const std::size_t keep = clean_prefix_units(encoded, code_page, static_cast<std::size_t>(capacity) - 1);
    std::memcpy(out, encoded.data(), keep * unit);
    std::memset(out + keep * unit, 0, unit);
  }
  return engine::kResultOutputTooSmall;
}

}  // namespace qvt::frame
