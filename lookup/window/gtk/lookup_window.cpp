/*
 * Puts the look-up model into a GTK window: it lays out the controls and the menu, creates the
 * WebKit panes and joins them to a CLookupDlg. Widget events reach the model through the view's
 * callback, menu items send it Command events, and messages from other programs arrive in
 * OnMessage. When the model ends the view, the on_end callback stores the result and quits the
 * loop that Run is waiting in. A splitter drag is followed here and reaches the model once, on
 * release. Open has to come before Run.
 */
#include "lookup/window/gtk/lookup_window.h"

#include <webkit2/webkit2.h>

#include <vector>

namespace qvt::lookup {
namespace {

using platform::ControlKind;
using platform::ControlSpec;

// Turns a corner and a size into the edges that Rect holds: R(14, 22, 205, 30) gives left 14, top
// 22, right 219, bottom 52.
constexpr platform::Rect R(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

constexpr int kListTop = 128;
constexpr int kSplitterBar = 9001;  // the bar drawn while the splitter is dragged
// The gap between a list and its pane. At first size the lists end at 4 + 200 = 204 and the panes
// beside them start at 209.
constexpr int kSplitterStrip = 5;
constexpr int kListHeight = 240;

// Built on the first call and kept until the program ends, so the view and the span from
// LookupControls can refer to it without copying.
const std::vector<ControlSpec>& Controls() {
  static const std::vector<ControlSpec> controls = [] {
    std::vector<ControlSpec> c = {
        {id::kKoreanGroup, ControlKind::Group, "韓日辞典", R(4, 2, 291, 56)},
        {id::kJapaneseGroup, ControlKind::Group, "日韓辞典", R(299, 2, 291, 56)},
        {id::kKoreanBox, ControlKind::ComboDropDown, "", R(14, 22, 205, 30)},
        {id::kKoreanSearch, ControlKind::Button, "検索", R(225, 22, 60, 30)},
        {id::kJapaneseBox, ControlKind::ComboDropDown, "", R(309, 22, 205, 30)},
        {id::kJapaneseSearch, ControlKind::Button, "検索", R(520, 22, 60, 30)},
        {id::kMethodLabel, ControlKind::Static, "検索方法", R(6, 64, 60, 26)},
        {id::kMethodBox, ControlKind::ComboDropList, "", R(68, 62, 110, 28)},
        {id::kDirectionTab, ControlKind::Tab, "", R(190, 60, 330, 32)},
        {id::kKindTab, ControlKind::Tab, "", R(4, 94, 440, 32)},
        {id::kRegister, ControlKind::Button, "登録", R(510, 95, 80, 28)},
    };
    // The lists share one rectangle. CLookupDlg::ShowKind shows at most one of them at a time, and
    // they would cover each other otherwise.
    for (int list : kAllLists) c.push_back({list, ControlKind::List, "", R(4, kListTop, 200, kListHeight)});
    for (int pane : kAllPanes) {
      // The examples kind has no list beside it, so its panes start at the left margin and take
      // the full width. Both forms end at the same right edge: 4 + 586 and 209 + 381 are both 590.
      bool examples = pane == PaneOf(0, kExamplesKind) || pane == PaneOf(1, kExamplesKind);
      c.push_back({pane, ControlKind::Placeholder, "",
                   examples ? R(4, kListTop, 586, kListHeight) : R(209, kListTop, 381, kListHeight)});
    }
    c.push_back({kSplitterBar, ControlKind::Placeholder, "", R(0, kListTop, 3, kListHeight)});
    return c;
  }();
  return controls;
}

struct MenuItem {
  const char* label;  // GTK mnemonics
  int command;
};
struct Menu {
  const char* label;
  std::vector<MenuItem> items;
};

// Menu 146. The speech settings command has no item of its own.
const std::vector<Menu>& Menus() {
  static const std::vector<Menu> menus = {
      {"ファイル(_F)", {{"印刷(_P)", id::kPrint}, {"終了(_X)", id::kExit}}},
      {"設定(_S)", {{"フォント(_F)", id::kFontSettings}, {"入力システム(_E)", id::kInputSettings}}},
      {"ヘルプ(_H)", {{"トピックの検索(_H)", id::kHelpTopics}, {"バージョン情報(_A)", id::kAbout}}},
  };
  return menus;
}

LookupScreen ScreenOf() {
  LookupScreen screen;
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  // A display need not name a primary monitor, so the first one stands in. With no monitor at all
  // the height keeps the default of LookupScreen.
  if (monitor == nullptr && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
  if (monitor != nullptr) {
    GdkRectangle area;
    gdk_monitor_get_geometry(monitor, &area);
    screen.height = area.height;
  }
  const double dpi = gdk_screen_get_resolution(gdk_screen_get_default());
  // GDK gives -1 when no resolution is set, and the default then stays. Adding 0.5 rounds to the
  // nearest whole number, so 95.6 becomes 96.
  if (dpi > 0) screen.dpi = static_cast<int>(dpi + 0.5);
  return screen;
}

}  // namespace

std::span<const platform::ControlSpec> LookupControls() { return Controls(); }

// Printing belongs to the window's panes; everything else goes to the
// program's host.
class LookupWindow::PaneHost final : public LookupHost {
 public:
  // Both references are kept without ownership. The window owns this object, and the outer host
  // must outlive the window.
  PaneHost(LookupHost& outer, LookupWindow& window) : outer_(outer), window_(window) {}
  bool FontDialog(LookupSettings& settings) override { return outer_.FontDialog(settings); }
  bool InputDialog(LookupSettings& settings) override { return outer_.InputDialog(settings); }
  void SpeechDialog() override { outer_.SpeechDialog(); }
  void About() override { outer_.About(); }
  // Closes the circle for the print command: the model asks its host, and the request comes back
  // to the window, which owns the web views.
  void PrintPane(int pane) override { window_.Print(pane); }

 private:
  LookupHost& outer_;
  LookupWindow& window_;
};

// The callbacks given to the frame and the view capture this before the model exists. The view's
// callback therefore tests dlg_ and reports events as not handled until the body below has created
// it.
LookupWindow::LookupWindow(platform::GtkEventLoop& loop, platform::WindowDirectory& directory, LookupHost& host,
                           SpeechPort& speech, UserFiles& user_files, platform::SettingsRegistry& registry,
                           std::string program_folder, LookupStart start)
    : loop_(loop),
      frame_(loop, directory, [this](const platform::Message& m) { return OnMessage(m); }, text::kCaption),
      view_(Controls(), [this](const platform::DialogEvent& e) { return dlg_ && dlg_->OnEvent(e); }),
      notifier_(frame_.window()),
      help_(program_folder, shell_),
      host_(std::make_unique<PaneHost>(host, *this)) {
  // The model gets references to members of this window, so it must not outlive them. ScreenOf
  // asks GDK for the default display, which means GTK has to be initialised before a window is
  // constructed.
  dlg_ = std::make_unique<CLookupDlg>(
      CLookupDlg::Ports{set_, view_, notifier_, *host_, help_, speech, files_, clock_, user_files, registry, ime_},
      program_folder, std::move(start), ScreenOf());
  actions_ = std::make_unique<PaneActions>(*dlg_, help_, speech);
  const std::string data_folder = program_folder + "/LXDICDATA";
  // panes_ runs parallel to kAllPanes, and pane() relies on the shared index. Each pane is given
  // to the view as a widget and to the model as the place to write pages.
  for (std::size_t i = 0; i < kAllPanes.size(); ++i) {
    panes_[i] = std::make_unique<WebKitPane>(data_folder, *actions_);
    view_.attach(kAllPanes[i], panes_[i]->widget());
    dlg_->SetPane(kAllPanes[i], panes_[i].get());
  }
  view_.set_window(frame_.window());
  // ended_ is recorded besides quitting the loop because the end can come while Open is still
  // running, before there is a loop to quit.
  view_.on_end([this](int result) {
    result_ = result;
    ended_ = true;
    loop_.quit();
  });

  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(box), BuildMenu(), FALSE, FALSE, 0);
  // The view expands and fills, so it takes the height that the menu bar leaves.
  gtk_box_pack_start(GTK_BOX(box), view_.widget(), TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(frame_.window()), box);
  gtk_widget_show_all(box);

  GtkWidget* bar = gtk_drawing_area_new();
  // The plus sign turns the lambda into a plain function pointer, which G_CALLBACK can cast.
  // Returning TRUE stops further drawing handlers.
  g_signal_connect(bar, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer) -> gboolean {
                     cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
                     cairo_paint(cr);
                     return TRUE;
                   }),
                   nullptr);
  view_.attach(kSplitterBar, bar);
  // Hidden until a button press over the splitter starts a drag.
  view_.show(kSplitterBar, false);
  // A widget gets pointer events only when its event mask asks for them, and without this line
  // OnPointer would miss motion and clicks.
  gtk_widget_add_events(view_.widget(), GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
  for (const char* signal : {"motion-notify-event", "button-press-event", "button-release-event"})
    g_signal_connect(view_.widget(), signal, G_CALLBACK(OnPointer), this);
}

// The strip is two pixels wider than the visible gap, to make it easier to hit. With a list ending
// at 204 it covers x from 204 up to, but not including, 211. Above and below the list nothing
// counts as splitter.
bool LookupWindow::OverSplitter(double x, double y) const {
  const LookupLayout& l = dlg_->layout();
  return x >= l.list.right && x < l.list.right + kSplitterStrip + 2 && y >= l.list.top && y < l.list.bottom;
}

// The splitter: a west-east arrow over the strip right of the lists; a drag
// shows a bar that stays 50 pixels inside both sides, and the release lays
// the window out again.
gboolean LookupWindow::OnPointer(GtkWidget* widget, GdkEvent* event, gpointer self) {
  auto* w = static_cast<LookupWindow*>(self);
  // GtkLayout puts its children in a separate bin window, so the cursor is set on that one.
  GdkWindow* bin = gtk_layout_get_bin_window(GTK_LAYOUT(widget));
  const int width = w->view_.client_size().width;
  const LookupLayout& l = w->dlg_->layout();
  switch (event->type) {
    case GDK_MOTION_NOTIFY: {
      const double x = event->motion.x, y = event->motion.y;
      if (w->dragging_) {
        // Outside the limits the bar stays at its last valid place. In a view 594 wide, x may run
        // from 50 to 544.
        if (x >= 50 && x <= width - 50) {
          w->bar_x_ = static_cast<int>(x);
          w->view_.place(kSplitterBar, {w->bar_x_, l.list.top, w->bar_x_ + 3, l.list.bottom});
        }
        return TRUE;
      }
      GdkCursor* cursor = w->OverSplitter(x, y)
                              ? gdk_cursor_new_from_name(gdk_window_get_display(bin), "ew-resize")
                              : nullptr;
      // A null cursor makes the window use its parent's cursor again, which is how the arrow goes
      // away once the pointer leaves the strip.
      gdk_window_set_cursor(bin, cursor);
      // The GDK window holds its own reference, so the one from the constructor call can be
      // dropped here.
      if (cursor != nullptr) g_object_unref(cursor);
      return FALSE;
    }
    case GDK_BUTTON_PRESS:
      if (event->button.button != 1 || !w->OverSplitter(event->button.x, event->button.y)) return FALSE;
      w->dragging_ = true;
      // Starting at the list's edge means that a press and release without movement drops the
      // splitter where it already was.
      w->bar_x_ = l.list.right;
      w->view_.place(kSplitterBar, {w->bar_x_, l.list.top, w->bar_x_ + 3, l.list.bottom});
      w->view_.show(kSplitterBar, true);
      return TRUE;
    case GDK_BUTTON_RELEASE:
      if (!w->dragging_) return FALSE;
      // The drag is over and the bar hidden before the model lays the controls out again, so the
      // bar is gone when they move.
      w->dragging_ = false;
      w->view_.show(kSplitterBar, false);
      w->dlg_->OnSplitterDrop(w->bar_x_);
      return TRUE;
    default:
      return FALSE;
  }
}

LookupWindow::~LookupWindow() {
  // Nothing the widgets do while they go reaches the model, which goes first.
  view_.set_sink(nullptr);
  // Matches on the data pointer, so the three pointer handlers go together. They would otherwise
  // call OnPointer with a window whose model is already destroyed.
  g_signal_handlers_disconnect_by_data(view_.widget(), this);
  // The panes' widgets leave the window before the panes go.
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(frame_.window()));
  if (child != nullptr) gtk_container_remove(GTK_CONTAINER(frame_.window()), child);
}

