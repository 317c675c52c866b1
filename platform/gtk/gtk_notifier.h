#pragma once
// Message boxes as modal GTK message dialogs, beeps through the display.
// The parent window (may be null) must outlive the notifier. For the GTK
// thread only, despite the base class allowing any thread.
#include <gtk/gtk.h>

#include "platform/notifier.h"

namespace qvt::platform {

class GtkNotifier final : public Notifier {
 public:
  explicit GtkNotifier(GtkWindow* parent = nullptr) : parent_(parent) {}
  void set_parent(GtkWindow* parent) { parent_ = parent; }

  MessageAnswer message_box(std::string_view title, std::string_view text, NotifyIcon icon,
                            MessageButtons buttons = MessageButtons::Ok) override;
  void beep(BeepKind kind) override;

 private:
  GtkWindow* parent_;
};

}  // namespace qvt::platform
