#include "platform/clipboard.h"

namespace qvt::platform {

bool MemoryClipboard::put(const ClipboardContent& content) {
  if (failing_) return false;
  content_ = content;
  return true;
}

std::optional<ClipboardContent> MemoryClipboard::take() {
  if (failing_) return std::nullopt;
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