GtkWidget* LookupWindow::BuildMenu() {
  GtkWidget* bar = gtk_menu_bar_new();
  for (const Menu& menu : Menus()) {
    GtkWidget* top = gtk_menu_item_new_with_mnemonic(menu.label);
    GtkWidget* items = gtk_menu_new();
    for (const MenuItem& item : menu.items) {
      GtkWidget* entry = gtk_menu_item_new_with_mnemonic(item.label);
      // The command number travels in the item's own data, which lets one handler serve the whole
      // menu.
      g_object_set_data(G_OBJECT(entry), "command", GINT_TO_POINTER(item.command));
      g_signal_connect(entry, "activate", G_CALLBACK(+[](GtkMenuItem* self, gpointer data) {
                         auto* window = static_cast<LookupWindow*>(data);
                         int command = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(self), "command"));
                         // Sent as an ordinary Command event, so a menu choice passes the same
                         // enabled check in OnCommand as a command from elsewhere.
                         window->dlg_->OnEvent({platform::DialogEventKind::Command, command, 0, false});
                       }),
                       this);
      gtk_menu_shell_append(GTK_MENU_SHELL(items), entry);
    }
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(top), items);
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), top);
  }
  return bar;
}

// An id that is not in kAllPanes gives the first pane, so callers get a valid reference but no
// sign of the mistake.
WebKitPane& LookupWindow::pane(int pane_id) {
  for (std::size_t i = 0; i < kAllPanes.size(); ++i)
    if (kAllPanes[i] == pane_id) return *panes_[i];
  return *panes_[0];
}

