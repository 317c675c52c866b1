#pragma once
// A program's top-level window: a GtkWindow that other programs find in the
// window directory by its title and whose requests, like the program's own
// messages, arrive at one target of the event loop.
//
// Any number of programs, and of frames in one program, may run at once:
// each registers an endpoint of its own. Closing the window from the desktop
// sends kCloseMessage to the target and leaves the window to its owner,
// who destroys the FrameWindow to close it. The loop and the directory
// must outlive the frame. For the GTK thread.
#include <gtk/gtk.h>

#include <string>
#include <string_view>

#include "platform/event_loop.h"
#include "platform/gtk/gtk_event_loop.h"
#include "platform/window_directory.h"

namespace qvt::platform {

inline constexpr std::uint32_t kCloseMessage = 0x0010;

class FrameWindow {
 public:
  FrameWindow(GtkEventLoop& loop, WindowDirectory& directory, MessageHandler handler, std::string_view title);
  ~FrameWindow();
  FrameWindow(const FrameWindow&) = delete;
  FrameWindow& operator=(const FrameWindow&) = delete;

  // False when the window could not be registered (`error` says why); it
  // then works for this program alone.
  bool registered() const { return !endpoint_.empty(); }
  const std::string& error() const { return error_; }
  const EndpointId& endpoint() const { return endpoint_; }
  TargetId target() const { return target_; }
  GtkWindow* window() const { return GTK_WINDOW(window_); }

  void set_title(std::string_view title);
  void show() { gtk_widget_show_all(window_); }

 private:
  static gboolean on_request(gint fd, GIOCondition condition, gpointer self);
  static gboolean on_delete(GtkWidget* widget, GdkEvent* event, gpointer self);

  GtkEventLoop& loop_;
  WindowDirectory& directory_;
  TargetId target_;
  GtkWidget* window_;
  EndpointId endpoint_;
  std::string error_;
  guint watch_ = 0;
};

}  // namespace qvt::platform
