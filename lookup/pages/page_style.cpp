/*
 * Turns the style settings into the opening part of a page. Both heads are printed as UTF-8 and
 * converted once they are complete. They end inside the body, so the caller appends the content
 * and the closing tags.
 */
#include "lookup/pages/page_style.h"

#include "platform/code_page.h"

namespace qvt::lookup {

std::string CssColor(std::uint32_t colorref) {
  // For example, 16711680 is 0xFF0000: red 0, green 0, blue 255, printed as "0000ff". The masks
  // drop the top byte, so six digits and the terminator fit in the text.
  unsigned red = colorref & 0xFF, green = (colorref >> 8) & 0xFF, blue = (colorref >> 16) & 0xFF;
  char text[8];
  std::snprintf(text, sizeof text, "%06x", (red << 16) | (green << 8) | blue);
  return text;
}

std::u16string Utf16Of(const std::string& utf8) {
  return platform::to_utf16(utf8, platform::CodePage::Utf8).text;
}

namespace {

constexpr const char* kHeadOpen = "<HTML>\n<HEAD>\n<STYLE type=\"text/css\">\n<!--\n";
constexpr const char* kHeadClose = "</STYLE>\n</HEAD>\n<BODY>\n";

}  // namespace

std::u16string BuildHtmlHeader(const PageStyle& style, int points) {
  std::string head = kHeadOpen;
  head += PrintUtf8("\t.jp { font-family: %s; font-size: %dpt; color: #%s; }\n"
                "\t.kr { font-family: %s; font-size: %dpt; color: #%s; }\n-->\n",
                style.japanese_face.c_str(), points, CssColor(style.japanese_color).c_str(),
                style.korean_face.c_str(), points, CssColor(style.korean_color).c_str());
  head += kHeadClose;
  return Utf16Of(head);
}

std::u16string BuildEntryHeader(const PageStyle& style) {
  // Whole points only: 160 and 165 both give 16, with a line height of 19.
  int points = style.size_tenths / 10;
  std::string head = kHeadOpen;
  head += PrintUtf8("\t.jp { font-family: %s; font-size: %dpt; color: #%s; line-height: %dpt;}\n"
                "\t.kr { font-family: %s; font-size: %dpt; color: #%s; line-height: %dpt }\n-->\n",
                style.japanese_face.c_str(), points, CssColor(style.japanese_color).c_str(), points + 3,
                style.korean_face.c_str(), points, CssColor(style.korean_color).c_str(), points + 3);
  head += kHeadClose;
  head += "<span class='jp'><B>";
  return Utf16Of(head);
}

}  // namespace qvt::lookup