void LookupWindow::Print(int pane_id) {
  WebKitPrintOperation* operation = webkit_print_operation_new(WEBKIT_WEB_VIEW(pane(pane_id).widget()));
  webkit_print_operation_run_dialog(operation, frame_.window());
  // Gives up the reference that webkit_print_operation_new returned.
  g_object_unref(operation);
}

std::int64_t LookupWindow::OnMessage(const platform::Message& message) {
  if (message.message == platform::kCloseMessage)
    dlg_->OnEvent({platform::DialogEventKind::Close, platform::DialogView::kNone, 0, false});
  // Once the window has ended, a hand-over is refused with 0, and the sender can tell that its
  // word was not taken.
  if (message.message == platform::kCopyDataMessage && message.wparam == 0 && !ended_) {
    const std::int64_t answer = dlg_->OnCopyData(message.payload);
    // The sender cannot raise another program's window here: the window
    // that takes a hand-over raises itself.
    if (answer != 0) gtk_window_present(frame_.window());
    return answer;
  }
  return 0;
}

bool LookupWindow::Open() {
  // On failure the model has already ended the view, and the window is never shown.
  if (!dlg_->OnInitDialog()) return false;
  gtk_widget_show(GTK_WIDGET(frame_.window()));
  return !ended_;
}

int LookupWindow::Run() {
  // A quit that came before the loop started would have no effect on it, so running after an end
  // could wait forever.
  if (!ended_) loop_.run();
  return result_;
}

}  // namespace qvt::lookup
