/*
 * Lets a test run a real CMainFrame without a screen. Each fake answers from public fields the
 * test sets beforehand and stores what the frame sends, so a test arranges fields, acts through
 * FrameRig and then reads the fields back. FrameRig wires the fakes, a document, a run driver and
 * a command router together; messages go in through Send, while command states reach the window
 * and toolbar only when ShowCommandStates is called.
 */
#pragma once
// Fakes of the main frame's ports for tests: a window and a toolbar that
// keep what they are told, dictionary services that count their calls and a
// view that records what the frame asked of it.
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/app/main_frame.h"
#include "editor/app/doc_test_support.h"
#include "editor/app/shell_test_support.h"
#include "platform/canvas.h"
#include "platform/notifier.h"
#include "platform/settings_registry.h"

namespace qvt::editor::testing {

// Stands in for the native window. Texts, visibility and menu states keep just the latest value,
// whereas pane widths, placements and messages are kept as lists, so a test can check their order
// and number.
class FakeFrameWindow final : public FrameWindow {
 public:
  std::string text;
  int foregrounds = 0;
  // Starts visible, so a test can see the frame hide it.
  bool status_bar = true;
  std::vector<std::pair<int, int>> pane_widths;
  platform::MenuBar menu;
  std::map<platform::CommandId, platform::CommandState> menu_states;
  platform::FontSpec status_font{"", 12, 400, platform::kShiftJisCharset};
  Placement placement;
  // Holds only what came through SetPlacement. A test that assigns placement directly sets the
  // answer of GetPlacement without adding an entry here.
  std::vector<Placement> applied;
  FrameMetrics metrics;
  std::vector<std::string> messages;

  void SetWindowText(const std::string& t) override { text = t; }
  void BringToForeground() override { ++foregrounds; }
  void SetStatusBarVisible(bool v) override { status_bar = v; }
  bool StatusBarVisible() const override { return status_bar; }
  void SetStatusPaneWidth(int pane, int width) override { pane_widths.emplace_back(pane, width); }
  void SetMenu(const platform::MenuBar& m) override { menu = m; }
  void SetMenuItemState(platform::CommandId id, const platform::CommandState& s) override { menu_states[id] = s; }
  bool MenuItemChecked(platform::CommandId id) const override {
    const auto it = menu_states.find(id);
    // An item that was never given a state counts as unchecked, as does one whose state leaves the
    // check mark unset.
    return it != menu_states.end() && it->second.checked == true;
  }
  Placement GetPlacement() const override { return placement; }
  void SetPlacement(const Placement& p) override {
    placement = p;
    applied.push_back(p);
  }
  FrameMetrics Metrics() const override { return metrics; }
  // Single-byte characters 8 pixels wide, double-byte ones 16.
  std::unique_ptr<platform::Canvas> ClientCanvas() const override {
    return std::make_unique<platform::RecordingCanvas>(8, 16);
  }
  platform::FontSpec StatusBarFont() const override { return status_font; }
  void ShowMessage(const std::string& t) override { messages.push_back(t); }
};

// Answers the dictionary dialogs at once from preset fields, so no test waits for a user. The
// counters and mode lists show which service was asked for and with what argument.
class FakeFrameServices final : public FrameServices {
 public:
  bool select_ok = true, edit_open = false;
  // Empty by default, which the frame receives as a recovery dialog that gave no path.
  std::optional<std::string> recover_path;
  std::vector<int> merges, bulk_registrations;
  int edits = 0, selections = 0;

