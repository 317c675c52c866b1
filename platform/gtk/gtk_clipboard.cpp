/*
 * Moves text and HTML between a ClipboardContent and the desktop's CLIPBOARD selection. put()
 * leaves a heap copy with GTK, and provide() renders the format a reader asks for from that copy
 * until release() deletes it, so the caller's content need not outlive the call. take() asks the
 * current owner for each format in turn and leaves a field empty when nothing comes back.
 */
#include "platform/gtk/gtk_clipboard.h"

#include <gtk/gtk.h>

namespace qvt::platform {
namespace {

constexpr guint kTextTarget = 1;
constexpr guint kHtmlTarget = 2;
constexpr guint kHtmlFormatTarget = 3;
constexpr const char* kHtmlAtom = "text/html";
constexpr const char* kHtmlFormatAtom = "HTML Format";

void set_bytes(GtkSelectionData* data, const char* atom, std::string_view bytes) {
  gtk_selection_data_set(data, gdk_atom_intern_static_string(atom), 8, reinterpret_cast<const guchar*>(bytes.data()),
                         static_cast<gint>(bytes.size()));
}

// Nullopt means the owner gave no such data. A negative length is GTK's mark of a failed
// conversion, while a length of 0 yields an empty string.
std::optional<std::string> wait_for_bytes(GtkClipboard* clipboard, const char* atom) {
  GtkSelectionData* data = gtk_clipboard_wait_for_contents(clipboard, gdk_atom_intern_static_string(atom));
  if (data == nullptr) return std::nullopt;
  std::optional<std::string> bytes;
  const gint length = gtk_selection_data_get_length(data);
  if (length >= 0) {
    bytes = std::string(reinterpret_cast<const char*>(gtk_selection_data_get_data(data)),
                        static_cast<std::size_t>(length));
  }
  gtk_selection_data_free(data);
  return bytes;
}

GtkClipboard* desktop_clipboard() { return gtk_clipboard_get(GDK_SELECTION_CLIPBOARD); }

// GTK calls this for each request, with the info number put() registered for the target; a request
// without matching content leaves the selection data unset.
void provide(GtkClipboard*, GtkSelectionData* data, guint info, gpointer owner) {
  const auto* content = static_cast<const ClipboardContent*>(owner);
  if (info == kTextTarget && content->text) {
    gtk_selection_data_set_text(data, content->text->data(), static_cast<gint>(content->text->size()));
  } else if (info == kHtmlTarget && content->html) {
    set_bytes(data, kHtmlAtom, html_document_of(*content->html));
  } else if (info == kHtmlFormatTarget && content->html) {
    set_bytes(data, kHtmlFormatAtom, *content->html);
  }
}

void release(GtkClipboard*, gpointer owner) { delete static_cast<ClipboardContent*>(owner); }

}  // namespace

bool GtkClipboardPort::put(const ClipboardContent& content) {
  GtkTargetList* list = gtk_target_list_new(nullptr, 0);
  if (content.text) gtk_target_list_add_text_targets(list, kTextTarget);
  if (content.html) {
    gtk_target_list_add(list, gdk_atom_intern_static_string(kHtmlFormatAtom), 0, kHtmlFormatTarget);
    gtk_target_list_add(list, gdk_atom_intern_static_string(kHtmlAtom), 0, kHtmlTarget);
  }
  gint count = 0;
  GtkTargetEntry* targets = gtk_target_table_new_from_list(list, &count);
  gtk_target_list_unref(list);
  GtkClipboard* clipboard = desktop_clipboard();
  bool ok;
  // Content with neither field set offers no targets, so it empties the clipboard and counts as
  // success.
  if (count == 0) {
    gtk_clipboard_clear(clipboard);
    ok = true;
  } else {
    auto* owned = new ClipboardContent(content);
    ok = gtk_clipboard_set_with_data(clipboard, targets, static_cast<guint>(count), provide, release, owned);
    // When the call fails GTK ignores both callbacks, so release() never runs and the copy is
    // still owned here.
    if (!ok) delete owned;
  }
  gtk_target_table_free(targets, count);
  return ok;
}

std::optional<ClipboardContent> GtkClipboardPort::take() {
  GtkClipboard* clipboard = desktop_clipboard();
  ClipboardContent content;
  if (gchar* text = gtk_clipboard_wait_for_text(clipboard)) {
    content.text = text;
    g_free(text);
  }
  content.html = wait_for_bytes(clipboard, kHtmlFormatAtom);
  // The bare document is read only when the fuller format is absent.
  if (!content.html) content.html = wait_for_bytes(clipboard, kHtmlAtom);
  return content;
}

}  // namespace qvt::platform
