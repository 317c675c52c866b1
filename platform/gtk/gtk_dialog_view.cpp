/*
 * Builds a dialog's widgets from a list of control specs, places them at fixed coordinates in one
 * GtkLayout, and translates between GTK signals and DialogEvents. Each id maps to a Control
 * record, which is also the user data of that control's signal handlers; they turn signals into
 * events for the sink. Calls from the program look the record up by id and do nothing, or return a
 * neutral value, for an unknown id. Setters that hold a Quiet make Emit() drop the signals they
 * cause, so the sink does not hear the program's own changes echoed back.
 */
#include "platform/gtk/gtk_dialog_view.h"

#include <gdk/gdkkeysyms.h>

#include "platform/gtk/cairo_canvas.h"
#include "platform/gtk/widget_font.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace qvt::platform {

// One control's widgets and bookkeeping. For simple kinds outer and inner are the same widget;
// they differ for a list (scrolled window and tree view), an editable combo (combo and its entry)
// and a filled placeholder (box and attached child). Geometry, visibility and sensitivity go to
// outer, focus and font to inner.
struct GtkDialogView::Control {
  GtkDialogView* owner = nullptr;
  ControlId id = 0;
  ControlKind kind = ControlKind::Static;
  GtkWidget* outer = nullptr;  // what sits in the fixed container
  GtkWidget* inner = nullptr;  // what takes the focus, the keys and the text
  // Set for List controls alone; the reference from its creation is held here and dropped in the
  // view's destructor.
  GtkListStore* store = nullptr;
  // What sends this control's signals, held until the view goes: the
  // container around the view may be destroyed first, taking the widgets
  // with it, and the handlers must still be taken off.
  std::vector<GObject*> senders;
  // The plain titles of a Tab control's pages, in page order. Labels are rewritten from these, so
  // the list must change together with the notebook's pages.
  std::vector<std::string> tabs;
  // Empty until set_tab_look() is called; while empty, titles are shown as plain text.
  std::optional<TabLook> look;
};

