/*
 * Answers each query with an empty, zero or false value and ignores both setters, whatever the
 * arguments are.
 */
#include "platform/gtk/gtk_input_method.h"

namespace qvt::platform {

std::vector<InstalledLayout> GtkInputMethod::layouts(std::size_t) const { return {}; }
KeyboardLayout GtkInputMethod::current_layout() const { return 0; }
void GtkInputMethod::activate_layout(KeyboardLayout) {}
bool GtkInputMethod::is_open(ImeWindow) const { return false; }
void GtkInputMethod::set_open(ImeWindow, bool) {}

}  // namespace qvt::platform
