/*
 * Ties a GTK top-level window to a message target in the event loop and to an entry in the window
 * directory. Requests arriving on the directory's descriptor wake on_request, which has the
 * directory serve them, and closing the window becomes a kCloseMessage to the handler.
 */
#include "platform/gtk/frame_window.h"

#include <glib-unix.h>

namespace qvt::platform {

FrameWindow::FrameWindow(GtkEventLoop& loop, WindowDirectory& directory, MessageHandler handler,
                         std::string_view title)
    : loop_(loop),
      directory_(directory),
      target_(loop.add_target(std::move(handler))),
      window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)) {
  // Our own reference keeps window_ valid through gtk_widget_destroy until the final unref.
  g_object_ref_sink(window_);
  const std::string text(title);
  gtk_window_set_title(GTK_WINDOW(window_), text.c_str());
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
  if (const auto id = directory_.register_window(target_, title, error_)) {
    endpoint_ = *id;
    watch_ = g_unix_fd_add(directory_.listening_fd(endpoint_), G_IO_IN, on_request, this);
  }
}

FrameWindow::~FrameWindow() {
  // The watch goes first, as its callback uses this object and the endpoint's descriptor.
  if (watch_ != 0) g_source_remove(watch_);
  if (registered()) directory_.unregister_window(endpoint_);
  loop_.remove_target(target_);
  gtk_widget_destroy(window_);
  g_object_unref(window_);
}

void FrameWindow::set_title(std::string_view title) {
  const std::string text(title);
  gtk_window_set_title(GTK_WINDOW(window_), text.c_str());
  if (registered()) directory_.set_title(endpoint_, title);
}

gboolean FrameWindow::on_request(gint, GIOCondition, gpointer self) {
  static_cast<FrameWindow*>(self)->directory_.serve_waiting();
  return G_SOURCE_CONTINUE;
}

gboolean FrameWindow::on_delete(GtkWidget*, GdkEvent*, gpointer self) {
  auto* frame = static_cast<FrameWindow*>(self);
  frame->loop_.send(frame->target_, kCloseMessage);
  // TRUE stops GTK from destroying the window, leaving that decision to the handler.
  return TRUE;
}

}  // namespace qvt::platform