namespace {

// Holds back Emit() for the length of a scope. It counts rather than sets a flag because scopes
// nest: clear_items() calls delete_item(), and the inner scope's end must not let signals through
// while the outer one is still at work.
class Quiet {
 public:
  explicit Quiet(int& depth) : depth_(depth) { ++depth_; }
  ~Quiet() { --depth_; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  int& depth_;
};

using Control = GtkDialogView::Control;

// Keypad keys share the code of their main-block twins. Other keys keep their GDK value with a
// high bit set, so 'a' (0x61) becomes 0x1000061.
int KeyCodeOf(guint keyval) {
  switch (keyval) {
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
      return kKeyUp;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
      return kKeyDown;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up:
      return kKeyPageUp;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down:
      return kKeyPageDown;
    default:
      return static_cast<int>(0x1000000 | keyval);  // no key the models look at
  }
}

// Reports signals that a program's own call can also set off, hence the quiet check. Key and
// scroll handlers call the view's emit() directly, as they need its answer or stem from user
// input.
void Emit(Control* c, DialogEventKind kind) {
  if (!c->owner->quiet()) c->owner->emit({kind, c->id, 0, false});
}

void OnClicked(GtkButton*, gpointer data) { Emit(static_cast<Control*>(data), DialogEventKind::Clicked); }
void OnActivate(GtkEntry*, gpointer data) { Emit(static_cast<Control*>(data), DialogEventKind::Enter); }

// Picking an item in an editable combo also rewrites its entry. With an item active the change is
// left to OnComboChanged, so one pick does not arrive as both a text change and a selection
// change.
void OnEntryChanged(GtkEditable*, gpointer data) {
  auto* c = static_cast<Control*>(data);
  if (c->kind == ControlKind::ComboDropDown && gtk_combo_box_get_active(GTK_COMBO_BOX(c->outer)) >= 0) return;
  Emit(c, DialogEventKind::TextChanged);
}

// Typing in an editable combo resets its active item to -1, which fires "changed" too; that case
// is skipped here because OnEntryChanged reports it.
void OnComboChanged(GtkComboBox* combo, gpointer data) {
  if (gtk_combo_box_get_active(combo) >= 0) Emit(static_cast<Control*>(data), DialogEventKind::SelectionChanged);
}

// GTK may fire this signal although the selected row is the same, so a SelectionChanged event does
// not prove that the index differs.
void OnTreeSelection(GtkTreeSelection*, gpointer data) {
  Emit(static_cast<Control*>(data), DialogEventKind::SelectionChanged);
}

// Returning FALSE lets the widget's own focus handling run as well; the same holds for OnFocusOut.
gboolean OnFocusIn(GtkWidget*, GdkEvent*, gpointer data) {
  Emit(static_cast<Control*>(data), DialogEventKind::FocusIn);
  return FALSE;
}
gboolean OnFocusOut(GtkWidget*, GdkEvent*, gpointer data) {
  Emit(static_cast<Control*>(data), DialogEventKind::FocusOut);
  return FALSE;
}

// GTK has no previous-key-state bit: a press of a key already held down is
// its auto-repeat.
gboolean OnListKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
  auto* c = static_cast<Control*>(data);
  // insert() reports false in .second when the key is already in the set. Holding Down thus gives
  // repeat = false for the first press and true for the following ones, until OnListKeyRelease
  // erases the key.
  bool repeat = !c->owner->held_keys().insert(event->keyval).second;
  // When the sink says it handled the key, TRUE stops the tree view from acting on it too, for
  // instance by moving its cursor a second time.
  return c->owner->emit({DialogEventKind::KeyDown, c->id, KeyCodeOf(event->keyval), repeat}) ? TRUE : FALSE;
}

gboolean OnListKeyRelease(GtkWidget*, GdkEventKey* event, gpointer data) {
  auto* c = static_cast<Control*>(data);
  c->owner->held_keys().erase(event->keyval);
  c->owner->emit({DialogEventKind::KeyUp, c->id, KeyCodeOf(event->keyval), false});
  return FALSE;
}

// Turns wheel steps and the sign of smooth scrolling into line events; a purely horizontal move
// has delta_y 0 and sends nothing. FALSE leaves the actual scrolling to GTK.
gboolean OnListScroll(GtkWidget*, GdkEventScroll* event, gpointer data) {
  auto* c = static_cast<Control*>(data);
  bool up = event->direction == GDK_SCROLL_UP || (event->direction == GDK_SCROLL_SMOOTH && event->delta_y < 0);
  bool down =
      event->direction == GDK_SCROLL_DOWN || (event->direction == GDK_SCROLL_SMOOTH && event->delta_y > 0);
  if (up || down) c->owner->emit({up ? DialogEventKind::LineUp : DialogEventKind::LineDown, c->id, 0, false});
  return FALSE;
}

// Choosing radio B while A is active toggles both buttons. Only the one switched on reports a
// click, whereas a check box reports both directions.
void OnToggled(GtkToggleButton* button, gpointer data) {
  if (gtk_toggle_button_get_active(button) || !GTK_IS_RADIO_BUTTON(button))
    Emit(static_cast<Control*>(data), DialogEventKind::Clicked);
}

void OnSliderMoved(GtkRange*, gpointer data) { Emit(static_cast<Control*>(data), DialogEventKind::PositionChanged); }

gboolean OnCanvasDraw(GtkWidget* widget, cairo_t* cr, gpointer data) {
  auto* c = static_cast<Control*>(data);
  // Without a painter, FALSE lets GTK's default drawing go ahead.
  if (!c->owner->painter()) return FALSE;
  // The canvas wraps the cairo context of this one draw signal, so a painter must not keep it
  // beyond the call.
  CairoCanvas canvas(cr);
  c->owner->painter()(c->id, canvas,
                      {gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget)});
  return TRUE;
}

// The selected tab may have its own weight, colour and offset, so titles are restyled on every
// switch, even a quiet one that sends no event.
void OnSwitchPage(GtkNotebook*, GtkWidget*, guint, gpointer data) {
  auto* c = static_cast<Control*>(data);
  c->owner->restyle_tabs(*c);
  Emit(c, DialogEventKind::SelectionChanged);
}

// Sees keys that the focused control left unhandled on their way up the widget tree. Escape is
// consumed whatever the sink answers, and the event names the focused control, or kNone.
gboolean OnContainerKey(GtkWidget*, GdkEventKey* event, gpointer data) {
  auto* view = static_cast<GtkDialogView*>(data);
  if (event->keyval != GDK_KEY_Escape) return FALSE;
  view->emit({DialogEventKind::Escape, view->focus(), 0, false});
  return TRUE;
}

void OnContainerSize(GtkWidget*, GdkRectangle* allocation, gpointer data) {
  static_cast<GtkDialogView*>(data)->on_size(allocation->width, allocation->height);
}

// Positions in a UTF-8 text: characters <-> UTF-16 units.
int UnitsBefore(const char* text, int chars) {
  int units = 0;
  const char* p = text;
  for (int i = 0; i < chars && *p != '\0'; ++i, p = g_utf8_next_char(p))
    units += g_utf8_get_char(p) > 0xFFFF ? 2 : 1;
  return units;
}
// The reverse of UnitsBefore: 3 units in that text give 2 characters. A position inside a
// surrogate pair, here 2, also gives 2, since the whole character is stepped over.
int CharsBefore(const char* text, int units) {
  int chars = 0;
  const char* p = text;
  for (int u = 0; u < units && *p != '\0'; ++chars, p = g_utf8_next_char(p))
    u += g_utf8_get_char(p) > 0xFFFF ? 2 : 1;
  return chars;
}

