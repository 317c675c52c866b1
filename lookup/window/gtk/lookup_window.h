#pragma once
// The look-up window on GTK: a registered top-level window with menu 146,
// the controls of template 162 built by a GtkDialogView, eight WebKit
// panes, and the CLookupDlg model behind them. The loop, the directory and
// the host must outlive it. For the GTK thread.
#include <array>
#include <memory>
#include <string>

#include "lookup/dict/file_access.h"
#include "lookup/pages/gtk/webkit_pane.h"
#include "lookup/pages/help_viewer.h"
#include "lookup/window/lookup_dlg.h"
#include "platform/gtk/frame_window.h"
#include "platform/gtk/gtk_dialog_view.h"
#include "platform/gtk/gtk_notifier.h"
#include "platform/shell_open.h"

namespace qvt::lookup {

// The controls of template 162 at the window's first size.
std::span<const platform::ControlSpec> LookupControls();

class LookupWindow {
 public:
  LookupWindow(platform::GtkEventLoop& loop, platform::WindowDirectory& directory, LookupHost& host,
               SpeechPort& speech, std::string program_folder, LookupStart start);
  ~LookupWindow();
  LookupWindow(const LookupWindow&) = delete;
  LookupWindow& operator=(const LookupWindow&) = delete;

  // Fills the window and shows it; false when it ended at once (no data).
  bool Open();
  // Runs until the window ends; its result.
  int Run();
  int result() const { return result_; }
  bool ended() const { return ended_; }

  CLookupDlg& dialog() { return *dlg_; }
  platform::GtkDialogView& view() { return view_; }
  platform::FrameWindow& frame() { return frame_; }
  WebKitPane& pane(int pane_id);

 private:
  class PaneHost;
  GtkWidget* BuildMenu();
  void Print(int pane_id);
  std::int64_t OnMessage(const platform::Message& message);

  platform::GtkEventLoop& loop_;
  platform::FrameWindow frame_;
  platform::GtkDialogView view_;
  platform::GtkNotifier notifier_;
  PosixFiles files_;
  SystemClock clock_;
  DictionarySet set_{files_, clock_};
  platform::XdgOpenShell shell_;
  HelpViewer help_;
  std::unique_ptr<PaneHost> host_;
  std::unique_ptr<CLookupDlg> dlg_;
  std::unique_ptr<PaneActions> actions_;
  std::array<std::unique_ptr<WebKitPane>, kAllPanes.size()> panes_;
  int result_ = platform::kDialogCancel;
  bool ended_ = false;
};

}  // namespace qvt::lookup
