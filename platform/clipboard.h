#pragma once
// The desktop clipboard: a Unicode text and an "HTML Format" text.
//
// The port speaks UTF-8; text kept in a code page goes through
// `put_clipboard_text` / `clipboard_text_in`, which convert it with
// platform/code_page.h. MemoryClipboard is the fake, which tests can also
// make fail like a clipboard another program holds open; the GTK clipboard
// is in platform/gtk/. For the user-interface thread.
#include <optional>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace qvt::platform {

struct ClipboardContent {
  std::optional<std::string> text;  // UTF-8
  // "HTML Format" data: a "Version:0.9" header with byte offsets, then the
  // document. Programs outside the system are offered the document alone,
  // and HTML they put on the clipboard reads as a plain document.
  std::optional<std::string> html;
  bool operator==(const ClipboardContent&) const = default;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces the whole clipboard; false when it cannot be taken.
  virtual bool put(const ClipboardContent& content) = 0;
  // What the clipboard holds; nothing when it cannot be read.
  virtual std::optional<ClipboardContent> take() = 0;
};

class MemoryClipboard final : public Clipboard {
 public:
  bool put(const ClipboardContent& content) override;
  std::optional<ClipboardContent> take() override;
  void fail(bool failing) { failing_ = failing; }
  const ClipboardContent& content() const { return content_; }

 private:
  ClipboardContent content_;
  bool failing_ = false;
};

// The document part of "HTML Format" data (StartHTML to EndHTML); the data
// unchanged when its header is missing or its offsets do not fit it.
std::string_view html_document_of(std::string_view data);

// Puts `bytes` (text in code page `from`) on the clipboard as Unicode text.
// Characters the code page cannot express do not occur in it; invalid
// bytes become U+FFFD.
bool put_clipboard_text(Clipboard& clipboard, std::string_view bytes, CodePage from);
// The clipboard's text in code page `to`, characters it lacks as `default_char`;
// nothing when the clipboard cannot be read or holds no text.
std::optional<Encoded> clipboard_text_in(Clipboard& clipboard, CodePage to, std::string_view default_char = "?");

}  // namespace qvt::platform