// The caller frees the path with gtk_tree_path_free().
GtkTreePath* PathOf(int index) { return gtk_tree_path_new_from_indices(index, -1); }

}  // namespace

// Controls are built in the order given, which matters for radio buttons: neighbours in the list
// form a group.
GtkDialogView::GtkDialogView(std::span<const ControlSpec> controls, DialogEventSink sink)
    : fixed_(gtk_layout_new(nullptr, nullptr)), sink_(std::move(sink)) {
  // A new widget's reference is floating. Sinking it makes the view an owner, so fixed_ stays a
  // valid object even if the window around it is destroyed first.
  g_object_ref_sink(fixed_);
  g_signal_connect(fixed_, "key-press-event", G_CALLBACK(OnContainerKey), this);
  g_signal_connect(fixed_, "size-allocate", G_CALLBACK(OnContainerSize), this);
  for (const ControlSpec& spec : controls) build(spec);
}

GtkDialogView::~GtkDialogView() {
  // Handlers come off before anything is destroyed, because tearing widgets down can itself fire
  // focus, selection or switch-page signals into records that are about to go.
  for (auto& [id, c] : controls_)
    for (GObject* sender : c->senders) g_signal_handlers_disconnect_by_data(sender, c.get());
  g_signal_handlers_disconnect_by_data(fixed_, this);
  gtk_widget_destroy(fixed_);
  g_object_unref(fixed_);
  // Held references are dropped last, when no handler is connected any more.
  for (auto& [id, c] : controls_) {
    for (GObject* sender : c->senders) g_object_unref(sender);
    if (c->store) g_object_unref(c->store);
  }
}

