#pragma once
// A dialog template run modally over its parent window: the controls of a
// table in a window of the template's size. Run returns the result the
// model ended the dialog with; the close box sends DialogEventKind::Close
// to the model, and ends the dialog with Cancel when the model leaves it.
// For the GTK thread.
#include <gtk/gtk.h>

#include <span>
#include <string_view>

#include "platform/gtk/gtk_dialog_view.h"

namespace qvt::platform {

class GtkModalDialog {
 public:
  GtkModalDialog(GtkWindow* parent, std::string_view caption, std::span<const ControlSpec> controls, Extent size);
  ~GtkModalDialog();
  GtkModalDialog(const GtkModalDialog&) = delete;
  GtkModalDialog& operator=(const GtkModalDialog&) = delete;

  GtkDialogView& view() { return view_; }
  GtkWindow* window() const { return GTK_WINDOW(window_); }
  // The model's events; set before Show or Run.
  void set_sink(DialogEventSink sink);
  void Show();
  int Run();
  bool ended() const { return ended_; }
  int result() const { return result_; }

 private:
  static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self);

  GtkWidget* window_;
  GtkDialogView view_;
  DialogEventSink sink_;
  GMainLoop* loop_ = nullptr;
  int result_ = kDialogCancel;
  bool ended_ = false;
};

}  // namespace qvt::platform
