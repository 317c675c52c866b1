#pragma once
// The input-method port of the GTK programs. GTK chooses the input method
// of a text widget itself (through its input-method context and the
// desktop's input-method framework) and offers no keyboard layouts to list
// or switch, so this port lists none and changes nothing: the editor's
// switching by language then does nothing, as it does where a named input
// method is not installed. Stateless; for the GTK thread.
#include "platform/input_method.h"

namespace qvt::platform {

class GtkInputMethod final : public InputMethodPort {
 public:
  std::vector<InstalledLayout> layouts(std::size_t limit) const override;
  KeyboardLayout current_layout() const override;
  void activate_layout(KeyboardLayout layout) override;
  bool is_open(ImeWindow window) const override;
  void set_open(ImeWindow window, bool open) override;
};

}  // namespace qvt::platform