void GtkDialogView::build(const ControlSpec& spec) {
  auto c = std::make_unique<Control>();
  c->owner = this;
  c->id = spec.id;
  c->kind = spec.kind;
  Control* raw = c.get();
  switch (spec.kind) {
    case ControlKind::Static:
      c->outer = c->inner = gtk_label_new(spec.text);
      gtk_label_set_xalign(GTK_LABEL(c->inner), 0.0f);
      break;
    case ControlKind::Group:
      c->outer = c->inner = gtk_frame_new(spec.text);
      break;
    case ControlKind::Button:
      c->outer = c->inner = gtk_button_new_with_label(spec.text);
      g_signal_connect(c->inner, "clicked", G_CALLBACK(OnClicked), raw);
      break;
    case ControlKind::Edit:
      c->outer = c->inner = gtk_entry_new();
      // The text goes in before "changed" is connected, so building a control sends no
      // TextChanged.
      gtk_entry_set_text(GTK_ENTRY(c->inner), spec.text);
      g_signal_connect(c->inner, "changed", G_CALLBACK(OnEntryChanged), raw);
      g_signal_connect(c->inner, "activate", G_CALLBACK(OnActivate), raw);
      break;
    case ControlKind::ComboDropDown:
      c->outer = gtk_combo_box_text_new_with_entry();
      // The entry inside the combo is what emits text and activate signals, so it serves as inner,
      // while the item signal comes from the combo itself.
      c->inner = gtk_bin_get_child(GTK_BIN(c->outer));
      // The control's width is the template's, not what the entry would like.
      gtk_entry_set_width_chars(GTK_ENTRY(c->inner), 1);
      g_signal_connect(c->outer, "changed", G_CALLBACK(OnComboChanged), raw);
      g_signal_connect(c->inner, "changed", G_CALLBACK(OnEntryChanged), raw);
      g_signal_connect(c->inner, "activate", G_CALLBACK(OnActivate), raw);
      break;
    case ControlKind::ComboDropList:
      c->outer = c->inner = gtk_combo_box_text_new();
      g_signal_connect(c->outer, "changed", G_CALLBACK(OnComboChanged), raw);
      break;
    case ControlKind::List: {
      // A single string column; insert_item() and item_text() address it as column 0.
      c->store = gtk_list_store_new(1, G_TYPE_STRING);
      c->inner = gtk_tree_view_new_with_model(GTK_TREE_MODEL(c->store));
      gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(c->inner), FALSE);
      // Type-ahead search would otherwise take letter keys for its own popup.
      gtk_tree_view_set_enable_search(GTK_TREE_VIEW(c->inner), FALSE);
      gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(c->inner), -1, "", gtk_cell_renderer_text_new(),
                                                  "text", 0, nullptr);
      c->outer = gtk_scrolled_window_new(nullptr, nullptr);
      gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(c->outer), GTK_SHADOW_IN);
      gtk_container_add(GTK_CONTAINER(c->outer), c->inner);
      g_signal_connect(gtk_tree_view_get_selection(GTK_TREE_VIEW(c->inner)), "changed",
                       G_CALLBACK(OnTreeSelection), raw);
      g_signal_connect(c->inner, "key-press-event", G_CALLBACK(OnListKeyPress), raw);
      g_signal_connect(c->inner, "key-release-event", G_CALLBACK(OnListKeyRelease), raw);
      g_signal_connect(c->inner, "scroll-event", G_CALLBACK(OnListScroll), raw);
      break;
    }
    case ControlKind::Tab:
      c->outer = c->inner = gtk_notebook_new();
      // Tabs that do not fit get scroll arrows instead of forcing the notebook wider than its
      // rectangle.
      gtk_notebook_set_scrollable(GTK_NOTEBOOK(c->inner), TRUE);
      // The default handler is what changes the page. Connecting after it lets OnSwitchPage and
      // restyle_tabs() read the new current page rather than the old one.
      g_signal_connect_after(c->inner, "switch-page", G_CALLBACK(OnSwitchPage), raw);
      break;
    // An empty box that keeps the place until attach() puts a widget in it.
    case ControlKind::Placeholder:
      c->outer = c->inner = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
      break;
    case ControlKind::Radio:
      // A radio directly after another joins its group; the first of a run starts a new one.
      c->outer = c->inner = last_radio_ != nullptr
                                ? gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(last_radio_), spec.text)
                                : gtk_radio_button_new_with_label(nullptr, spec.text);
      last_radio_ = c->inner;
      g_signal_connect(c->inner, "toggled", G_CALLBACK(OnToggled), raw);
      break;
    case ControlKind::Check:
      c->outer = c->inner = gtk_check_button_new_with_label(spec.text);
      g_signal_connect(c->inner, "toggled", G_CALLBACK(OnToggled), raw);
      break;
    case ControlKind::Slider:
      // A starting range of 0 to 100 in steps of 1, which set_range() replaces.
      c->outer = c->inner = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, 100, 1);
      gtk_scale_set_draw_value(GTK_SCALE(c->inner), FALSE);
      g_signal_connect(c->inner, "value-changed", G_CALLBACK(OnSliderMoved), raw);
      break;
    case ControlKind::Canvas:
      c->outer = c->inner = gtk_drawing_area_new();
      g_signal_connect(c->inner, "draw", G_CALLBACK(OnCanvasDraw), raw);
      break;
  }
  // Any other kind ends the run: Radio, Radio, Static, Radio makes one group of two and another of
  // one.
  if (spec.kind != ControlKind::Radio) last_radio_ = nullptr;
  if (spec.kind != ControlKind::Static && spec.kind != ControlKind::Group) {
    g_signal_connect(c->inner, "focus-in-event", G_CALLBACK(OnFocusIn), raw);
    g_signal_connect(c->inner, "focus-out-event", G_CALLBACK(OnFocusOut), raw);
  }
  gtk_layout_put(GTK_LAYOUT(fixed_), c->outer, spec.rect.left, spec.rect.top);
  gtk_widget_set_size_request(c->outer, spec.rect.width(), spec.rect.height());
  c->senders.push_back(G_OBJECT(g_object_ref(c->outer)));
  if (c->inner != c->outer) c->senders.push_back(G_OBJECT(g_object_ref(c->inner)));
  // The tree selection is an object separate from the tree view and sends its own "changed", so it
  // needs its own reference and disconnect.
  if (spec.kind == ControlKind::List)
    c->senders.push_back(G_OBJECT(g_object_ref(gtk_tree_view_get_selection(GTK_TREE_VIEW(c->inner)))));
  controls_[spec.id] = std::move(c);
}

// Null for an unknown id; callers check before use.
GtkDialogView::Control* GtkDialogView::find(ControlId id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second.get();
}

// False means the event was not handled, which is also the answer when there is no sink.
bool GtkDialogView::emit(const DialogEvent& event) { return sink_ ? sink_(event) : false; }

GtkWidget* GtkDialogView::inner(ControlId id) const {
  Control* c = find(id);
  return c ? c->inner : nullptr;
}

// Only a Placeholder accepts a child. The child becomes inner, so later focus, font and redraw
// calls reach it, while place() and show() still act on the box around it.
void GtkDialogView::attach(ControlId id, GtkWidget* child) {
  Control* c = find(id);
  if (c == nullptr || c->kind != ControlKind::Placeholder) return;
  gtk_box_pack_start(GTK_BOX(c->outer), child, TRUE, TRUE, 0);
  c->inner = child;
}

void GtkDialogView::set_caption(std::string_view text) {
  if (window_ != nullptr) gtk_window_set_title(window_, std::string(text).c_str());
}

