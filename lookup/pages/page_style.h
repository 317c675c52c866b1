#pragma once
// The fonts and colours of the look-up pages, read from the current settings
// each time a page is built, and the page heads written from them.
#include <cstdint>
#include <cstdio>
#include <string>

namespace qvt::lookup {

struct PageStyle {
  std::string japanese_face = "ＭＳ 明朝";  // UTF-8
  std::string korean_face = "KS Gothic";
  int size_tenths = 160;                     // font size in tenths of a point
  std::uint32_t japanese_color = 0;          // stored as 0x00BBGGRR
  std::uint32_t korean_color = 16711680;
};

// "rrggbb" for a colour stored as 0x00BBGGRR; CSS wants red first.
std::string CssColor(std::uint32_t colorref);

// Head of the examples page: styles .jp and .kr at `points` and "<BODY>".
std::u16string BuildHtmlHeader(const PageStyle& style, int points);

// Head of an entry page: styles with line heights, "<BODY>", then the
// Japanese span and the bold headword opened.
std::u16string BuildEntryHeader(const PageStyle& style);

std::u16string Utf16Of(const std::string& utf8);

// The pages are UTF-16 but their patterns are byte strings: printed in UTF-8
// and converted.
template <typename... Values>
std::string PrintUtf8(const char* pattern, Values... values) {
  int n = std::snprintf(nullptr, 0, pattern, values...);
  if (n <= 0) return {};
  std::string out(static_cast<std::size_t>(n), '\0');
  std::snprintf(out.data(), out.size() + 1, pattern, values...);
  return out;
}

}  // namespace qvt::lookup
