#include "lookup/window/gtk/lookup_window.h"

#include <webkit2/webkit2.h>

#include <vector>

namespace qvt::lookup {
namespace {

using platform::ControlKind;
using platform::ControlSpec;

constexpr platform::Rect R(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

constexpr int kListTop = 128;
constexpr int kListHeight = 240;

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
    for (int list : kAllLists) c.push_back({list, ControlKind::List, "", R(4, kListTop, 200, kListHeight)});
    for (int pane : kAllPanes) {
      bool examples = pane == PaneOf(0, kExamplesKind) || pane == PaneOf(1, kExamplesKind);
      c.push_back({pane, ControlKind::Placeholder, "",
                   examples ? R(4, kListTop, 586, kListHeight) : R(209, kListTop, 381, kListHeight)});
    }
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

int ScreenHeight() {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (monitor == nullptr && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
  if (monitor == nullptr) return 768;
  GdkRectangle area;
  gdk_monitor_get_geometry(monitor, &area);
  return area.height;
}

}  // namespace

std::span<const platform::ControlSpec> LookupControls() { return Controls(); }

// Printing belongs to the window's panes; everything else goes to the
// program's host.
class LookupWindow::PaneHost final : public LookupHost {
 public:
  PaneHost(LookupHost& outer, LookupWindow& window) : outer_(outer), window_(window) {}
  void LoadLists() override { outer_.LoadLists(); }
  void SaveAll() override { outer_.SaveAll(); }
  void AddToHistory(int direction, const HitCursor& hit) override { outer_.AddToHistory(direction, hit); }
  void AddToInputHistory(int direction, const std::string& word) override {
    outer_.AddToInputHistory(direction, word);
  }
  void RegisterWord(int direction) override { outer_.RegisterWord(direction); }
  void DeleteWord(int direction) override { outer_.DeleteWord(direction); }
  void FontDialog() override { outer_.FontDialog(); }
  void InputDialog() override { outer_.InputDialog(); }
  void SpeechDialog() override { outer_.SpeechDialog(); }
  void About() override { outer_.About(); }
  void PrintPane(int pane) override { window_.Print(pane); }
  void ActivateKeyboard(int direction) override { outer_.ActivateKeyboard(direction); }

 private:
  LookupHost& outer_;
  LookupWindow& window_;
};

LookupWindow::LookupWindow(platform::GtkEventLoop& loop, platform::WindowDirectory& directory, LookupHost& host,
                           SpeechPort& speech, std::string program_folder, LookupStart start)
    : loop_(loop),
      frame_(loop, directory, [this](const platform::Message& m) { return OnMessage(m); }, text::kCaption),
      view_(Controls(), [this](const platform::DialogEvent& e) { return dlg_ && dlg_->OnEvent(e); }),
      notifier_(frame_.window()),
      help_(program_folder, shell_),
      host_(std::make_unique<PaneHost>(host, *this)) {
  dlg_ = std::make_unique<CLookupDlg>(
      CLookupDlg::Ports{set_, view_, notifier_, *host_, help_, speech, files_, clock_}, program_folder,
      std::move(start), LookupScreen{ScreenHeight(), 20});
  actions_ = std::make_unique<PaneActions>(*dlg_, help_, speech);
  const std::string data_folder = program_folder + "/LXDICDATA";
  for (std::size_t i = 0; i < kAllPanes.size(); ++i) {
    panes_[i] = std::make_unique<WebKitPane>(data_folder, *actions_);
    view_.attach(kAllPanes[i], panes_[i]->widget());
    dlg_->SetPane(kAllPanes[i], panes_[i].get());
  }
  view_.set_window(frame_.window());
  view_.on_end([this](int result) {
    result_ = result;
    ended_ = true;
    loop_.quit();
  });

  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(box), BuildMenu(), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), view_.widget(), TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(frame_.window()), box);
  gtk_window_set_default_size(frame_.window(), 594, 398);
  gtk_widget_show_all(box);
}

LookupWindow::~LookupWindow() {
  // The panes' widgets leave the window before the panes go.
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(frame_.window()));
  if (child != nullptr) gtk_container_remove(GTK_CONTAINER(frame_.window()), child);
  view_.set_sink(nullptr);
}

GtkWidget* LookupWindow::BuildMenu() {
  GtkWidget* bar = gtk_menu_bar_new();
  for (const Menu& menu : Menus()) {
    GtkWidget* top = gtk_menu_item_new_with_mnemonic(menu.label);
    GtkWidget* items = gtk_menu_new();
    for (const MenuItem& item : menu.items) {
      GtkWidget* entry = gtk_menu_item_new_with_mnemonic(item.label);
      g_object_set_data(G_OBJECT(entry), "command", GINT_TO_POINTER(item.command));
      g_signal_connect(entry, "activate", G_CALLBACK(+[](GtkMenuItem* self, gpointer data) {
                         auto* window = static_cast<LookupWindow*>(data);
                         int command = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(self), "command"));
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

WebKitPane& LookupWindow::pane(int pane_id) {
  for (std::size_t i = 0; i < kAllPanes.size(); ++i)
    if (kAllPanes[i] == pane_id) return *panes_[i];
  return *panes_[0];
}

void LookupWindow::Print(int pane_id) {
  WebKitPrintOperation* operation = webkit_print_operation_new(WEBKIT_WEB_VIEW(pane(pane_id).widget()));
  webkit_print_operation_run_dialog(operation, frame_.window());
  g_object_unref(operation);
}

std::int64_t LookupWindow::OnMessage(const platform::Message& message) {
  if (message.message == platform::kCloseMessage)
    dlg_->OnEvent({platform::DialogEventKind::Close, platform::DialogView::kNone, 0, false});
  return 0;
}

bool LookupWindow::Open() {
  if (!dlg_->OnInitDialog()) return false;
  gtk_widget_show(GTK_WIDGET(frame_.window()));
  return !ended_;
}

int LookupWindow::Run() {
  if (!ended_) loop_.run();
  return result_;
}

}  // namespace qvt::lookup