// Kinds outside the switch ignore the call. The view is copied to a string first because GTK needs
// a terminating zero, which a string_view does not promise.
void GtkDialogView::set_text(ControlId id, std::string_view text) {
  Control* c = find(id);
  if (c == nullptr) return;
  Quiet q(quiet_);
  const std::string s(text);
  switch (c->kind) {
    case ControlKind::Static:
      gtk_label_set_text(GTK_LABEL(c->inner), s.c_str());
      break;
    case ControlKind::Group:
      gtk_frame_set_label(GTK_FRAME(c->inner), s.c_str());
      break;
    case ControlKind::Button:
      gtk_button_set_label(GTK_BUTTON(c->inner), s.c_str());
      break;
    case ControlKind::Edit:
    case ControlKind::ComboDropDown:
      gtk_entry_set_text(GTK_ENTRY(c->inner), s.c_str());
      break;
    default:
      break;
  }
}

std::string GtkDialogView::text(ControlId id) const {
  Control* c = find(id);
  if (c == nullptr) return {};
  switch (c->kind) {
    case ControlKind::Static:
      return gtk_label_get_text(GTK_LABEL(c->inner));
    case ControlKind::Group: {
      const char* label = gtk_frame_get_label(GTK_FRAME(c->inner));
      return label ? label : "";
    }
    case ControlKind::Button:
      return gtk_button_get_label(GTK_BUTTON(c->inner));
    case ControlKind::Edit:
    case ControlKind::ComboDropDown:
      return gtk_entry_get_text(GTK_ENTRY(c->inner));
    case ControlKind::ComboDropList:
      // With nothing selected the index is negative, item_text() yields nullopt and the result is
      // an empty string.
      return item_text(id, selection(id)).value_or("");
    default:
      return {};
  }
}

void GtkDialogView::enable(ControlId id, bool on) {
  if (Control* c = find(id)) gtk_widget_set_sensitive(c->outer, on);
}

// Reads the control's own flag, so a control inside an insensitive window still counts as enabled.
bool GtkDialogView::enabled(ControlId id) const {
  Control* c = find(id);
  return c != nullptr && gtk_widget_get_sensitive(c->outer);
}

// Showing includes the children, such as the tree view in its scrolled window or an attached
// widget; hiding the outer widget is enough to hide them all.
void GtkDialogView::show(ControlId id, bool on) {
  Control* c = find(id);
  if (c == nullptr) return;
  if (on)
    gtk_widget_show_all(c->outer);
  else
    gtk_widget_hide(c->outer);
}

// Like enabled(), this tells the control's own flag and not whether it can be seen on screen.
bool GtkDialogView::visible(ControlId id) const {
  Control* c = find(id);
  return c != nullptr && gtk_widget_get_visible(c->outer);
}

void GtkDialogView::set_focus(ControlId id) {
  if (Control* c = find(id)) gtk_widget_grab_focus(c->inner);
}

// GTK's has-focus test also requires the window to have the input focus, so this gives kNone while
// another window is active.
ControlId GtkDialogView::focus() const {
  for (const auto& [id, c] : controls_)
    if (gtk_widget_has_focus(c->inner) || (c->outer != c->inner && gtk_widget_has_focus(c->outer))) return id;
  return kNone;
}

void GtkDialogView::place(ControlId id, const Rect& rect) {
  Control* c = find(id);
  if (c == nullptr) return;
  gtk_layout_move(GTK_LAYOUT(fixed_), c->outer, rect.left, rect.top);
  // At least 1 by 1, since GTK reads a request of -1 as "natural size" and rejects smaller values.
  gtk_widget_set_size_request(c->outer, std::max(rect.width(), 1), std::max(rect.height(), 1));
}

void GtkDialogView::set_font(ControlId id, const FontSpec& font) {
  Control* c = find(id);
  if (c == nullptr) return;
  set_widget_font(c->inner, font);
}

// Kinds without items report 0, which makes the index checks in item_text() and delete_item() turn
// them away.
int GtkDialogView::item_count(ControlId id) const {
  Control* c = find(id);
  if (c == nullptr) return 0;
  switch (c->kind) {
    case ControlKind::List:
      return gtk_tree_model_iter_n_children(GTK_TREE_MODEL(c->store), nullptr);
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropList:
      return gtk_tree_model_iter_n_children(gtk_combo_box_get_model(GTK_COMBO_BOX(c->outer)), nullptr);
    case ControlKind::Tab:
      return static_cast<int>(c->tabs.size());
    default:
      return 0;
  }
}

std::optional<std::string> GtkDialogView::item_text(ControlId id, int index) const {
  Control* c = find(id);
  if (c == nullptr || index < 0 || index >= item_count(id)) return std::nullopt;
  if (c->kind == ControlKind::Tab) return c->tabs[static_cast<std::size_t>(index)];
  GtkTreeModel* model =
      c->kind == ControlKind::List ? GTK_TREE_MODEL(c->store) : gtk_combo_box_get_model(GTK_COMBO_BOX(c->outer));
  GtkTreeIter iter;
  if (!gtk_tree_model_iter_nth_child(model, &iter, nullptr, index)) return std::nullopt;
  gchar* text = nullptr;
  // GTK hands out a fresh copy of the string, possibly null, which is freed below.
  gtk_tree_model_get(model, &iter, 0, &text, -1);
  std::string out = text ? text : "";
  g_free(text);
  return out;
}

