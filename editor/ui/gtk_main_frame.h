#pragma once
// The main frame's window on GTK: a registered top-level window (other
// programs find it by its text) holding a toolbar with the direction
// selector, the view's area and a status bar of four panes. A plain GTK
// toolbar stands in until the customisable one exists. For the GTK thread;
// the loop and the directory outlive it.
#include <gtk/gtk.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "editor/app/main_frame.h"
#include "platform/gtk/frame_window.h"

namespace qvt::editor {

class GtkMainFrameWindow final : public FrameWindow {
 public:
  // `outside` answers the requests of other programs (and kCloseMessage);
  // `command` runs a toolbar or selector command.
  GtkMainFrameWindow(platform::GtkEventLoop& loop, platform::WindowDirectory& directory,
                     platform::MessageHandler outside, std::function<void(platform::CommandId)> command);
  ~GtkMainFrameWindow() override;

  GtkWindow* window() const { return frame_.window(); }
  const platform::EndpointId& endpoint() const { return frame_.endpoint(); }
  // Where the view puts its widget.
  GtkBox* client_area() const { return GTK_BOX(client_); }
  void SetStatusText(int pane, const std::string& text);
  void Show() { frame_.show(); }

  void SetWindowText(const std::string& text) override;
  void BringToForeground() override;
  void SetToolbarVisible(bool visible) override;
  bool ToolbarVisible() const override;
  void SetStatusBarVisible(bool visible) override;
  bool StatusBarVisible() const override;
  void SetDirectionSelection(int item) override;
  int DirectionSelection() const override;
  void SetStatusPaneWidth(int pane, int width) override;
  void AddDictionaryMenuItem(platform::CommandId id, const std::string& text) override;
  Placement GetPlacement() const override;
  void SetPlacement(const Placement& placement) override;
  FrameMetrics Metrics() const override;
  int TextWidth(const std::string& text) const override;
  void ShowMessage(const std::string& text) override;

 private:
  static void on_direction_changed(GtkComboBox* combo, gpointer self);

  platform::FrameWindow frame_;
  std::function<void(platform::CommandId)> command_;
  GtkWidget* toolbar_;
  GtkWidget* direction_;
  GtkWidget* client_;
  GtkWidget* status_bar_;
  std::array<GtkWidget*, 4> panes_{};
  bool setting_selection_ = false;
};

}  // namespace qvt::editor
