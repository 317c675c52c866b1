#pragma once
// The event loop of the window programs, on GLib's default main context.
//
// Posted messages and timers are served by a GLib source at default
// priority, one message per turn so that window events interleave; the idle
// hook runs from a source at idle priority, after GTK has drawn. User input
// counts as waiting (has_pending asks GDK) and restarts the idle count, as
// every message does. One per program, made after gtk_init on the thread
// that runs GTK; `post` may be called from any thread.
#include <glib.h>

#include "platform/event_loop.h"

namespace qvt::platform {

class GtkEventLoop final : public EventLoop {
 public:
  GtkEventLoop();
  ~GtkEventLoop() override;

  bool has_pending() override;
  // Runs until quit().
  void run();
  void quit();

 protected:
  void on_posted() override;

 private:
  struct LoopSource;
  static gboolean prepare_messages(GSource* source, gint* timeout);
  static gboolean check_messages(GSource* source);
  static gboolean dispatch_messages(GSource* source, GSourceFunc, gpointer);
  static gboolean prepare_idle(GSource* source, gint* timeout);
  static gboolean check_idle(GSource* source);
  static gboolean dispatch_idle(GSource* source, GSourceFunc, gpointer);
  bool messages_ready() { return has_queued_message() || has_due_timer(); }
  int milliseconds_to_next_timer() const;

  GSource* messages_ = nullptr;
  GSource* idle_ = nullptr;
  GMainLoop* main_loop_ = nullptr;
};

}  // namespace qvt::platform