// Returns the index actually used, or kNone if the control takes no items.
int GtkDialogView::insert_item(ControlId id, int index, std::string_view text) {
  Control* c = find(id);
  if (c == nullptr) return kNone;
  Quiet q(quiet_);
  const int count = item_count(id);
  // An index out of range appends: with 3 items, both -1 and 7 become 3.
  if (index < 0 || index > count) index = count;
  const std::string s(text);
  switch (c->kind) {
    case ControlKind::List: {
      GtkTreeIter iter;
      gtk_list_store_insert_with_values(c->store, &iter, index, 0, s.c_str(), -1);
      break;
    }
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropList:
      gtk_combo_box_text_insert(GTK_COMBO_BOX_TEXT(c->outer), index, nullptr, s.c_str());
      break;
    case ControlKind::Tab: {
      GtkWidget* page = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
      // A notebook does not switch to a hidden page, so the page must be shown before
      // set_selection() can reach it.
      gtk_widget_show(page);
      GtkWidget* label = gtk_label_new(s.c_str());
      // The title goes in ahead of the page because inserting a first page selects it at once, and
      // the switch-page handler then restyles from this list.
      c->tabs.insert(c->tabs.begin() + index, s);
      gtk_notebook_insert_page(GTK_NOTEBOOK(c->inner), page, label, index);
      restyle_tabs(*c);
      break;
    }
    default:
      return kNone;
  }
  return index;
}

bool GtkDialogView::delete_item(ControlId id, int index) {
  Control* c = find(id);
  if (c == nullptr || index < 0 || index >= item_count(id)) return false;
  Quiet q(quiet_);
  switch (c->kind) {
    case ControlKind::List: {
      GtkTreeIter iter;
      if (!gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(c->store), &iter, nullptr, index)) return false;
      gtk_list_store_remove(c->store, &iter);
      return true;
    }
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropList:
      gtk_combo_box_text_remove(GTK_COMBO_BOX_TEXT(c->outer), index);
      return true;
    case ControlKind::Tab:
      // Removing the current page can fire switch-page while the titles and pages are out of step;
      // the restyle afterwards sets every label from the matching lists.
      c->tabs.erase(c->tabs.begin() + index);
      gtk_notebook_remove_page(GTK_NOTEBOOK(c->inner), index);
      restyle_tabs(*c);
      return true;
    default:
      return false;
  }
}

void GtkDialogView::clear_items(ControlId id) {
  Control* c = find(id);
  if (c == nullptr) return;
  Quiet q(quiet_);
  switch (c->kind) {
    case ControlKind::List:
      gtk_list_store_clear(c->store);
      break;
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropList:
      gtk_combo_box_text_remove_all(GTK_COMBO_BOX_TEXT(c->outer));
      break;
    // Deleting from the end keeps the remaining indices valid, and each pass shortens the list, so
    // the loop ends.
    case ControlKind::Tab:
      while (!c->tabs.empty()) delete_item(id, static_cast<int>(c->tabs.size()) - 1);
      break;
    default:
      break;
  }
}

// An invalid index clears the selection of a list or combo, but a notebook keeps its current page.
void GtkDialogView::set_selection(ControlId id, int index) {
  Control* c = find(id);
  if (c == nullptr) return;
  Quiet q(quiet_);
  const bool valid = index >= 0 && index < item_count(id);
  switch (c->kind) {
    case ControlKind::List: {
      GtkTreeView* tree = GTK_TREE_VIEW(c->inner);
      if (!valid) {
        gtk_tree_selection_unselect_all(gtk_tree_view_get_selection(tree));
        break;
      }
      GtkTreePath* path = PathOf(index);
      // Setting the cursor selects the row and also makes it the starting point for the arrow
      // keys.
      gtk_tree_view_set_cursor(tree, path, nullptr, FALSE);
      gtk_tree_view_scroll_to_cell(tree, path, nullptr, FALSE, 0, 0);
      gtk_tree_path_free(path);
      break;
    }
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropList:
      gtk_combo_box_set_active(GTK_COMBO_BOX(c->outer), valid ? index : -1);
      break;
    case ControlKind::Tab:
      if (valid) gtk_notebook_set_current_page(GTK_NOTEBOOK(c->inner), index);
      restyle_tabs(*c);
      break;
    default:
      break;
  }
}

