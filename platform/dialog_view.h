#pragma once
// A dialog as its model sees it: controls addressed by their template ids,
// holding UTF-8 text. The model keeps the dialog's state and logic and drives
// the controls through this port; the window system renders them (GTK, from
// a control table: platform/gtk/gtk_dialog_view.h) and reports what the user
// did as DialogEvents. FakeDialogView holds plain values for tests.
//
// Lists, combo boxes and tabs share the item calls. Inserting an item before
// a list's selected one keeps that item selected, as list boxes do. Changes
// made through the port never come back as events. For the thread that owns
// the dialog.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/canvas.h"

namespace qvt::platform {

using ControlId = int;

inline constexpr int kDialogOk = 1;      // the dialog ended with OK
inline constexpr int kDialogCancel = 2;  // ... with Cancel

// How a tab control draws its captions: the selected one and the others.
struct TabLook {
  int selected_weight = 400;
  Color selected_color;
  int other_weight = 400;
  Color other_color;
  bool others_lower = false;  // the other captions sit at the bottom of their tab
  bool operator==(const TabLook&) const = default;
};

class DialogView {
 public:
  static constexpr int kNone = -1;

  virtual ~DialogView() = default;

  virtual void set_caption(std::string_view text) = 0;
  virtual void set_text(ControlId id, std::string_view text) = 0;
  virtual std::string text(ControlId id) const = 0;
  virtual void enable(ControlId id, bool on) = 0;
  virtual bool enabled(ControlId id) const = 0;
  virtual void show(ControlId id, bool on) = 0;
  virtual bool visible(ControlId id) const = 0;
  virtual void set_focus(ControlId id) = 0;
  // The control with the keyboard focus, kNone when none of the dialog's has.
  virtual ControlId focus() const = 0;
  virtual void place(ControlId id, const Rect& rect) = 0;
  virtual void set_font(ControlId id, const FontSpec& font) = 0;

  // Items of lists, combo boxes and tabs.
  virtual int item_count(ControlId id) const = 0;
  virtual std::optional<std::string> item_text(ControlId id, int index) const = 0;
  // Inserts before `index` (kNone: at the end); the new item's index.
  virtual int insert_item(ControlId id, int index, std::string_view text) = 0;
  virtual bool delete_item(ControlId id, int index) = 0;
  virtual void clear_items(ControlId id) = 0;
  // Selects item `index`, kNone for none; lists scroll it into view.
  virtual void set_selection(ControlId id, int index) = 0;
  virtual int selection(ControlId id) const = 0;

  // Lists: the first item shown and how many rows fit.
  virtual int top_index(ControlId id) const = 0;
  virtual int visible_rows(ControlId id) const = 0;

  // The edit part of a combo box or an edit field, in UTF-16 units.
  virtual std::pair<int, int> edit_selection(ControlId id) const = 0;
  virtual void replace_edit_selection(ControlId id, std::string_view text, bool can_undo) = 0;

  virtual void set_tab_look(ControlId id, const TabLook& look) = 0;

  // Ends the dialog: its run returns `result`.
  virtual void end(int result) = 0;
};

// What the user did to a control.
enum class DialogEventKind {
  Clicked,           // a button
  Enter,             // the Enter key, with the control that has the focus
  Escape,
  TextChanged,       // the edit part of a combo box or an edit field
  SelectionChanged,  // lists, combo boxes, tabs
  FocusIn,
  FocusOut,
  KeyDown,           // lists: `key` and whether the key is held down
  KeyUp,
  LineUp,            // lists: the scroll bar or wheel moved one line
  LineDown,
  Command,           // a menu command: `id` is the command
  Close,             // the window's close box
};

// Key codes the models look at, as the system numbers them.
enum : int { kKeyPageUp = 0x21, kKeyPageDown = 0x22, kKeyUp = 0x26, kKeyDown = 0x28 };

struct DialogEvent {
  DialogEventKind kind = DialogEventKind::Clicked;
  ControlId id = DialogView::kNone;
  int key = 0;
  bool repeat = false;
};

}  // namespace qvt::platform
