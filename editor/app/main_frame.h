#pragma once
// CMainFrame: the editor's main window as other programs and the view see
// it: the window text they find the editor by, the window messages they
// send (clipboard translation, direction query, dictionary jobs) and the
// view's translation requests, the dictionary and third-pane commands, the
// remembered placement and the bars.
//
// The window itself (a GTK window, or a fake in tests) is reached through
// FrameWindow, its toolbar through FrameToolbar; the view and the
// dictionary dialogs through the other ports. The frame keeps the menu bar
// as data and hands it to the window to show. Translation requests come only
// from this process: the endpoint other programs reach refuses them, since
// their payload is a memory block of the sender. User-interface thread; the
// frame does not own its ports.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/app/engine_ports.h"
#include "editor/app/frame_toolbar.h"
#include "editor/app/qvt_doc.h"
#include "editor/app/run_driver.h"
#include "editor/app/settings_store.h"
#include "editor/app/shell_state.h"
#include "platform/command_router.h"
#include "platform/event_loop.h"
#include "platform/menu.h"
#include "platform/notifier.h"

namespace qvt::editor {

inline constexpr std::uint32_t WM_TRANSLATE_CLIPBOARD = 0x0400 + 11;  // 1035
inline constexpr std::uint32_t WM_QUERY_DIRECTION = 0x0400 + 12;      // 1036
inline constexpr std::uint32_t WM_DICTIONARY_JOB = 0x0400 + 16;       // 1040
inline constexpr std::uint32_t WM_ACTIVATE = 0x0006;

inline constexpr platform::CommandId kCmdDicSelect = 32899;
inline constexpr platform::CommandId kCmdDicEdit = 32901;
inline constexpr platform::CommandId kCmdDicMerge = 32902;
inline constexpr platform::CommandId kCmdDicBulkRegister = 32903;
inline constexpr platform::CommandId kCmdDicRecover = 131;
inline constexpr platform::CommandId kCmdDirectionSelector = 32846;
inline constexpr platform::CommandId kCmdThirdPaneSelect = 32900;
inline constexpr platform::CommandId kCmdThirdFaceSentence = 32915;
inline constexpr platform::CommandId kCmdThirdFaceAll = 32916;
inline constexpr platform::CommandId kCmdViewToolbar = 59392;
inline constexpr platform::CommandId kCmdViewCustomize = 32850;

inline constexpr const char* kDicRecoverMenuText = "辞書リカバリー(&V)...";  // 61322
inline constexpr const char* kMemoryUnusedMessage = "翻訳メモリの機能を選択していません！";
inline constexpr const char* kDirectionItems[2] = {"日→韓", "韓→日"};
inline constexpr const char* kStatusPaneSamples[3] = {"99999 文翻訳中", "99999 /99999", "韓日翻訳"};
inline constexpr const char* kToolbarCaption = "標準";
inline constexpr const char* kSelectorFace = "ＭＳ Ｐゴシック";

// What the frame needs of the active view, besides its result intake.
class FrameView : public TranslationView {
 public:
  virtual bool IsTranslating() const = 0;
  virtual void GoToLastSentence() = 0;
  virtual void TranslateClipboard() = 0;
  virtual void SwapTranslationDirection(int how) = 0;
  virtual void TakeFocus() = 0;
  virtual void SetPendingLayoutSwitch(bool pending) = 0;
  virtual void LayoutTwoColumns() = 0;
  virtual void LayoutThreeColumns() = 0;
  virtual void RecalcLayout() = 0;
  virtual void ThirdPaneConfirmAll() = 0;
  virtual void ThirdPaneKatakanaAll() = 0;
  virtual void ThirdPaneMemoryAll() = 0;
  virtual void ThirdPaneConfirmSelected() = 0;
  virtual void ThirdPaneKatakanaSelected() = 0;
  virtual void ThirdPaneMemorySelected() = 0;
};

struct WindowRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const WindowRect&) const = default;
};

// Sizes the default placement is made of.
struct FrameMetrics {
  int base_unit_x = 8, base_unit_y = 16;  // dialog base units in pixels
  int scroll_bar_width = 16;
  int frame_width = 4;
  int screen_width = 1280, screen_height = 1024;  // the full-screen client area
};

struct Placement {
  WindowRect normal;
  int show_command = 1;  // 1 normal, 2 minimised, 3 maximised
  bool operator==(const Placement&) const = default;
};

