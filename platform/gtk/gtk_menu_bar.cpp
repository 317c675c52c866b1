/*
 * Turns a tree of menu items into GTK widgets and routes their activation back as command ids.
 * set_menu rebuilds the whole tree and fills one id-to-widget map across all submenu levels;
 * set_state, checked and item work through that map. Marks changed by the code itself emit the
 * same signal as a click, so quiet_ is raised around them and on_activate returns at once.
 */
#include "platform/gtk/gtk_menu_bar.h"

#include <string>

namespace qvt::platform {
namespace {

constexpr const char* kCommandKey = "qvt-command";

}  // namespace

// Works byte by byte, which leaves UTF-8 text whole because the bytes compared are ASCII.
// "&Cut_all\tCtrl+X" gives "_Cut__all", and "A && B" gives "A & B"; a lone "&" at the very end is
// kept as it is.
std::string gtk_menu_label(std::string_view text) {
  text = text.substr(0, text.find('\t'));
  std::string label;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '_') {
      label += "__";
    } else if (text[i] == '&' && i + 1 < text.size()) {
      label += text[i + 1] == '&' ? "&" : "_";
      if (text[i + 1] == '&') ++i;
    } else {
      label += text[i];
    }
  }
  return label;
}

GtkMenuBarView::GtkMenuBarView(std::function<void(CommandId)> command)
    : command_(std::move(command)), bar_(gtk_menu_bar_new()) {}

void GtkMenuBarView::set_menu(const MenuBar& menu) {
  // The map goes first, since its pointers would dangle once the old items are destroyed.
  items_.clear();
  GList* old = gtk_container_get_children(GTK_CONTAINER(bar_));
  // The list is a copy of the bar's children, so destroying them while walking it does no harm.
  for (GList* child = old; child != nullptr; child = child->next) gtk_widget_destroy(GTK_WIDGET(child->data));
  g_list_free(old);
  add_items(bar_, menu);
  gtk_widget_show_all(bar_);
}

void GtkMenuBarView::add_items(GtkWidget* shell, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    GtkWidget* widget = nullptr;
    if (item.is_separator()) {
      widget = gtk_separator_menu_item_new();
    } else {
      const std::string label = gtk_menu_label(item.text);
      widget = item.check ? gtk_check_menu_item_new_with_mnemonic(label.c_str())
                          : gtk_menu_item_new_with_mnemonic(label.c_str());
    }
    // An item with a submenu is never entered in the map or connected, even if it has an id. If
    // two items share an id, both run the command but the map holds the later one.
    if (!item.items.empty()) {
      GtkWidget* popup = gtk_menu_new();
      add_items(popup, item.items);
      gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), popup);
    } else if (item.id != 0) {
      g_object_set_data(G_OBJECT(widget), kCommandKey, GUINT_TO_POINTER(item.id));
      g_signal_connect(widget, "activate", G_CALLBACK(on_activate), this);
      items_[item.id] = widget;
    }
    gtk_menu_shell_append(GTK_MENU_SHELL(shell), widget);
  }
}

void GtkMenuBarView::on_activate(GtkMenuItem* item, gpointer self) {
  auto* view = static_cast<GtkMenuBarView*>(self);
  if (view->quiet_ > 0) return;
  if (GTK_IS_CHECK_MENU_ITEM(item)) {
    // GTK has turned the mark over already; the command decides it, from
    // the mark as it was.
    ++view->quiet_;
    // With the mark off, a click arrives here with it on; it is put back to off, and the command
    // then turns it on through set_state if it agrees.
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), !gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)));
    --view->quiet_;
  }
  if (!view->command_) return;
  view->command_(GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(item), kCommandKey)));
}

void GtkMenuBarView::set_state(CommandId id, const CommandState& state) {
  GtkWidget* widget = item(id);
  if (widget == nullptr) return;
  gtk_widget_set_sensitive(widget, state.enabled);
  // An empty checked value leaves the mark alone, as does a plain item without one.
  if (state.checked && GTK_IS_CHECK_MENU_ITEM(widget) &&
      gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(widget)) != *state.checked) {
    // Setting the mark emits "activate"; it is no command.
    ++quiet_;
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), *state.checked);
    --quiet_;
  }
}

bool GtkMenuBarView::checked(CommandId id) const {
  GtkWidget* widget = item(id);
  return widget != nullptr && GTK_IS_CHECK_MENU_ITEM(widget) &&
         gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(widget));
}

GtkWidget* GtkMenuBarView::item(CommandId id) const {
  const auto it = items_.find(id);
  return it == items_.end() ? nullptr : it->second;
}

}  // namespace qvt::platform