int GtkDialogView::selection(ControlId id) const {
  Control* c = find(id);
  if (c == nullptr) return kNone;
  switch (c->kind) {
    case ControlKind::List: {
      GtkTreeModel* model = nullptr;
      GtkTreeIter iter;
      if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(GTK_TREE_VIEW(c->inner)), &model, &iter))
        return kNone;
      GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
      // The model is flat, so the path has one element: the row number.
      int index = gtk_tree_path_get_indices(path)[0];
      gtk_tree_path_free(path);
      return index;
    }
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropList:
      return gtk_combo_box_get_active(GTK_COMBO_BOX(c->outer));
    case ControlKind::Tab:
      return gtk_notebook_get_current_page(GTK_NOTEBOOK(c->inner));
    default:
      return kNone;
  }
}

int GtkDialogView::top_index(ControlId id) const {
  Control* c = find(id);
  if (c == nullptr || c->kind != ControlKind::List) return 0;
  GtkTreePath* start = nullptr;
  GtkTreePath* end = nullptr;
  // With no visible range there are no paths to free, and the answer is 0.
  if (!gtk_tree_view_get_visible_range(GTK_TREE_VIEW(c->inner), &start, &end)) return 0;
  int index = gtk_tree_path_get_indices(start)[0];
  gtk_tree_path_free(start);
  gtk_tree_path_free(end);
  return index;
}

// Counts the whole rows that fit, taking the first row's height for all: 205 pixels with rows of
// 20 give 10. The result is at least 1; without a row to measure, or before it has a height, it is
// 10.
int GtkDialogView::visible_rows(ControlId id) const {
  Control* c = find(id);
  if (c == nullptr || c->kind != ControlKind::List || item_count(id) == 0) return 10;
  GtkTreeView* tree = GTK_TREE_VIEW(c->inner);
  GdkRectangle visible;
  gtk_tree_view_get_visible_rect(tree, &visible);
  GdkRectangle row;
  GtkTreePath* first = PathOf(0);
  gtk_tree_view_get_background_area(tree, first, nullptr, &row);
  gtk_tree_path_free(first);
  return row.height > 0 ? std::max(visible.height / row.height, 1) : 10;
}

// Start and end in UTF-16 units. Without a selection both are the caret position.
std::pair<int, int> GtkDialogView::edit_selection(ControlId id) const {
  Control* c = find(id);
  if (c == nullptr || !GTK_IS_EDITABLE(c->inner)) return {0, 0};
  gint start = 0, end = 0;
  if (!gtk_editable_get_selection_bounds(GTK_EDITABLE(c->inner), &start, &end))
    start = end = gtk_editable_get_position(GTK_EDITABLE(c->inner));
  const char* text = gtk_entry_get_text(GTK_ENTRY(c->inner));
  return {UnitsBefore(text, start), UnitsBefore(text, end)};
}

void GtkDialogView::replace_edit_selection(ControlId id, std::string_view text, bool) {
  Control* c = find(id);
  if (c == nullptr || !GTK_IS_EDITABLE(c->inner)) return;
  // The bounds are converted back to characters before deleting, because the entry owns the text
  // being counted and the edit changes it.
  auto [start_units, end_units] = edit_selection(id);
  const char* current = gtk_entry_get_text(GTK_ENTRY(c->inner));
  gint start = CharsBefore(current, start_units);
  gint end = CharsBefore(current, end_units);
  GtkEditable* editable = GTK_EDITABLE(c->inner);
  // No Quiet is held here, so the deletion and the insertion are reported as text changes like
  // typing.
  gtk_editable_delete_text(editable, start, end);
  const std::string s(text);
  gint position = start;
  // The length is in bytes but the position in characters; GTK moves the position past the
  // inserted text, where the caret is then put.
  gtk_editable_insert_text(editable, s.c_str(), static_cast<gint>(s.size()), &position);
  gtk_editable_set_position(editable, position);
}

void GtkDialogView::set_tab_look(ControlId id, const TabLook& look) {
  Control* c = find(id);
  if (c == nullptr || c->kind != ControlKind::Tab) return;
  c->look = look;
  restyle_tabs(*c);
}

