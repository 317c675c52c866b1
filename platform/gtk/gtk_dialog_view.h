#pragma once
// DialogView on GTK 3: the controls of a dialog template built from a table
// into a fixed container, placed where the table (or the model, later) puts
// them. What the user does comes back through the event sink; the sink's
// answer to a key press says whether the key was taken. Changes made
// through the port raise no events. The window around the container, and
// what ending the dialog means, belong to the caller. For the GTK thread.
#include <gtk/gtk.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>

#include "platform/dialog_view.h"

namespace qvt::platform {

enum class ControlKind {
  Static,
  Group,          // a framed box with its caption
  Button,
  Edit,
  ComboDropDown,  // items with an edit field
  ComboDropList,  // items only
  List,
  Tab,            // a row of tabs without pages of their own
  Placeholder,    // an empty place for a widget of the caller's (attach)
};

struct ControlSpec {
  ControlId id = 0;
  ControlKind kind = ControlKind::Static;
  const char* text = "";  // UTF-8
  Rect rect;
};

using DialogEventSink = std::function<bool(const DialogEvent&)>;

class GtkDialogView final : public DialogView {
 public:
  GtkDialogView(std::span<const ControlSpec> controls, DialogEventSink sink);
  ~GtkDialogView() override;
  GtkDialogView(const GtkDialogView&) = delete;
  GtkDialogView& operator=(const GtkDialogView&) = delete;

  // The fixed container holding every control.
  GtkWidget* widget() const { return fixed_; }
  // The window whose title is the caption (may be null).
  void set_window(GtkWindow* window) { window_ = window; }
  void on_end(std::function<void(int)> handler) { end_handler_ = std::move(handler); }
  // Puts `child` into placeholder `id`, filling it.
  void attach(ControlId id, GtkWidget* child);
  // The widget that takes the focus and the keys of control `id`.
  GtkWidget* inner(ControlId id) const;
  // Sends the key to the window's focused control as the user would.
  void set_sink(DialogEventSink sink) { sink_ = std::move(sink); }

  void set_caption(std::string_view text) override;
  void set_text(ControlId id, std::string_view text) override;
  std::string text(ControlId id) const override;
  void enable(ControlId id, bool on) override;
  bool enabled(ControlId id) const override;
  void show(ControlId id, bool on) override;
  bool visible(ControlId id) const override;
  void set_focus(ControlId id) override;
  ControlId focus() const override;
  void place(ControlId id, const Rect& rect) override;
  void set_font(ControlId id, const FontSpec& font) override;
  int item_count(ControlId id) const override;
  std::optional<std::string> item_text(ControlId id, int index) const override;
  int insert_item(ControlId id, int index, std::string_view text) override;
  bool delete_item(ControlId id, int index) override;
  void clear_items(ControlId id) override;
  void set_selection(ControlId id, int index) override;
  int selection(ControlId id) const override;
  int top_index(ControlId id) const override;
  int visible_rows(ControlId id) const override;
  std::pair<int, int> edit_selection(ControlId id) const override;
  void replace_edit_selection(ControlId id, std::string_view text, bool can_undo) override;
  void set_tab_look(ControlId id, const TabLook& look) override;
  void end(int result) override;

  // For the signal handlers.
  struct Control;
  bool emit(const DialogEvent& event);
  bool quiet() const { return quiet_ > 0; }
  std::set<guint>& held_keys() { return held_keys_; }
  void restyle_tabs(Control& control);

 private:
  Control* find(ControlId id) const;
  void build(const ControlSpec& spec);

  GtkWidget* fixed_;
  GtkWindow* window_ = nullptr;
  DialogEventSink sink_;
  std::function<void(int)> end_handler_;
  std::map<ControlId, std::unique_ptr<Control>> controls_;
  std::set<guint> held_keys_;
  int quiet_ = 0;
};

}  // namespace qvt::platform
