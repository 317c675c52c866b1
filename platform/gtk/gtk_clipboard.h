#pragma once
// The desktop clipboard through GTK: the text as UTF8_STRING and the other
// text targets; the HTML as "HTML Format" (the data as it is, for programs
// of the system) and as "text/html" (its document, for everybody else).
// Reading waits for the owner's answer in a nested main loop, as GTK does.
// For the GTK thread.
#include "platform/clipboard.h"

namespace qvt::platform {

class GtkClipboardPort final : public Clipboard {
 public:
  bool put(const ClipboardContent& content) override;
  std::optional<ClipboardContent> take() override;
};

}  // namespace qvt::platform
