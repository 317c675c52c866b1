#pragma once
// A read-only pane that shows the document's source sentences, the stand-in
// for the bilingual view until it exists: it answers what the frame asks of
// a view (its direction, no run in progress), leaves a direction switch to
// its owner and keeps the results it is handed without showing them. For the GTK thread; the document and the
// shell state outlive it.
#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "editor/app/main_frame.h"

namespace qvt::editor {

class GtkSourcePane final : public FrameView {
 public:
  GtkSourcePane(GtkBox* parent, const CQVTDoc& doc, const ShellState& shell,
                std::function<void(int)> swap_direction);

  // Shows the document's source texts again.
  void Refresh();

  int Direction() const override { return shell_.direction; }
  void OnTranslationResultJK(int, std::string, PosBlock) override {}
  void OnTranslationResultKJ(int, std::string, PosBlock) override {}
  bool IsTranslating() const override { return false; }
  void GoToLastSentence() override {}
  void TranslateClipboard() override {}
  void SwapTranslationDirection(int how) override { swap_direction_(how); }
  void TakeFocus() override { gtk_widget_grab_focus(text_); }
  void SetPendingLayoutSwitch(bool) override {}
  void LayoutTwoColumns() override {}
  void LayoutThreeColumns() override {}
  void RecalcLayout() override { Refresh(); }
  void ThirdPaneConfirmAll() override {}
  void ThirdPaneKatakanaAll() override {}
  void ThirdPaneMemoryAll() override {}
  void ThirdPaneConfirmSelected() override {}
  void ThirdPaneKatakanaSelected() override {}
  void ThirdPaneMemorySelected() override {}

 private:
  const CQVTDoc& doc_;
  const ShellState& shell_;
  std::function<void(int)> swap_direction_;
  GtkWidget* text_;
};

}  // namespace qvt::editor
