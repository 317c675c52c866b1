/*
 * Builds a GTK toolbar from a table of commands and turns button clicks and drop-down picks into
 * calls of one command callback. Create has to run first: it makes the bar and fills the map from
 * command id to tool item, which the other methods look things up in. InsertSelector can then put
 * a combo box where one of those buttons stood. The signal handlers get the object as a raw
 * pointer, so it must stay at its address for as long as the widgets can emit signals.
 */
#include "editor/ui/gtk_plain_toolbar.h"

#include "platform/gtk/widget_font.h"

namespace qvt::editor {
namespace {

// Each button carries its command id under this key, so a single click handler serves them all.
constexpr const char* kCommandKey = "qvt-command";

// The desktop's icons for the commands that have a usual one.
const char* IconName(platform::CommandId id) {
  static const std::map<platform::CommandId, const char*> kIcons = {
      {57600, "document-new"}, {57601, "document-open"}, {57603, "document-save"}, {57636, "edit-find"},
      {57635, "edit-cut"},     {57634, "edit-copy"},     {57637, "edit-paste"},    {57643, "edit-undo"},
      {32793, "process-stop"}, {57667, "help-browser"},
  };
  // A null result is an ordinary answer: it makes Create show the command's label instead of an
  // icon.
  const auto it = kIcons.find(id);
  return it == kIcons.end() ? nullptr : it->second;
}

}  // namespace

GtkPlainToolbar::GtkPlainToolbar(GtkBox* area, std::function<void(platform::CommandId)> command)
    : area_(area), command_(std::move(command)) {}

bool GtkPlainToolbar::Create(std::span<const ToolbarButton> buttons) {
  bar_ = gtk_toolbar_new();
  // In this style GTK puts text beside an icon only for items marked important, so buttons with an
  // icon show the icon alone.
  gtk_toolbar_set_style(GTK_TOOLBAR(bar_), GTK_TOOLBAR_BOTH_HORIZ);
  gtk_toolbar_set_icon_size(GTK_TOOLBAR(bar_), GTK_ICON_SIZE_SMALL_TOOLBAR);
  for (const ToolbarButton& button : buttons) {
    GtkToolItem* item = nullptr;
    // Id 0 stands for a separator. It takes a position on the bar but gets no entry in items_.
    if (button.id == 0) {
      item = gtk_separator_tool_item_new();
    } else {
      const char* icon = IconName(button.id);
      item = gtk_tool_button_new(nullptr, button.label);
      if (icon != nullptr) {
        gtk_tool_button_set_icon_name(GTK_TOOL_BUTTON(item), icon);
      } else {
        gtk_tool_item_set_is_important(item, TRUE);  // shows its label beside the icons
      }
      gtk_tool_item_set_tooltip_text(item, button.label);
      // The id is stored in the pointer value itself, so there is nothing to allocate or free.
      g_object_set_data(G_OBJECT(item), kCommandKey, GUINT_TO_POINTER(button.id));
      g_signal_connect(item, "clicked", G_CALLBACK(on_clicked), this);
      items_[button.id] = item;
    }
    gtk_toolbar_insert(GTK_TOOLBAR(bar_), item, -1);
  }
  gtk_box_pack_start(area_, bar_, TRUE, TRUE, 0);
  // Has to come before the no-show-all flag, which would make this call pass over the bar.
  gtk_widget_show_all(bar_);
  // Shown or hidden by the frame alone, not with the rest of the window.
  gtk_widget_set_no_show_all(bar_, TRUE);
  return true;
}

// Needs a bar and an item for `id`; without them it returns false and changes nothing. The drop
// height is not used.
bool GtkPlainToolbar::InsertSelector(platform::CommandId id, int width, int, std::span<const char* const> items) {
  const auto it = items_.find(id);
  if (bar_ == nullptr || it == items_.end()) return false;
  // Read while the old button is still on the bar. A button at index 4 is destroyed below and the
  // holder goes in at 4, so the items after it keep their positions.
  const int place = gtk_toolbar_get_item_index(GTK_TOOLBAR(bar_), it->second);
  selector_ = gtk_combo_box_text_new();
  selector_id_ = id;
  for (const char* text : items) gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(selector_), text);
  gtk_widget_set_size_request(selector_, width, -1);
  gtk_widget_set_valign(selector_, GTK_ALIGN_CENTER);
  g_signal_connect(selector_, "changed", G_CALLBACK(on_selector_changed), this);
  GtkToolItem* holder = gtk_tool_item_new();
  gtk_container_add(GTK_CONTAINER(holder), selector_);
  gtk_widget_destroy(GTK_WIDGET(it->second));
  gtk_toolbar_insert(GTK_TOOLBAR(bar_), holder, place);
  gtk_widget_show_all(GTK_WIDGET(holder));
  // The old pointer is dead by now. With the holder in the map, SetButtonState greys the selector
  // like any button.
  it->second = holder;
  return true;
}

