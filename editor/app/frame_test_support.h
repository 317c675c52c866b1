#pragma once
// Fakes of the main frame's ports for tests: a window that keeps what it is
// told, dictionary services that count their calls and a view that records
// what the frame asked of it.
#include <optional>
#include <string>
#include <vector>

#include "editor/app/main_frame.h"
#include "editor/app/shell_test_support.h"

namespace qvt::editor::testing {

class FakeFrameWindow final : public FrameWindow {
 public:
  std::string text;
  int foregrounds = 0;
  bool toolbar = true, status_bar = true;
  int direction_item = -1;
  std::vector<std::pair<int, int>> pane_widths;
  std::vector<std::pair<platform::CommandId, std::string>> menu_items;
  Placement placement;
  std::vector<Placement> applied;
  FrameMetrics metrics;
  std::vector<std::string> messages;

  void SetWindowText(const std::string& t) override { text = t; }
  void BringToForeground() override { ++foregrounds; }
  void SetToolbarVisible(bool v) override { toolbar = v; }
  bool ToolbarVisible() const override { return toolbar; }
  void SetStatusBarVisible(bool v) override { status_bar = v; }
  bool StatusBarVisible() const override { return status_bar; }
  void SetDirectionSelection(int item) override { direction_item = item; }
  int DirectionSelection() const override { return direction_item; }
  void SetStatusPaneWidth(int pane, int width) override { pane_widths.emplace_back(pane, width); }
  void AddDictionaryMenuItem(platform::CommandId id, const std::string& t) override { menu_items.emplace_back(id, t); }
  Placement GetPlacement() const override { return placement; }
  void SetPlacement(const Placement& p) override {
    placement = p;
    applied.push_back(p);
  }
  FrameMetrics Metrics() const override { return metrics; }
  int TextWidth(const std::string& t) const override { return static_cast<int>(t.size()) * 7; }
  void ShowMessage(const std::string& t) override { messages.push_back(t); }
};

class FakeFrameServices final : public FrameServices {
 public:
  bool select_ok = true, edit_open = false;
  std::optional<std::string> recover_path;
  std::vector<int> merges, bulk_registrations;
  int edits = 0, customizations = 0, saved_states = 0, selections = 0;

  bool RunDicSelectDialog() override {
    ++selections;
    return select_ok;
  }
  void OpenDictionaryEditWindow() override { ++edits; }
  bool DictionaryEditWindowOpen() const override { return edit_open; }
  void MergeUserDictionaries(int mode) override { merges.push_back(mode); }
  void BatchRegisterUserDictionary(int mode) override { bulk_registrations.push_back(mode); }
  std::optional<std::string> RunDicRecoverDialog() override { return recover_path; }
  void CustomizeToolbar() override { ++customizations; }
  void SaveToolbarState() override { ++saved_states; }
};

class FakeFrameView final : public FrameView {
 public:
  int direction = kDirectionJK;
  bool translating = false;
  std::vector<std::string> calls;
  std::optional<bool> pending_layout_switch;
  std::vector<RecordingView::Result> results;

  int Direction() const override { return direction; }
  void OnTranslationResultJK(int code, std::string text, PosBlock positions) override {
    results.push_back({kDirectionJK, code, std::move(text), std::move(positions)});
  }
  void OnTranslationResultKJ(int code, std::string text, PosBlock positions) override {
    results.push_back({kDirectionKJ, code, std::move(text), std::move(positions)});
  }
  bool IsTranslating() const override { return translating; }
  void GoToLastSentence() override { calls.push_back("GoToLastSentence"); }
  void TranslateClipboard() override { calls.push_back("TranslateClipboard"); }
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

}  // namespace qvt::editor::testing
