/*
 * Builds a GTK message dialog for each call, blocks until it is answered and translates the
 * response into a MessageAnswer. add_buttons and answer_of have to agree: each response id given
 * to a button there is read back here, and any other response falls back on the set of buttons
 * shown.
 */
#include "platform/gtk/gtk_notifier.h"

#include <string>

namespace qvt::platform {
namespace {

GtkMessageType message_type(NotifyIcon icon) {
  switch (icon) {
    case NotifyIcon::Information: return GTK_MESSAGE_INFO;
    case NotifyIcon::Warning: return GTK_MESSAGE_WARNING;
    case NotifyIcon::Error: return GTK_MESSAGE_ERROR;
    case NotifyIcon::Question: return GTK_MESSAGE_QUESTION;
    case NotifyIcon::None: break;
  }
  // GTK shows no icon for this type.
  return GTK_MESSAGE_OTHER;
}

void add_buttons(GtkDialog* dialog, MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: gtk_dialog_add_button(dialog, "OK", GTK_RESPONSE_OK); break;
    case MessageButtons::OkCancel:
      gtk_dialog_add_button(dialog, "OK", GTK_RESPONSE_OK);
      gtk_dialog_add_button(dialog, "キャンセル", GTK_RESPONSE_CANCEL);
      break;
    case MessageButtons::YesNo:
      // The underscore marks the mnemonic, so Alt+Y and Alt+N choose these buttons.
      gtk_dialog_add_button(dialog, "はい(_Y)", GTK_RESPONSE_YES);
      gtk_dialog_add_button(dialog, "いいえ(_N)", GTK_RESPONSE_NO);
      break;
    case MessageButtons::YesNoCancel:
      gtk_dialog_add_button(dialog, "はい(_Y)", GTK_RESPONSE_YES);
      gtk_dialog_add_button(dialog, "いいえ(_N)", GTK_RESPONSE_NO);
      gtk_dialog_add_button(dialog, "キャンセル", GTK_RESPONSE_CANCEL);
      break;
  }
}

// Closing the box without a button gives what its Cancel (or only) button gives.
MessageAnswer answer_of(gint response, MessageButtons buttons) {
  switch (response) {
    case GTK_RESPONSE_OK: return MessageAnswer::Ok;
    case GTK_RESPONSE_YES: return MessageAnswer::Yes;
    case GTK_RESPONSE_NO: return MessageAnswer::No;
    case GTK_RESPONSE_CANCEL: return MessageAnswer::Cancel;
    default: break;
  }
  // Responses that belong to no button arrive here, such as GTK_RESPONSE_DELETE_EVENT from the
  // close box. A Yes/No box has no Cancel, so it answers No.
  switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: break;
  }
  return MessageAnswer::Cancel;
}

}  // namespace

MessageAnswer GtkNotifier::message_box(std::string_view title, std::string_view text, NotifyIcon icon,
                                       MessageButtons buttons) {
  // GTK needs a terminated string, which a string_view does not promise.
  const std::string message(text);
  // Passing the text through "%s" keeps a percent sign in it, as in "100% done", from being read
  // as a format.
  GtkWidget* dialog = gtk_message_dialog_new(parent_, GTK_DIALOG_MODAL, message_type(icon), GTK_BUTTONS_NONE, "%s",
                                             message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), std::string(title).c_str());
  add_buttons(GTK_DIALOG(dialog), buttons);
  // This runs a nested main loop, so timers and other sources go on being served. The dialog
  // survives its own closing and has to be destroyed afterwards.
  const gint response = gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  return answer_of(response, buttons);
}

void GtkNotifier::beep(BeepKind) {
  // Without an open display there is no beep; the kind makes no difference.
  if (GdkDisplay* display = gdk_display_get_default()) gdk_display_beep(display);
}

}  // namespace qvt::platform