int GtkPlainToolbar::ItemHeight(int index) const {
  if (bar_ == nullptr) return 0;
  GtkToolItem* item = gtk_toolbar_get_nth_item(GTK_TOOLBAR(bar_), index);
  if (item == nullptr) return 0;
  // A place that holds a control is as high as the bar's buttons, whatever
  // the control's own height.
  if (!GTK_IS_TOOL_BUTTON(item)) {
    // If the bar has no button at all, the item's own height is the answer.
    for (const auto& [id, other] : items_) {
      if (GTK_IS_TOOL_BUTTON(other)) {
        item = other;
        break;
      }
    }
  }
  int minimum = 0, natural = 0;
  gtk_widget_get_preferred_height(GTK_WIDGET(item), &minimum, &natural);
  return natural;
}

bool GtkPlainToolbar::SetSelectorFont(const platform::FontSpec& font) {
  if (selector_ == nullptr) return false;
  platform::set_widget_font(selector_, font);
  return true;
}

void GtkPlainToolbar::SetSelection(int item) {
  if (selector_ == nullptr) return;
  // GTK emits "changed" for a selection set by code too. The flag makes on_selector_changed ignore
  // it, else showing a direction would run the selector's command.
  setting_selection_ = true;
  gtk_combo_box_set_active(GTK_COMBO_BOX(selector_), item);
  setting_selection_ = false;
}

int GtkPlainToolbar::Selection() const {
  return selector_ == nullptr ? -1 : gtk_combo_box_get_active(GTK_COMBO_BOX(selector_));
}

void GtkPlainToolbar::SetVisible(bool visible) {
  if (bar_ != nullptr) gtk_widget_set_visible(bar_, visible);
}

bool GtkPlainToolbar::Visible() const { return bar_ != nullptr && gtk_widget_get_visible(bar_); }

GtkWidget* GtkPlainToolbar::item(platform::CommandId id) const {
  const auto it = items_.find(id);
  return it == items_.end() ? nullptr : GTK_WIDGET(it->second);
}

void GtkPlainToolbar::SetButtonState(platform::CommandId id, const platform::CommandState& state) {
  if (GtkWidget* widget = item(id)) gtk_widget_set_sensitive(widget, state.enabled);
}

void GtkPlainToolbar::on_clicked(GtkToolButton* button, gpointer self) {
  auto* bar = static_cast<GtkPlainToolbar*>(self);
  if (bar->command_) bar->command_(GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(button), kCommandKey)));
}

// Reports only the selector's command id; the item picked has to be read through Selection().
void GtkPlainToolbar::on_selector_changed(GtkComboBox*, gpointer self) {
  auto* bar = static_cast<GtkPlainToolbar*>(self);
  if (!bar->setting_selection_ && bar->command_) bar->command_(bar->selector_id_);
}

}  // namespace qvt::editor
