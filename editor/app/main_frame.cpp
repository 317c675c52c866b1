/*
 * Runs the editor's main window: it builds toolbar, status bar and menu, answers messages and
 * commands, and keeps the window's placement between runs. The outside is reached through the
 * ports, the shell state and the document. The constructor registers the command handlers,
 * OnCreate fills the window, the first ActivateFrame applies the saved settings and OnDestroy
 * writes them back. Many commands go to the active view, which is looked up anew in the methods
 * that need it and may be absent.
 */
#include "editor/app/main_frame.h"

#include <algorithm>
#include <cstdio>

#include "editor/app/frame_resources.h"
#include "editor/app/qvt_app.h"
#include "editor/app/translation_log.h"
#include "platform/code_page.h"

namespace qvt::editor {
namespace {

// OnDestroy writes under this section what ActivateFrame reads on the next start, so the key names
// in both must stay the same.
constexpr const char* kPlacementSection = "Window size";

}  // namespace

std::string FrameWindowText(const std::string& document_title, int dde_instance) {
  std::string text = document_title + " - " + kAppTitle;
  if (dde_instance != 0) text += "(" + std::to_string(dde_instance) + ")";
  return text;
}

std::optional<WindowRect> ParseSavedRect(const std::string& text, const FrameMetrics& m) {
  WindowRect r;
  int consumed = 0;
  // %n stores how much was read without adding to the count of 4, so "0,0,800,600x" is refused for
  // the character left over.
  if (std::sscanf(text.c_str(), "%d,%d,%d,%d%n", &r.left, &r.top, &r.right, &r.bottom, &consumed) != 4 ||
      static_cast<std::size_t>(consumed) != text.size()) {
    return std::nullopt;
  }
  const long width = static_cast<long>(r.right) - r.left;
  const long height = static_cast<long>(r.bottom) - r.top;
  // A rectangle with right before left has a negative width and is refused here too. With a base
  // unit of 8 the width must reach 240.
  if (width < 30L * m.base_unit_x || height < 15L * m.base_unit_y) return std::nullopt;
  return r;
}

// The width is cut to 16 bits before it is held to the screen. With base unit 8, scroll bar 17 and
// frame 4 it is 640 + 17 + 16 = 673; a screen 768 high gives 691.
WindowRect DefaultRect(const FrameMetrics& m) {
  const int width = std::min(static_cast<int>(static_cast<std::uint16_t>(80 * m.base_unit_x + m.scroll_bar_width +
                                                                         4 * m.frame_width)),
                             m.screen_width);
  return {0, 0, width, m.screen_height * 9 / 10};
}

CMainFrame::CMainFrame(ShellState& shell, CQVTDoc& doc, FramePorts ports)
    : shell_(shell), doc_(doc), ports_(std::move(ports)) {
  RegisterCommands();
}

int CMainFrame::OnCreate() {
  FrameWindow& w = ports_.window;
  FrameToolbar& bar = ports_.toolbar;
  UpdateWindowText();
  if (!bar.Create(MainToolbarButtons())) return -1;
  if (bar.InsertSelector(kCmdDirectionSelector, 80, 120, kDirectionItems)) {
    // The selector's font follows the height of the bar's items, so it
    // fits the bar whatever size its buttons have.
    bar.SetSelectorFont({kSelectorFace, bar.ItemHeight(0) - 12, 400, platform::kShiftJisCharset});
    // OnDirectionSelEndOk compares the selected index with the view's direction as it is, so the
    // order of the items must follow the direction constants.
    bar.SetSelection(shell_.direction == kDirectionKJ ? 1 : 0);
  }
  bar.SetCaption(kToolbarCaption);
  bar.LoadButtonTexts();
  bar.SyncButtonTable();
  bar.RestoreState();

  const std::unique_ptr<platform::Canvas> canvas = w.ClientCanvas();
  // The font has to be chosen before measuring, so that each pane gets the width of its sample
  // text as the status bar draws it.
  canvas->select_font(w.StatusBarFont());
  for (int pane = 1; pane <= 3; ++pane) {
    const std::string sample =
        platform::convert(kStatusPaneSamples[pane - 1], platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
    w.SetStatusPaneWidth(pane, canvas->text_extent(sample, platform::CodePage::Cp932).width);
  }

  menu_ = MainMenu();
  // The new menu shows none of the earlier paths, so an unchanged list has to be put in again. An
  // empty list still compares equal and leaves the menu as built.
  recent_shown_.clear();
  if (shell_.inhouse) {
    // The recovery item joins the menu of the other dictionary commands.
    platform::MenuItem* dictionary = platform::find_popup_holding(menu_, kCmdDicSelect);
    if (dictionary != nullptr && platform::find_item(menu_, kCmdDicRecover) == nullptr) {
      dictionary->items.push_back(platform::menu_separator());
      dictionary->items.push_back(platform::menu_command(kDicRecoverMenuText, kCmdDicRecover));
    }
  }
  w.SetMenu(menu_);
  return 0;
}

void CMainFrame::ShowRecentFiles(const std::vector<std::string>& paths) {
  if (paths == recent_shown_) return;
  platform::MenuItem* file = platform::find_popup_holding(menu_, kCmdFirstRecentFile);
  if (file == nullptr) return;
  auto& items = file->items;
  const auto is_recent = [](const platform::MenuItem& item) {
    return item.id >= kCmdFirstRecentFile && item.id <= kCmdLastRecentFile;
  };
  auto place = std::find_if(items.begin(), items.end(), is_recent);
  // The recent items must stand together: erasing stops at the first item that is none, and the
  // new ones go in at the same place.
  place = items.erase(place, std::find_if_not(place, items.end(), is_recent));
  std::vector<platform::MenuItem> entries;
  for (std::size_t i = 0; i < paths.size() && i <= kCmdLastRecentFile - kCmdFirstRecentFile; ++i) {
    std::string text = "&" + std::to_string(i + 1) + " ";
    // A doubled & is shown as one instead of marking a shortcut letter: "A&B.txt" in first place
    // becomes "&1 A&&B.txt".
    for (const char c : paths[i]) text += c == '&' ? "&&" : std::string(1, c);
    entries.push_back(platform::menu_command(text, kCmdFirstRecentFile + static_cast<platform::CommandId>(i)));
  }
  // The line for an empty list carries the first recent id, by which the next call finds this
  // menu; with no such item it could not add files again.
  if (entries.empty()) entries.push_back(platform::menu_command(kNoRecentFilesText, kCmdFirstRecentFile));
  items.insert(place, entries.begin(), entries.end());
  recent_shown_ = paths;
  ports_.window.SetMenu(menu_);
}

std::vector<platform::CommandId> CMainFrame::ShownCommands() const {
  // The first recent id comes from the menu, where ShowRecentFiles keeps it even when no file is
  // listed, so the loop below starts one later. A command in both menu and toolbar is listed
  // twice.
  std::vector<platform::CommandId> ids = platform::menu_commands(menu_);
  // Every place a recent file may take, shown or not yet.
  for (platform::CommandId id = kCmdFirstRecentFile + 1; id <= kCmdLastRecentFile; ++id) ids.push_back(id);
  for (const ToolbarButton& button : MainToolbarButtons()) {
    if (button.id != 0) ids.push_back(button.id);
  }
  return ids;
}

void CMainFrame::ShowCommandState(platform::CommandId id, const platform::CommandState& state) {
  ports_.window.SetMenuItemState(id, state);
  ports_.toolbar.SetButtonState(id, state);
}

void CMainFrame::UpdateWindowText() {
  ports_.window.SetWindowText(FrameWindowText(doc_.Title().empty() ? "無題" : doc_.Title(), shell_.dde_instance));
}

std::int64_t CMainFrame::OnOutsideMessage(const platform::Message& message) {
  // The payload of a translation request is only meaningful inside the
  // program that made it.
  if (message.message == WM_TRANSLATE_REQUEST) return 0;
  return OnMessage(message);
}

std::int64_t CMainFrame::OnMessage(const platform::Message& m) {
  FrameView* view = ports_.active_view ? ports_.active_view() : nullptr;
  switch (m.message) {
    case WM_TRANSLATE_CLIPBOARD:
      ports_.window.BringToForeground();
      if (view != nullptr) {
        view->GoToLastSentence();
        view->TranslateClipboard();
      }
      return 0;
    case WM_QUERY_DIRECTION: {
      // -1 tells that there is no active view. Otherwise the units give the direction and 10 is
      // added for read-only: 11 is kDirectionJK, read-only.
      if (view == nullptr) return -1;
      const int answer = view->Direction() == kDirectionJK ? 1 : 0;
      return answer + (shell_.read_only ? 10 : 0);
    }
    case WM_TRANSLATE_REQUEST: {
      std::optional<std::string> payload;
      // A request without a payload stays nullopt, which is not the same as one with an empty
      // text.
      if (m.lparam != 0) payload.emplace(m.payload.begin(), m.payload.end());
      const int kind = static_cast<int>(m.wparam);
      return ports_.driver.RunTranslation(std::move(payload), kind, kind == kRequestNew ? view : nullptr);
    }
    case WM_DICTIONARY_JOB:
      if (m.lparam == 2) ports_.services.MergeUserDictionaries(static_cast<int>(m.wparam));
      if (m.lparam == 3) ports_.services.BatchRegisterUserDictionary(static_cast<int>(m.wparam));
      return 0;
    default:
      return 0;
  }
}

int CMainFrame::ActivateFrame(int show_command) {
  if (!first_activation_) return show_command;
  first_activation_ = false;
  CSettingsStore& s = ports_.settings;
  FrameWindow& w = ports_.window;
  const FrameMetrics metrics = w.Metrics();
  Placement placement;
  placement.normal = ParseSavedRect(s.GetString(kPlacementSection, "Rect"), metrics).value_or(DefaultRect(metrics));
  // The saved state replaces only a request of 1, and only with 1 or 3: a saved 2 becomes 1, and a
  // caller asking for 3 gets 3 whatever was saved.
  if (show_command == 1) {
    const int saved = s.GetInt(kPlacementSection, "showCmd", 1);
    show_command = saved == 1 || saved == 3 ? saved : 1;
  }
  placement.show_command = show_command;
  ports_.toolbar.SetVisible(s.GetInt(kPlacementSection, "tool", 1) != 0);
  w.SetStatusBarVisible(s.GetInt(kPlacementSection, "status", 1) != 0);
  w.SetPlacement(placement);
  return show_command;
}

void CMainFrame::OnActivate(bool active, bool from_other_program) {
  if (!active) return;
  FrameView* view = ports_.active_view ? ports_.active_view() : nullptr;
  // Coming back from another program, the keyboard layout the user chose
  // there is left alone.
  if (view != nullptr) view->SetPendingLayoutSwitch(!from_other_program);
}

void CMainFrame::OnDestroy() {
  ports_.toolbar.SaveState();
  WriteTranslationLog(shell_.log_file_path, kLogTerminate);
  CSettingsStore& s = ports_.settings;
  const Placement p = ports_.window.GetPlacement();
  // Four 32-bit numbers take at most 11 characters each, so with three commas and the closing zero
  // 48 bytes are enough.
  char rect[64];
  std::snprintf(rect, sizeof rect, "%d,%d,%d,%d", p.normal.left, p.normal.top, p.normal.right, p.normal.bottom);
  s.WriteString(kPlacementSection, std::string_view("Rect"), std::string_view(rect));
  s.WriteInt(kPlacementSection, "showCmd", p.show_command);
  s.WriteInt(kPlacementSection, "tool", ports_.toolbar.Visible() ? 1 : 0);
  s.WriteInt(kPlacementSection, "status", ports_.window.StatusBarVisible() ? 1 : 0);
  if (ports_.stop_dde) ports_.stop_dde();
}

bool CMainFrame::Busy() const {
  const FrameView* view = ports_.active_view ? ports_.active_view() : nullptr;
  return shell_.batch_running || (view != nullptr && view->IsTranslating()) ||
         ports_.services.DictionaryEditWindowOpen();
}

// ThirdPaneSelect leaves at most one flag set; if more are set, the first in this order wins.
int CMainFrame::ThirdPaneIndex() const {
  if (shell_.third_pane_confirm) return 1;
  if (shell_.third_pane_katakana) return 2;
  if (shell_.third_pane_memory) return 3;
  return 0;
}

void CMainFrame::ClearThirdPaneTexts(FrameView& view) {
  for (int i = 0; i < doc_.SentenceCount(); ++i) doc_.Text(i, kThirdPaneText).clear();
  view.RecalcLayout();
}

// 1 to 3 open the pane in that mode, 0 closes it and keeps its texts, and any other index closes
// it and clears them.
void CMainFrame::ThirdPaneSelect(int index) {
  FrameView* view = ports_.active_view ? ports_.active_view() : nullptr;
  if (view == nullptr) return;
  // Read before anything is cleared or filled, for the reset at the end; a document that was
  // already modified stays so.
  const bool was_modified = doc_.IsModified();
  bool* const modes[] = {&shell_.third_pane_confirm, &shell_.third_pane_katakana, &shell_.third_pane_memory};
  if (index >= 1 && index <= 3) {
    if (!shell_.third_pane_shown) {
      shell_.third_pane_shown = true;
      view->LayoutThreeColumns();
    }
    // Choosing the mode already in use keeps its texts; another mode must not show the old
    // results.
    if (!*modes[index - 1]) ClearThirdPaneTexts(*view);
    for (int m = 0; m < 3; ++m) *modes[m] = m == index - 1;
    // The flags have to be set by now, because ThirdFaceAll asks ThirdPaneIndex what to fill in.
    if (shell_.selection_linkage) ThirdFaceAll();
  } else {
    for (bool* mode : modes) *mode = false;
    if (shell_.third_pane_shown) {
      shell_.third_pane_shown = false;
      view->LayoutTwoColumns();
    }
    if (index != 0) ClearThirdPaneTexts(*view);
  }
  // Switching the third pane never makes the document modified.
  if (!was_modified) doc_.SetModifiedFlag(false);
}

void CMainFrame::ThirdFaceAll() {
  FrameView* view = ports_.active_view ? ports_.active_view() : nullptr;
  if (view == nullptr) return;
  m_nReturnSentence = 0;
  switch (ThirdPaneIndex()) {
    case 1:
      view->ThirdPaneConfirmAll();
      break;
    case 2:
      view->ThirdPaneKatakanaAll();
      break;
    case 3:
      if (shell_.memory_unused) {
        ports_.window.ShowMessage(kMemoryUnusedMessage);
      } else {
        view->ThirdPaneMemoryAll();
      }
      break;
    default:
      break;
  }
}

void CMainFrame::ThirdFaceSentence() {
  FrameView* view = ports_.active_view ? ports_.active_view() : nullptr;
  if (view == nullptr) return;
  switch (ThirdPaneIndex()) {
    case 1:
      view->ThirdPaneConfirmSelected();
      break;
    case 2:
      view->ThirdPaneKatakanaSelected();
      break;
    case 3:
      if (shell_.memory_unused) {
        ports_.window.ShowMessage(kMemoryUnusedMessage);
      } else {
        view->ThirdPaneMemorySelected();
      }
      break;
    default:
      break;
  }
}

void CMainFrame::OnDirectionSelEndOk(int index) {
  FrameView* view = ports_.active_view ? ports_.active_view() : nullptr;
  // The swap is given no target direction, so picking the one already in use must stop here or it
  // would turn to the other. A negative index is ignored too.
  if (view == nullptr || index < 0 || index == view->Direction()) return;
  view->TakeFocus();
  view->SwapTranslationDirection(1);
}

void CMainFrame::OnDicSelect() {
  if (!ports_.services.RunDicSelectDialog()) return;
  if (ports_.reload_dictionaries) ports_.reload_dictionaries();
  // Only the current direction's engine takes the new dictionaries.
  if (shell_.direction == kDirectionJK) {
    ports_.jk.Set_JKTrans_Configure(shell_.config_jk);
  } else {
    ports_.kj.Set_KJTrans_Configure(shell_.config_kj);
  }
}

void CMainFrame::OnDicRecover() {
  const std::optional<std::string> path = ports_.services.RunDicRecoverDialog();
  if (!path) return;
  if (shell_.direction == kDirectionJK) {
    ports_.jk.UserDicRecover_JK(path->c_str());
  } else {
    ports_.kj.UserDicRecover_KJ(path->c_str());
  }
}

void CMainFrame::OnViewToolbar() {
  // The menu item's check mark, not the bar, decides: the two agree after
  // every update pass.
  const bool checked = ports_.window.MenuItemChecked(kCmdViewToolbar);
  // Item and bar both change now, so a second click before the next update pass sees the new mark.
  ports_.window.SetMenuItemState(kCmdViewToolbar, {true, !checked});
  ports_.toolbar.SetVisible(!checked);
}

void CMainFrame::RegisterCommands() {
  platform::CommandTarget& c = commands_;
  c.on_command(kCmdDicSelect, [this] { OnDicSelect(); });
  c.on_command(kCmdDicEdit, [this] { ports_.services.OpenDictionaryEditWindow(); });
  c.on_command(kCmdDicMerge, [this] { ports_.services.MergeUserDictionaries(0); });
  c.on_command(kCmdDicBulkRegister, [this] { ports_.services.BatchRegisterUserDictionary(0); });
  c.on_command(kCmdDicRecover, [this] { OnDicRecover(); });
  c.on_command(kCmdDirectionSelector, [this] { OnDirectionSelEndOk(ports_.toolbar.Selection()); });
  // Applies the mode whose flag is already set: a hidden pane opens with its texts kept, and with
  // no flag set the index is 0 and the pane closes.
  c.on_command(kCmdThirdPaneSelect, [this] { ThirdPaneSelect(ThirdPaneIndex()); });
  c.on_command(kCmdThirdFaceSentence, [this] { ThirdFaceSentence(); });
  c.on_command(kCmdThirdFaceAll, [this] { ThirdFaceAll(); });
  c.on_command(kCmdViewToolbar, [this] { OnViewToolbar(); });
  c.on_command(kCmdViewCustomize, [this] { ports_.toolbar.Customize(); });

  for (platform::CommandId id : {kCmdDicSelect, kCmdDicMerge, kCmdDicRecover}) {
    c.on_update(id, [this](platform::CommandUi& ui) { ui.enable(!Busy()); });
  }
  for (platform::CommandId id : {kCmdDicEdit, kCmdDicBulkRegister}) {
    c.on_update(id, [this](platform::CommandUi& ui) { ui.enable(!Busy() && shell_.CurrentDics().any); });
  }
  for (platform::CommandId id : {kCmdThirdFaceSentence, kCmdThirdFaceAll}) {
    c.on_update(id, [this](platform::CommandUi& ui) { ui.enable(!Busy() && shell_.third_pane_shown); });
  }
  c.on_update(kCmdThirdPaneSelect, [this](platform::CommandUi& ui) {
    const FrameView* view = ports_.active_view ? ports_.active_view() : nullptr;
    // Looser than Busy: a batch run or the dictionary window does not matter, and with no view the
    // command stays on though ThirdPaneSelect then does nothing.
    ui.enable(view == nullptr || !view->IsTranslating());
  });
  c.on_update(kCmdViewToolbar, [this](platform::CommandUi& ui) { ui.check(ports_.toolbar.Visible()); });
}

}  // namespace qvt::editor
