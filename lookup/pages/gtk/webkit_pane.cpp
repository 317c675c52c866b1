/*
 * Shows HTML pages in a WebKitGTK view and turns what the user does there into calls on
 * PaneActions. A page goes from SetHtml to the PaneDocument, which hands it back to Write for
 * loading and is told by the load-changed signal when a load has finished. Links that carry an app
 * command are taken out of navigation, some keys are swallowed, and the context menu is cut down
 * and extended. Looking up the selection is asynchronous and ends in OnSelection, so the
 * destructor has to cancel it.
 */
#include "lookup/pages/gtk/webkit_pane.h"

#include <gdk/gdkkeysyms.h>
#include <webkit2/webkit2.h>

#include "lookup/pages/entry_page.h"
#include "platform/code_page.h"

namespace qvt::lookup {

namespace {

// Covers new-window requests as well, so an app link that asks for its own window is caught too.
// Returning FALSE leaves the decision to WebKit.
gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer data) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  std::optional<std::string> command = AppCommandOf(uri != nullptr ? uri : "");
  if (!command) return FALSE;
  // The command is carried out by the program, so WebKit must not try to load its address; TRUE
  // tells it that the decision is made.
  webkit_policy_decision_ignore(decision);
  static_cast<WebKitPane*>(data)->actions().OnAppCommand(*command);
  return TRUE;
}

void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  // `data` is the PaneDocument here, not the pane as in the other handlers, and has to match what
  // the constructor connects.
  if (event == WEBKIT_LOAD_FINISHED) static_cast<PaneDocument*>(data)->OnDocumentReady();
}

// Shift and Caps Lock change the key value of a letter, so both cases are listed.
PaneKey KeyOf(guint keyval) {
  switch (keyval) {
    case GDK_KEY_F5:
      return PaneKey::F5;
    case GDK_KEY_BackSpace:
      return PaneKey::Backspace;
    case GDK_KEY_o:
    case GDK_KEY_O:
      return PaneKey::O;
    case GDK_KEY_n:
    case GDK_KEY_N:
      return PaneKey::N;
    default:
      return PaneKey::Other;
  }
}

// TRUE ends the handling of the key, so the view does not act on it.
gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer) {
  return PaneSwallowsKey(KeyOf(event->keyval), (event->state & GDK_CONTROL_MASK) != 0) ? TRUE : FALSE;
}

void OnPrint(GSimpleAction*, GVariant*, gpointer data) {
  GtkWidget* view = static_cast<WebKitPane*>(data)->widget();
  WebKitPrintOperation* operation = webkit_print_operation_new(WEBKIT_WEB_VIEW(view));
  GtkWidget* top = gtk_widget_get_toplevel(view);
  // For a view outside a window the toplevel is not a window, and the dialog then opens without a
  // parent.
  webkit_print_operation_run_dialog(operation, GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr);
  g_object_unref(operation);
}

void OnLookUp(GSimpleAction*, GVariant*, gpointer data) { static_cast<WebKitPane*>(data)->LookUpSelection(); }

void AddItem(WebKitContextMenu* menu, const char* name, const char* label, GCallback handler, gpointer data) {
  GSimpleAction* action = g_simple_action_new(name, nullptr);
  g_signal_connect(action, "activate", handler, data);
  webkit_context_menu_append(menu, webkit_context_menu_item_new_from_gaction(G_ACTION(action), label, nullptr));
  // The menu item holds its own reference to the action, so the one from its creation is given up
  // here.
  g_object_unref(action);
}

gboolean OnContextMenu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult* hit, gpointer data) {
  for (GList* item = webkit_context_menu_get_items(menu); item != nullptr;) {
    // Removing an item frees its list node, so the next one is fetched first.
    GList* next = item->next;
    auto* entry = static_cast<WebKitContextMenuItem*>(item->data);
    WebKitContextMenuAction stock = webkit_context_menu_item_get_stock_action(entry);
    if (stock != WEBKIT_CONTEXT_MENU_ACTION_COPY && stock != WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL)
      webkit_context_menu_remove(menu, entry);
    item = next;
  }
  AddItem(menu, "print", "印刷", G_CALLBACK(OnPrint), data);
  // Looking up makes sense just when the click was on selected text.
  if (webkit_hit_test_result_context_is_selection(hit)) {
    webkit_context_menu_append(menu, webkit_context_menu_item_new_separator());
    std::string label = platform::from_utf16(kDictionaryLookupLabel, platform::CodePage::Utf8).bytes;
    AddItem(menu, "lookup", label.c_str(), G_CALLBACK(OnLookUp), data);
  }
  // FALSE lets WebKit show the menu as changed here.
  return FALSE;
}

void OnSelection(GObject* view, GAsyncResult* result, gpointer data) {
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
  // After a cancel `data` points to a destroyed pane, so this return must come before any use of
  // it.
  if (value == nullptr) return;  // also when the pane was destroyed meanwhile
  if (jsc_value_is_string(value)) {
    char* text = jsc_value_to_string(value);
    std::u16string selection = platform::to_utf16(text, platform::CodePage::Utf8).text;
    g_free(text);
    static_cast<WebKitPane*>(data)->actions().LookUpSelection(selection);
  }
  g_object_unref(value);
}

}  // namespace

// The base address ends in a slash because relative addresses resolve against the part up to the
// last slash; without it the data folder's own name would be lost.
WebKitPane::WebKitPane(const std::string& data_folder, PaneActions& actions)
    : base_uri_(FileUrlOf(data_folder.empty() || data_folder.back() == '/' ? data_folder : data_folder + "/")),
      actions_(actions),
      document_([this](const std::u16string& page) { Write(page); }) {
  WebKitSettings* settings = webkit_settings_new();
  // Scripts inside the page markup are dropped, while the program can still run the one that reads
  // the selection.
  webkit_settings_set_enable_javascript_markup(settings, FALSE);
  view_ = webkit_web_view_new_with_settings(settings);
  g_object_unref(settings);
  // Turns the floating reference into an owned one, so the view stays valid until the destructor
  // even if its container lets go of it.
  g_object_ref_sink(view_);
  pending_ = g_cancellable_new();
  g_signal_connect(view_, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(OnLoadChanged), &document_);
  g_signal_connect(view_, "key-press-event", G_CALLBACK(OnKeyPress), this);
  g_signal_connect(view_, "context-menu", G_CALLBACK(OnContextMenu), this);
  // The handlers are connected before this empty page is loaded, so its end is reported to the
  // document.
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view_), "", base_uri_.c_str());
}

// Cancelling comes first, so a pending selection request ends without using the pane. The handlers
// were connected with two different data pointers and need two disconnects, done before the view
// is destroyed so that no signal reaches a half-destroyed pane.
WebKitPane::~WebKitPane() {
  g_cancellable_cancel(pending_);
  g_object_unref(pending_);
  g_signal_handlers_disconnect_by_data(view_, this);
  g_signal_handlers_disconnect_by_data(view_, &document_);
  gtk_widget_destroy(view_);
  g_object_unref(view_);
}

void WebKitPane::SetHtml(std::u16string page) { document_.SetHtml(std::move(page)); }

void WebKitPane::Write(const std::u16string& page) {
  std::string html = platform::from_utf16(page, platform::CodePage::Utf8).bytes;
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view_), html.c_str(), base_uri_.c_str());
}

// Returns at once; the text arrives later in OnSelection. The -1 says that the script ends at its
// null character.
void WebKitPane::LookUpSelection() {
  webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(view_), "window.getSelection().toString()", -1, nullptr, nullptr,
                                      pending_, OnSelection, this);
}

}  // namespace qvt::lookup
