/*
 * Puts a dialog view into a modal window of its own and blocks in a nested main loop until the
 * dialog ends. The view's end handler stores the result, hides the window and quits that loop; Run
 * then returns the result. With Show alone there is no loop to quit, and the caller reads ended
 * and result.
 */
#include "platform/gtk/gtk_modal_dialog.h"

#include <string>

namespace qvt::platform {

GtkModalDialog::GtkModalDialog(GtkWindow* parent, std::string_view caption, std::span<const ControlSpec> controls,
                               Extent size)
    : window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)), view_(controls, nullptr) {
  // This reference keeps window_ valid until the destructor, even if GTK destroys the window
  // earlier.
  g_object_ref_sink(window_);
  gtk_window_set_title(GTK_WINDOW(window_), std::string(caption).c_str());
  gtk_window_set_modal(GTK_WINDOW(window_), TRUE);
  if (parent != nullptr) gtk_window_set_transient_for(GTK_WINDOW(window_), parent);
  gtk_window_set_default_size(GTK_WINDOW(window_), size.width, size.height);
  gtk_container_add(GTK_CONTAINER(window_), view_.widget());
  // The controls show now; the model may hide some before the window shows.
  gtk_widget_show_all(view_.widget());
  view_.set_window(GTK_WINDOW(window_));
  view_.on_end([this](int result) {
    result_ = result;
    ended_ = true;
    gtk_widget_hide(window_);
    if (loop_ != nullptr) g_main_loop_quit(loop_);
  });
  g_signal_connect(window_, "delete-event", G_CALLBACK(OnDelete), this);
}

GtkModalDialog::~GtkModalDialog() {
  g_signal_handlers_disconnect_by_data(window_, this);
  view_.set_sink(nullptr);
  // The container is taken out first, because destroying the window would destroy it as a child
  // while view_ still exists.
  gtk_container_remove(GTK_CONTAINER(window_), view_.widget());
  gtk_widget_destroy(window_);
  g_object_unref(window_);
}

void GtkModalDialog::set_sink(DialogEventSink sink) {
  sink_ = std::move(sink);
  view_.set_sink(sink_);
}

gboolean GtkModalDialog::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
  auto* dialog = static_cast<GtkModalDialog*>(self);
  // A sink that ends the dialog itself but returns false keeps its own result, as ended_ is set by
  // then.
  if (!(dialog->sink_ && dialog->sink_({DialogEventKind::Close, DialogView::kNone, 0, false})) && !dialog->ended_)
    dialog->view_.end(kDialogCancel);
  // TRUE stops GTK from destroying the window after the close request.
  return TRUE;
}

void GtkModalDialog::Show() { gtk_widget_show(window_); }

int GtkModalDialog::Run() {
  if (!ended_) {
    Show();
    loop_ = g_main_loop_new(nullptr, FALSE);
    // Showing the window may already have ended the dialog; a loop started after that would have
    // nothing left to quit it.
    if (!ended_) g_main_loop_run(loop_);
    g_main_loop_unref(loop_);
    loop_ = nullptr;
  }
  return result_;
}

}  // namespace qvt::platform
