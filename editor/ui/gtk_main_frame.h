#pragma once
// The main frame's window on GTK: a registered top-level window (other
// programs find it by its text) holding the menu bar, the toolbar's area,
// the view's area and a status bar of four panes. For the GTK thread; the
// loop and the directory outlive it.
#include <gtk/gtk.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "editor/app/main_frame.h"
#include "platform/gtk/frame_window.h"
#include "platform/gtk/gtk_menu_bar.h"

namespace qvt::editor {

class GtkMainFrameWindow final : public FrameWindow {
 public:
  // `outside` answers the requests of other programs (and kCloseMessage);
  // `command` runs a menu command.
  GtkMainFrameWindow(platform::GtkEventLoop& loop, platform::WindowDirectory& directory,
                     platform::MessageHandler outside, std::function<void(platform::CommandId)> command);
  ~GtkMainFrameWindow() override;

  GtkWindow* window() const { return frame_.window(); }
  const platform::EndpointId& endpoint() const { return frame_.endpoint(); }
  // Where the toolbar and the view put their widgets.
  GtkBox* toolbar_area() const { return GTK_BOX(toolbar_area_); }
  GtkBox* client_area() const { return GTK_BOX(client_); }
  const platform::GtkMenuBarView& menu_bar() const { return menu_; }
  GtkWidget* status_pane(int pane) const { return panes_.at(static_cast<std::size_t>(pane)); }
  void SetStatusText(int pane, const std::string& text);
  void Show() { frame_.show(); }

  void SetWindowText(const std::string& text) override;
  void BringToForeground() override;
  void SetStatusBarVisible(bool visible) override;
  bool StatusBarVisible() const override;
  void SetStatusPaneWidth(int pane, int width) override;
  void SetMenu(const platform::MenuBar& menu) override;
  void SetMenuItemState(platform::CommandId id, const platform::CommandState& state) override;
  bool MenuItemChecked(platform::CommandId id) const override;
  Placement GetPlacement() const override;
  void SetPlacement(const Placement& placement) override;
  FrameMetrics Metrics() const override;
  std::unique_ptr<platform::Canvas> ClientCanvas() const override;
  platform::FontSpec StatusBarFont() const override;
  void ShowMessage(const std::string& text) override;

 private:
  platform::FrameWindow frame_;
  platform::GtkMenuBarView menu_;
  GtkWidget* toolbar_area_;
  GtkWidget* client_;
  GtkWidget* status_bar_;
  std::array<GtkWidget*, 4> panes_{};
};

}  // namespace qvt::editor