// Rewrites every tab label from the stored titles. It must run after each change of titles, look
// or current page, since the selected tab is styled apart.
void GtkDialogView::restyle_tabs(Control& c) {
  GtkNotebook* notebook = GTK_NOTEBOOK(c.inner);
  const int current = gtk_notebook_get_current_page(notebook);
  // Both counts bound the loop because a switch-page signal can arrive while a page is being added
  // or removed and the two differ.
  for (int i = 0; i < gtk_notebook_get_n_pages(notebook) && i < static_cast<int>(c.tabs.size()); ++i) {
    GtkWidget* label = gtk_notebook_get_tab_label(notebook, gtk_notebook_get_nth_page(notebook, i));
    if (label == nullptr || !GTK_IS_LABEL(label)) continue;
    const std::string& text = c.tabs[static_cast<std::size_t>(i)];
    if (!c.look) {
      gtk_label_set_text(GTK_LABEL(label), text.c_str());
      continue;
    }
    const bool selected = i == current;
    const int weight = selected ? c.look->selected_weight : c.look->other_weight;
    const Color color = selected ? c.look->selected_color : c.look->other_color;
    // The title is escaped on its way into the markup, so "A & B" shows as written instead of
    // breaking the parse. A colour of 255, 128, 0 becomes #FF8000.
    char* markup = g_markup_printf_escaped("<span weight=\"%d\" foreground=\"#%02X%02X%02X\">%s</span>", weight,
                                           color.red, color.green, color.blue, text.c_str());
    gtk_label_set_markup(GTK_LABEL(label), markup);
    g_free(markup);
    // Unselected tabs can sit lower than the selected one: aligned to the bottom, with 4 pixels of
    // margin above.
    const bool lower = !selected && c.look->others_lower;
    gtk_widget_set_valign(label, lower ? GTK_ALIGN_END : GTK_ALIGN_CENTER);
    gtk_widget_set_margin_top(label, lower ? 4 : 0);
  }
}

// Covers check boxes and radios. Switching a radio on switches its group's others off, and GTK
// refuses to switch off the only active one.
void GtkDialogView::set_check(ControlId id, bool on) {
  Control* c = find(id);
  if (c == nullptr || !GTK_IS_TOGGLE_BUTTON(c->inner)) return;
  Quiet q(quiet_);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c->inner), on);
}

bool GtkDialogView::checked(ControlId id) const {
  Control* c = find(id);
  return c != nullptr && GTK_IS_TOGGLE_BUTTON(c->inner) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(c->inner));
}

void GtkDialogView::set_range(ControlId id, int low, int high) {
  Control* c = find(id);
  if (c == nullptr || c->kind != ControlKind::Slider) return;
  Quiet q(quiet_);
  // The upper end is kept above the lower, so 0 to 0 becomes 0 to 1. The new range can clamp the
  // value and fire value-changed, hence the Quiet.
  gtk_range_set_range(GTK_RANGE(c->inner), low, std::max(high, low + 1));
}

void GtkDialogView::set_position(ControlId id, int position) {
  Control* c = find(id);
  if (c == nullptr || c->kind != ControlKind::Slider) return;
  Quiet q(quiet_);
  gtk_range_set_value(GTK_RANGE(c->inner), position);
}

int GtkDialogView::position(ControlId id) const {
  Control* c = find(id);
  if (c == nullptr || c->kind != ControlKind::Slider) return 0;
  // The scale holds a double; adding a half before the cast truncates turns 41.6 into 42.
  return static_cast<int>(gtk_range_get_value(GTK_RANGE(c->inner)) + 0.5);
}

void GtkDialogView::redraw(ControlId id) {
  if (Control* c = find(id)) gtk_widget_queue_draw(c->inner);
}

// Right and bottom are position plus size: a window at 100, 50 of 400 by 300 gives 100, 50, 500,
// 350. Without a window the rectangle is empty.
Rect GtkDialogView::window_rect() const {
  if (window_ == nullptr) return {};
  gint x = 0, y = 0, width = 0, height = 0;
  gtk_window_get_position(window_, &x, &y);
  gtk_window_get_size(window_, &width, &height);
  return {x, y, x + width, y + height};
}

void GtkDialogView::move_window(const Rect& rect) {
  if (window_ == nullptr) return;
  gtk_window_move(window_, rect.left, rect.top);
  gtk_window_resize(window_, std::max(rect.width(), 1), std::max(rect.height(), 1));
}

Extent GtkDialogView::client_size() const {
  // Until the container has had a real allocation, its size is no use for layout and the window's
  // size stands in.
  if (size_.width > 1 && size_.height > 1) return size_;
  Rect window = window_rect();
  return {window.width(), window.height()};
}

void GtkDialogView::set_min_size(const Extent& size) {
  if (window_ == nullptr) return;
  GdkGeometry hints{};
  hints.min_width = size.width;
  hints.min_height = size.height;
  gtk_window_set_geometry_hints(window_, nullptr, &hints, GDK_HINT_MIN_SIZE);
}

void GtkDialogView::on_size(int width, int height) {
  // GTK allocates again even when the size is unchanged. Passing that on could loop, as a Resized
  // handler that calls place() queues another layout.
  if (width == size_.width && height == size_.height) return;
  // Stored before the event goes out, so client_size() already gives the new size inside the
  // handler.
  size_ = {width, height};
  emit({DialogEventKind::Resized, kNone, 0, false});
}

// Only passes the result on; closing the window is up to the handler.
void GtkDialogView::end(int result) {
  if (end_handler_) end_handler_(result);
}

}  // namespace qvt::platform
