/*
 * Carries text between code pages and a UTF-8 clipboard, and cuts the document out of HTML data by
 * the byte offsets in its header. The text helpers use only the Clipboard interface, so they work
 * over any implementation. Putting text replaces the whole content, HTML included.
 */
#include "platform/clipboard.h"

#include <charconv>

namespace qvt::platform {
namespace {

// The decimal number after `field` in the header, if there is one.
std::optional<std::size_t> header_number(std::string_view header, std::string_view field) {
  const std::size_t at = header.find(field);
  if (at == std::string_view::npos) return std::nullopt;
  const char* begin = header.data() + at + field.size();
  std::size_t value = 0;
  const auto [end, ec] = std::from_chars(begin, header.data() + header.size(), value);
  // An unsigned from_chars accepts no minus sign and reports overflow, so "-1" yields nothing.
  if (ec != std::errc{} || end == begin) return std::nullopt;
  return value;
}

}  // namespace

std::string_view html_document_of(std::string_view data) {
  if (!data.starts_with("Version:")) return data;
  // Stopping at the first '<' keeps field names inside the document from being read as offsets;
  // without one, everything is header.
  const std::string_view header = data.substr(0, data.find('<'));
  const auto start = header_number(header, "StartHTML:");
  const auto end = header_number(header, "EndHTML:");
  // Requiring start <= end <= size keeps the subtraction below from wrapping.
  if (!start || !end || *start < header.size() || *start > *end || *end > data.size()) return data;
  return data.substr(*start, *end - *start);
}

bool MemoryClipboard::put(const ClipboardContent& content) {
  if (failing_) return false;
  content_ = content;
  return true;
}

std::optional<ClipboardContent> MemoryClipboard::take() {
  if (failing_) return std::nullopt;
  // Returns a copy, so the content stays for later calls.
  return content_;
}

bool put_clipboard_text(Clipboard& clipboard, std::string_view bytes, CodePage from) {
  ClipboardContent content;
  content.text = convert(bytes, from, CodePage::Utf8).bytes;
  return clipboard.put(content);
}

std::optional<Encoded> clipboard_text_in(Clipboard& clipboard, CodePage to, std::string_view default_char) {
  const auto content = clipboard.take();
  if (!content || !content->text) return std::nullopt;
  return convert(*content->text, CodePage::Utf8, to, default_char);
}

}  // namespace qvt::platform
