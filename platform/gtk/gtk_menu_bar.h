#pragma once
// A menu bar (platform/menu.h) shown as a GtkMenuBar: activating an item
// runs its command, and items are enabled and checked by command id. For
// the GTK thread; the widget lives as long as the window it is packed in.
#include <gtk/gtk.h>

#include <functional>
#include <map>

#include "platform/menu.h"

namespace qvt::platform {

class GtkMenuBarView {
 public:
  explicit GtkMenuBarView(std::function<void(CommandId)> command);
  GtkMenuBarView(const GtkMenuBarView&) = delete;
  GtkMenuBarView& operator=(const GtkMenuBarView&) = delete;

  GtkWidget* widget() const { return bar_; }
  // Replaces what the bar shows.
  void set_menu(const MenuBar& menu);
  void set_state(CommandId id, const CommandState& state);
  bool checked(CommandId id) const;
  // The item of command `id`, or null (for tests).
  GtkWidget* item(CommandId id) const;

 private:
  void add_items(GtkWidget* shell, const std::vector<MenuItem>& items);
  static void on_activate(GtkMenuItem* item, gpointer self);

  std::function<void(CommandId)> command_;
  GtkWidget* bar_;
  std::map<CommandId, GtkWidget*> items_;
  int quiet_ = 0;  // checks set by the program run no command
};

// The text of a menu item as GTK shows it: "&" mnemonics become "_", a
// literal "_" is doubled, and the key's name after "\t" is left out.
std::string gtk_menu_label(std::string_view text);

}  // namespace qvt::platform
