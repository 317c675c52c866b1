/*
 * Turns UTF-16 text into percent escapes and back, in buffers the caller supplies. Both directions
 * handle an item whole or not at all, so the count of units consumed and the stop position each
 * name the first input not converted.
 */
#include "lookup/dict/url_codec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace qvt::lookup {
namespace {

std::optional<unsigned> parse_hex(std::string_view digits) {
  // Undoes the encoder's space padding, at the front only: "  E9" is 0xE9, while a space after a
  // digit makes the whole number fail.
  std::size_t i = 0;
  while (i < digits.size() && digits[i] == ' ') ++i;
  if (i == digits.size()) return std::nullopt;
  unsigned value = 0;
  for (; i < digits.size(); ++i) {
    char c = digits[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (d < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(d);
  }
  return value;
}

}  // namespace

int UrlEncodeWide(char* destination, int destination_size, const char16_t* source, int count) {
  if (!destination || !source || count <= 0 || destination_size < 0) return 0;
  int written = 0;
  int consumed = 0;
  for (; consumed < count && source[consumed] != 0; ++consumed) {
    char16_t c = source[consumed];
    // The longest item is six characters, such as "%u672C", and snprintf adds a terminator.
    char item[8];
    int len;
    if (c == u'.' || c == u'_' || c == u'-') {
      item[0] = static_cast<char>(c);
      len = 1;
    } else if (c == u' ') {
      item[0] = '+';
      len = 1;
    } else if (c < 0x80) {
      len = std::snprintf(item, sizeof item, "%%%2X", static_cast<unsigned>(c));
    } else {
      len = std::snprintf(item, sizeof item, "%%u%4X", static_cast<unsigned>(c));
    }
    // The extra one reserves the terminator: with 7 bytes two items of three fit, and a third
    // would need 10.
    if (written + len + 1 > destination_size) break;
    std::memcpy(destination + written, item, static_cast<std::size_t>(len));
    written += len;
  }
  // Given the reserve above, this is false only for a destination of zero bytes.
  if (written < destination_size) destination[written] = '\0';
  return consumed;
}

int UrlDecodeWide(char16_t* destination, int maximum_units, const char* source, int source_length, int* stop) {
  int pos = 0;
  int written = 0;
  // Done before the source is looked at, so a null source still leaves an empty string.
  if (destination && maximum_units > 0) destination[0] = 0;
  if (destination && source && maximum_units > 0) {
    std::string_view src(source, static_cast<std::size_t>(std::max(source_length, 0)));
    while (pos < static_cast<int>(src.size()) && src[pos] != '\0' && written < maximum_units - 1) {
      char16_t unit;
      int used;
      if (src[pos] == '%') {
        bool wide = pos + 1 < static_cast<int>(src.size()) && (src[pos + 1] == 'u' || src[pos + 1] == 'U');
        int start = pos + (wide ? 2 : 1);
        int digits = wide ? 4 : 2;
        // Leaves pos on the "%": for "ab%4" the digits would end at 5, past the length 4, and
        // decoding stops at 2.
        if (start + digits > static_cast<int>(src.size())) break;
        std::optional<unsigned> v = parse_hex(src.substr(static_cast<std::size_t>(start), digits));
        if (!v) break;
        unit = static_cast<char16_t>(*v);
        used = start + digits - pos;
      } else {
        // Going through unsigned char keeps bytes from 0x80 up at 0x80-0xFF where char is signed.
        unit = src[pos] == '+' ? u' ' : static_cast<char16_t>(static_cast<unsigned char>(src[pos]));
        used = 1;
      }
      destination[written++] = unit;
      destination[written] = 0;
      pos += used;
    }
  }
  if (stop) *stop = pos;
  return written;
}

}  // namespace qvt::lookup