  bool RunDicSelectDialog() override {
    ++selections;
    return select_ok;
  }
  // Counts the request but leaves edit_open alone; a test that needs the window to be open
  // afterwards sets that field itself.
  void OpenDictionaryEditWindow() override { ++edits; }
  bool DictionaryEditWindowOpen() const override { return edit_open; }
  void MergeUserDictionaries(int mode) override { merges.push_back(mode); }
  void BatchRegisterUserDictionary(int mode) override { bulk_registrations.push_back(mode); }
  std::optional<std::string> RunDicRecoverDialog() override { return recover_path; }
};

// Plays the toolbar and can be told to fail at three points: creation, inserting the selector and
// setting its font. Each switch affects its own call only, so a test can follow the frame through
// a partly built bar.
class FakeFrameToolbar final : public FrameToolbar {
 public:
  bool create_ok = true, selector_ok = true, font_ok = true;
  std::vector<ToolbarButton> buttons;
  std::vector<std::string> selector_items;
  platform::CommandId selector_place = 0;
  int selector_width = 0, selector_drop_height = 0;
  int item_height = 28;
  std::optional<platform::FontSpec> selector_font;
  // Stays -1 until SetSelection is called, matching the port's value for no choice. Inserting the
  // selector does not change it.
  int selection = -1;
  std::string caption;
  // Logs just the five calls for labels, table, state and customising, which lets a test check the
  // order the port requires after creation. Visibility, caption and button states go to their own
  // fields.
  std::vector<std::string> calls;  // the calls made after creation, in order
  bool visible = true;
  std::map<platform::CommandId, platform::CommandState> states;

  bool Create(std::span<const ToolbarButton> b) override {
    // Recorded even when create_ok is false, so the requested buttons can be checked after a
    // failed creation. The labels are still the caller's pointers, not copies of the text.
    buttons.assign(b.begin(), b.end());
    return create_ok;
  }
  bool InsertSelector(platform::CommandId id, int width, int drop_height,
                      std::span<const char* const> items) override {
    // Refuses before anything is stored, so after a failure selector_place is still 0 and
    // selector_items empty, unless an earlier call succeeded.
    if (!selector_ok) return false;
    selector_place = id;
    selector_width = width;
    selector_drop_height = drop_height;
    selector_items.assign(items.begin(), items.end());
    return true;
  }
  int ItemHeight(int) const override { return item_height; }
  bool SetSelectorFont(const platform::FontSpec& font) override {
    // A refused font leaves the former one in place, as the port promises.
    if (font_ok) selector_font = font;
    return font_ok;
  }
  void SetSelection(int item) override { selection = item; }
  int Selection() const override { return selection; }
  void SetCaption(const std::string& text) override { caption = text; }
  void LoadButtonTexts() override { calls.push_back("LoadButtonTexts"); }
  void SyncButtonTable() override { calls.push_back("SyncButtonTable"); }
  void RestoreState() override { calls.push_back("RestoreState"); }
  void SaveState() override { calls.push_back("SaveState"); }
  void Customize() override { calls.push_back("Customize"); }
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void SetButtonState(platform::CommandId id, const platform::CommandState& s) override { states[id] = s; }
};

// Records the frame's requests without doing any of them. Most land in calls as the method's name,
// in order of arrival; translation results and the pending layout switch have fields of their own.
class FakeFrameView final : public FrameView {
 public:
  // Changes only when the test assigns it: SwapTranslationDirection is logged but does not turn it
  // round.
  int direction = kDirectionJK;
  bool translating = false;
  std::vector<std::string> calls;
  // Empty means the frame never called SetPendingLayoutSwitch, which a plain bool could not tell
  // from a call with false.
  std::optional<bool> pending_layout_switch;
  std::vector<RecordingView::Result> results;

