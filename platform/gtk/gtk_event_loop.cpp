/*
 * Plugs the base class's queue, timers and idle count into GLib through two event sources made in
 * the constructor. On each turn GLib asks prepare, and check after polling; when one says yes,
 * dispatch hands a single step to pump_one or idle_once. The timeout set in prepare keeps the poll
 * from sleeping past the next timer, and on_posted ends a poll already under way.
 */
#include "platform/gtk/gtk_event_loop.h"

#include <gtk/gtk.h>

namespace qvt::platform {

// GLib allocates this block and hands it back as a GSource pointer, so base has to stay the first
// member for the casts to hold.
struct GtkEventLoop::LoopSource {
  GSource base;
  GtkEventLoop* loop;
};

namespace {

GSourceFuncs make_funcs(gboolean (*prepare)(GSource*, gint*), gboolean (*check)(GSource*),
                        gboolean (*dispatch)(GSource*, GSourceFunc, gpointer)) {
  GSourceFuncs funcs{};
  funcs.prepare = prepare;
  funcs.check = check;
  funcs.dispatch = dispatch;
  return funcs;
}

}  // namespace

GtkEventLoop::GtkEventLoop() {
  // The tables are static because g_source_new keeps a pointer to them, not a copy.
  static GSourceFuncs message_funcs = make_funcs(prepare_messages, check_messages, dispatch_messages);
  static GSourceFuncs idle_funcs = make_funcs(prepare_idle, check_idle, dispatch_idle);
  messages_ = g_source_new(&message_funcs, sizeof(LoopSource));
  reinterpret_cast<LoopSource*>(messages_)->loop = this;
  g_source_set_priority(messages_, G_PRIORITY_DEFAULT);
  g_source_attach(messages_, nullptr);
  idle_ = g_source_new(&idle_funcs, sizeof(LoopSource));
  reinterpret_cast<LoopSource*>(idle_)->loop = this;
  g_source_set_priority(idle_, G_PRIORITY_DEFAULT_IDLE);
  g_source_attach(idle_, nullptr);
  main_loop_ = g_main_loop_new(nullptr, FALSE);
  // Every window event passes here first, so that it restarts the idle count.
  gdk_event_handler_set(
      [](GdkEvent* event, gpointer data) {
        static_cast<GtkEventLoop*>(data)->restart_idle();
        gtk_main_do_event(event);
      },
      this, nullptr);
}

GtkEventLoop::~GtkEventLoop() {
  // Events must stop reaching this loop before it is gone, so GTK's plain handling is put back
  // first.
  gdk_event_handler_set([](GdkEvent* event, gpointer) { gtk_main_do_event(event); }, nullptr, nullptr);
  // Destroying detaches the source from the context; the unref gives up the reference g_source_new
  // returned.
  g_source_destroy(messages_);
  g_source_unref(messages_);
  g_source_destroy(idle_);
  g_source_unref(idle_);
  g_main_loop_unref(main_loop_);
}

bool GtkEventLoop::has_pending() { return EventLoop::has_pending() || gdk_events_pending(); }

void GtkEventLoop::run() { g_main_loop_run(main_loop_); }

void GtkEventLoop::quit() { g_main_loop_quit(main_loop_); }

void GtkEventLoop::on_posted() { g_main_context_wakeup(nullptr); }

int GtkEventLoop::milliseconds_to_next_timer() const {
  Clock::time_point due;
  if (!next_timer_due(due)) return -1;
  // Rounding up keeps the poll from waking early: 0.4 ms left gives 1, where rounding down would
  // give 0 and spin until the timer is due. An overdue timer gives 0; no timer gives -1, which
  // sets no limit.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

gboolean GtkEventLoop::prepare_messages(GSource* source, gint* timeout) {
  GtkEventLoop* loop = reinterpret_cast<LoopSource*>(source)->loop;
  if (loop->messages_ready()) {
    *timeout = 0;
    return TRUE;
  }
  *timeout = loop->milliseconds_to_next_timer();
  return FALSE;
}

gboolean GtkEventLoop::check_messages(GSource* source) {
  return reinterpret_cast<LoopSource*>(source)->loop->messages_ready();
}

gboolean GtkEventLoop::dispatch_messages(GSource* source, GSourceFunc, gpointer) {
  reinterpret_cast<LoopSource*>(source)->loop->pump_one();
  return G_SOURCE_CONTINUE;
}

gboolean GtkEventLoop::prepare_idle(GSource* source, gint* timeout) {
  const bool due = reinterpret_cast<LoopSource*>(source)->loop->idle_due();
  *timeout = due ? 0 : -1;
  return due;
}

gboolean GtkEventLoop::check_idle(GSource* source) { return reinterpret_cast<LoopSource*>(source)->loop->idle_due(); }

gboolean GtkEventLoop::dispatch_idle(GSource* source, GSourceFunc, gpointer) {
  reinterpret_cast<LoopSource*>(source)->loop->idle_once();
  return G_SOURCE_CONTINUE;
}

}  // namespace qvt::platform