// The real window behind the frame.
class FrameWindow {
 public:
  virtual ~FrameWindow() = default;
  virtual void SetWindowText(const std::string& text) = 0;
  virtual void BringToForeground() = 0;
  virtual void SetStatusBarVisible(bool visible) = 0;
  virtual bool StatusBarVisible() const = 0;
  virtual void SetStatusPaneWidth(int pane, int width) = 0;
  virtual void SetMenu(const platform::MenuBar& menu) = 0;
  virtual void SetMenuItemState(platform::CommandId id, const platform::CommandState& state) = 0;
  virtual bool MenuItemChecked(platform::CommandId id) const = 0;
  virtual Placement GetPlacement() const = 0;
  virtual void SetPlacement(const Placement& placement) = 0;
  virtual FrameMetrics Metrics() const = 0;
  // Where the frame measures text, and the status bar's font.
  virtual std::unique_ptr<platform::Canvas> ClientCanvas() const = 0;
  virtual platform::FontSpec StatusBarFont() const = 0;
  virtual void ShowMessage(const std::string& text) = 0;
};

// The dictionary dialogs.
class FrameServices {
 public:
  virtual ~FrameServices() = default;
  virtual bool RunDicSelectDialog() = 0;  // true on OK; the settings then hold the choice
  virtual void OpenDictionaryEditWindow() = 0;
  virtual bool DictionaryEditWindowOpen() const = 0;
  virtual void MergeUserDictionaries(int mode) = 0;
  virtual void BatchRegisterUserDictionary(int mode) = 0;
  virtual std::optional<std::string> RunDicRecoverDialog() = 0;
};

struct FramePorts {
  FrameWindow& window;
  FrameToolbar& toolbar;
  FrameServices& services;
  CSettingsStore& settings;
  RunDriver& driver;
  JkEngine& jk;
  KjEngine& kj;
  std::function<FrameView*()> active_view;
  std::function<void()> reload_dictionaries;  // re-reads the current direction's dictionary settings
  std::function<void()> stop_dde;
};

// The window text other programs find an editor by: document name, " - ",
// the application title and, for a DDE instance, "(n)".
std::string FrameWindowText(const std::string& document_title, int dde_instance);

// The rectangle "Rect" holds when it is four numbers of a usable size.
std::optional<WindowRect> ParseSavedRect(const std::string& text, const FrameMetrics& metrics);
WindowRect DefaultRect(const FrameMetrics& metrics);

class CMainFrame {
 public:
  CMainFrame(ShellState& shell, CQVTDoc& doc, FramePorts ports);

  // WM_CREATE: title, toolbar and selector, status panes, menu; -1 when
  // the toolbar cannot be made (the window is not used then), else 0.
  int OnCreate();
  // The window text for the document's title.
  void UpdateWindowText();

  // A message from this process (the view's requests included).
  std::int64_t OnMessage(const platform::Message& message);
  // A message from another program: the same, except translation requests.
  std::int64_t OnOutsideMessage(const platform::Message& message);

  // The first activation restores the placement and the bars; returns the
  // show command to use.
  int ActivateFrame(int show_command);
  // WM_ACTIVATE: `from_other_program` when the window that lost activation
  // belongs to another program.
  void OnActivate(bool active, bool from_other_program);
  void OnDestroy();

  // Third-pane choice by index (0 none, 1 confirmation, 2 katakana, 3 memory).
  void ThirdPaneSelect(int index);
  void ThirdFaceAll();
  void ThirdFaceSentence();
  // The third-pane index, which follows the mode flags.
  int ThirdPaneIndex() const;
  void OnDirectionSelEndOk(int index);

  const platform::CommandTarget& commands() const { return commands_; }
  const platform::MenuBar& menu() const { return menu_; }
  // The commands the menu and the toolbar show, and where their states go.
  std::vector<platform::CommandId> ShownCommands() const;
  void ShowCommandState(platform::CommandId id, const platform::CommandState& state);
  // The recent-file items of the menu, newest first; the window's menu is
  // made again only when they change.
  void ShowRecentFiles(const std::vector<std::string>& paths);
  int m_nReturnSentence = 0;

 private:
  void RegisterCommands();
  bool Busy() const;
  void OnDicSelect();
  void OnDicRecover();
  void OnViewToolbar();
  void ClearThirdPaneTexts(FrameView& view);

  ShellState& shell_;
  CQVTDoc& doc_;
  FramePorts ports_;
  platform::CommandTarget commands_;
  platform::MenuBar menu_;
  std::vector<std::string> recent_shown_;
  bool first_activation_ = true;
};

}  // namespace qvt::editor