  int Direction() const override { return direction; }
  void OnTranslationResultJK(int code, std::string text, PosBlock positions) override {
    // Both result methods append to one list, tagged with the direction, so the order between the
    // two directions is kept too.
    results.push_back({kDirectionJK, code, std::move(text), std::move(positions)});
  }
  void OnTranslationResultKJ(int code, std::string text, PosBlock positions) override {
    results.push_back({kDirectionKJ, code, std::move(text), std::move(positions)});
  }
  bool IsTranslating() const override { return translating; }
  void GoToLastSentence() override { calls.push_back("GoToLastSentence"); }
  void TranslateClipboard() override { calls.push_back("TranslateClipboard"); }
  // The argument becomes part of the entry: 1 is logged as Swap1 and -1 as Swap-1.
  void SwapTranslationDirection(int how) override { calls.push_back("Swap" + std::to_string(how)); }
  void TakeFocus() override { calls.push_back("TakeFocus"); }
  void SetPendingLayoutSwitch(bool pending) override { pending_layout_switch = pending; }
  void LayoutTwoColumns() override { calls.push_back("LayoutTwoColumns"); }
  void LayoutThreeColumns() override { calls.push_back("LayoutThreeColumns"); }
  void RecalcLayout() override { calls.push_back("RecalcLayout"); }
  void ThirdPaneConfirmAll() override { calls.push_back("ThirdPaneConfirmAll"); }
  void ThirdPaneKatakanaAll() override { calls.push_back("ThirdPaneKatakanaAll"); }
  void ThirdPaneMemoryAll() override { calls.push_back("ThirdPaneMemoryAll"); }
  void ThirdPaneConfirmSelected() override { calls.push_back("ThirdPaneConfirmSelected"); }
  void ThirdPaneKatakanaSelected() override { calls.push_back("ThirdPaneKatakanaSelected"); }
  void ThirdPaneMemorySelected() override { calls.push_back("ThirdPaneMemorySelected"); }
};

// A main frame over fakes of everything but its window and toolbar, which
// the test brings (they must outlive the rig), with a command router over
// the frame's commands and a new document of one sentence.
struct FrameRig {
  // The order of the members matters. They are built from top to bottom and later ones hold
  // references to earlier ones: settings to registry, doc to host and settings, frame to nearly
  // all. Destruction runs the other way, so the frame goes before what it uses.
  ShellState shell;
  FakeHost host;
  platform::MemorySettingsRegistry registry;
  CSettingsStore settings{registry, nullptr};
  CQVTDoc doc{host, shell.file_codes, settings};
  FakeJkEngine jk;
  FakeKjEngine kj;
  FakeWindows windows;
  platform::RecordingNotifier notifier;
  FakeStreamTranslator translator;
  FakeFrameView view;
  // Read each time the driver or the frame asks for the view, so a test can take the view away or
  // give it back midway.
  bool has_view = true;
  // These callbacks capture this, as do those given to the frame, so a rig must not be copied or
  // moved; the copy would still reach into the old one.
  RunDriver driver{shell, RunDriverPorts{jk, kj, windows, notifier, translator, [] { return false; },
                                         [this] { return has_view ? &view : nullptr; }, {}}};
  FakeFrameServices services;
  // Raised by the last two callbacks handed to the frame, which do nothing else.
  int reloads = 0, dde_stops = 0;
  CMainFrame frame;
  platform::CommandRouter router;

  FrameRig(FrameWindow& window, FrameToolbar& toolbar)
      : frame(shell, doc,
              FramePorts{window, toolbar, services, settings, driver, jk, kj,
                         [this]() -> FrameView* { return has_view ? &view : nullptr; }, [this] { ++reloads; },
                         [this] { ++dde_stops; }}) {
    // Runs once every member exists, so whatever the new document notifies finds a complete rig.
    doc.OnNewDocument();
    router.set_chain({&frame.commands()});
  }
  std::int64_t Send(std::uint32_t message, std::int64_t wparam = 0, std::int64_t lparam = 0) {
    // Goes straight to the frame, not through the router, and hands back the frame's own result.
    return frame.OnMessage({platform::kNoTarget, message, wparam, lparam, {}});
  }
  // Menu and toolbar states follow the router's update passes.
  void ShowCommandStates() {
    // The list of shown commands is fetched again on each call, and it has to be set before the
    // pass that reports on it. States do not follow by themselves: after changing a condition,
    // call this again before looking at the window or toolbar.
    router.set_items(frame.ShownCommands(), [this](platform::CommandId id, const platform::CommandState& state) {
      frame.ShowCommandState(id, state);
    });
    router.update_pass();
  }
};

}  // namespace qvt::editor::testing
