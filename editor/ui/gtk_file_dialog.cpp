/*
 * Keeps the dialog's settings in fields until the first RunModal builds the widgets, and from then
 * on passes most changes straight to them. Build replays the stored values, so the model may call
 * the setters before or after it. During a run, GTK's signals go to the model through events_,
 * which is set only for that time. When the run ends, the user's choices are copied back to the
 * fields and the dialog is hidden, so a later run reuses it.
 */
#include "editor/ui/gtk_file_dialog.h"

#include <filesystem>

namespace qvt::editor {
namespace {

// Patterns match names without regard to case, as the file names of the
// documents come in both.
void AddPatternBothCases(GtkFileFilter* filter, const std::string& pattern) {
  // A pattern *.Txt is added as *.txt and *.TXT, while *.* has no letters and is added once. The
  // ASCII functions leave the bytes of multibyte characters alone.
  std::string lower = pattern, upper = pattern;
  for (char& c : lower) c = static_cast<char>(g_ascii_tolower(c));
  for (char& c : upper) c = static_cast<char>(g_ascii_toupper(c));
  gtk_file_filter_add_pattern(filter, lower.c_str());
  if (upper != lower) gtk_file_filter_add_pattern(filter, upper.c_str());
}

// Takes ownership of a string GTK allocated and frees it after copying. Null becomes an empty
// string.
std::string TakeString(gchar* text) {
  std::string result = text != nullptr ? text : "";
  g_free(text);
  return result;
}

}  // namespace

GtkFileDialogView::~GtkFileDialogView() {
  if (dialog_ != nullptr) gtk_widget_destroy(dialog_);
  // These are the references taken in Build. The dialog holds its own, which it drops when
  // destroyed.
  for (GtkFileFilter* filter : gtk_filters_) g_object_unref(filter);
}

// The index counts from 1, so 3 selects gtk_filters_[2]. One out of range is stored but leaves the
// chooser as it is.
void GtkFileDialogView::SetFilterIndex(int index) {
  filter_index_ = index;
  if (dialog_ == nullptr || index < 1 || index > static_cast<int>(gtk_filters_.size())) return;
  // GTK emits notify::filter from inside the call below. The flag keeps OnFilterNotify from
  // reporting the program's own change to the model as if the user had made it.
  setting_filter_ = true;
  gtk_file_chooser_set_filter(GTK_FILE_CHOOSER(dialog_), gtk_filters_[index - 1]);
  setting_filter_ = false;
}

void GtkFileDialogView::SetFileName(const std::string& name) {
  file_name_ = name;
  if (dialog_ != nullptr && save_) gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog_), name.c_str());
}

std::string GtkFileDialogView::FileName() const {
  if (dialog_ == nullptr) return file_name_;
  if (save_) return TakeString(gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(dialog_)));
  // An Open dialog has no typed name, so the name is the last part of the selected path, or empty
  // when nothing is selected.
  const std::string path = TakeString(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog_)));
  return path.empty() ? std::string() : std::filesystem::path(path).filename().string();
}

void GtkFileDialogView::SetFolder(const std::string& folder) {
  folder_ = folder;
  if (dialog_ != nullptr && !folder.empty()) gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog_), folder.c_str());
}

std::string GtkFileDialogView::Folder() const {
  if (dialog_ == nullptr) return folder_;
  const std::string folder = TakeString(gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(dialog_)));
  // The chooser can have no current folder, for instance while it lists recent files; the last
  // stored one then stands in.
  return folder.empty() ? folder_ : folder;
}

void GtkFileDialogView::SetExtraLabel(const std::string& label) {
  extra_label_ = label;
  if (label_ != nullptr) gtk_label_set_text(GTK_LABEL(label_), label.c_str());
}

void GtkFileDialogView::SetExtraItems(const std::vector<std::string>& items) {
  extra_items_ = items;
  // A new list invalidates the old position, so callers must set the selection after the items.
  extra_selection_ = -1;
  if (combo_ == nullptr) return;
  gtk_combo_box_text_remove_all(combo_);
  for (const std::string& item : items) gtk_combo_box_text_append_text(combo_, item.c_str());
}

void GtkFileDialogView::SetExtraSelection(int item) {
  extra_selection_ = item;
  if (combo_ != nullptr) gtk_combo_box_set_active(GTK_COMBO_BOX(combo_), item);
}

int GtkFileDialogView::ExtraSelection() const {
  return combo_ != nullptr ? gtk_combo_box_get_active(GTK_COMBO_BOX(combo_)) : extra_selection_;
}

void GtkFileDialogView::SetExtraEnabled(bool enabled) {
  extra_enabled_ = enabled;
  if (label_ != nullptr) gtk_widget_set_sensitive(label_, enabled);
  if (combo_ != nullptr) gtk_widget_set_sensitive(GTK_WIDGET(combo_), enabled);
}

bool GtkFileDialogView::AskOverwrite(const std::string& message, const std::string& caption) {
  gdk_display_beep(gdk_display_get_default());
  GtkWindow* owner = dialog_ != nullptr ? GTK_WINDOW(dialog_) : parent_;
  // The message goes through "%s" so that a percent sign in a file name is not read as a format.
  // Closing the box without an answer counts as no.
  GtkWidget* box = gtk_message_dialog_new(owner, GTK_DIALOG_MODAL, GTK_MESSAGE_WARNING, GTK_BUTTONS_YES_NO, "%s",
                                          message.c_str());
  gtk_window_set_title(GTK_WINDOW(box), caption.c_str());
  const bool yes = gtk_dialog_run(GTK_DIALOG(box)) == GTK_RESPONSE_YES;
  gtk_widget_destroy(box);
  return yes;
}

void GtkFileDialogView::Build() {
  dialog_ = gtk_file_chooser_dialog_new(title_.c_str(), parent_,
                                        save_ ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
                                        GTK_RESPONSE_CANCEL, save_ ? "_Save" : "_Open", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog_);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, FALSE);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  for (const FileFilter& f : filters_) {
    GtkFileFilter* filter = gtk_file_filter_new();
    // A new filter has a floating reference. Sinking it gives this object its own, so the pointers
    // in gtk_filters_ stay valid for comparison until the destructor.
    g_object_ref_sink(filter);
    gtk_file_filter_set_name(filter, f.text.c_str());
    AddPatternBothCases(filter, f.pattern);
    gtk_file_chooser_add_filter(chooser, filter);
    gtk_filters_.push_back(filter);
  }
  GtkWidget* extra = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
  label_ = gtk_label_new(extra_label_.c_str());
  combo_ = GTK_COMBO_BOX_TEXT(gtk_combo_box_text_new());
  gtk_box_pack_start(GTK_BOX(extra), label_, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(extra), GTK_WIDGET(combo_), FALSE, FALSE, 0);
  // Running the dialog shows the dialog itself but not the children of this box, so they are shown
  // here.
  gtk_widget_show_all(extra);
  gtk_file_chooser_set_extra_widget(chooser, extra);

  // Put what the model set before the run into the widgets.
  SetFilterIndex(filter_index_);
  SetFolder(folder_);
  SetFileName(file_name_);
  // Saved first because SetExtraItems resets extra_selection_ to -1.
  const int selection = extra_selection_;
  SetExtraItems(extra_items_);
  SetExtraSelection(selection);
  SetExtraEnabled(extra_enabled_);

  g_signal_connect(dialog_, "notify::filter", G_CALLBACK(OnFilterNotify), this);
  g_signal_connect(dialog_, "current-folder-changed", G_CALLBACK(OnFolderChanged), this);
}

void GtkFileDialogView::OnFilterNotify(GObject* chooser, GParamSpec*, gpointer self) {
  auto* view = static_cast<GtkFileDialogView*>(self);
  if (view->setting_filter_ || view->events_ == nullptr) return;
  GtkFileFilter* current = gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(chooser));
  for (std::size_t i = 0; i < view->gtk_filters_.size(); ++i) {
    // Stored before the model is told, so that FilterIndex() already gives the new value inside
    // OnTypeChange. The third filter, at i = 2, becomes 3.
    if (view->gtk_filters_[i] == current) view->filter_index_ = static_cast<int>(i) + 1;
  }
  view->events_->OnTypeChange();
}

void GtkFileDialogView::OnFolderChanged(GtkFileChooser*, gpointer self) {
  auto* view = static_cast<GtkFileDialogView*>(self);
  if (view->events_ != nullptr) view->events_->OnFolderChange();
}

bool GtkFileDialogView::RunModal(FileDialogEvents& events) {
  if (dialog_ == nullptr) Build();
  events.OnInitDialog();
  // Set only after OnInitDialog, so that what the model changes while initialising does not come
  // back to it as events.
  events_ = &events;
  if (shown_hook_) {
    // The idle call waits for the main loop that gtk_dialog_run starts below. Its low priority
    // lets pending drawing and layout go first, and it runs once per RunModal.
    g_idle_add_full(
        G_PRIORITY_LOW,
        [](gpointer self) -> gboolean {
          auto* view = static_cast<GtkFileDialogView*>(self);
          view->shown_hook_(GTK_DIALOG(view->dialog_));
          return G_SOURCE_REMOVE;
        },
        this, nullptr);
  }
  bool ok = false;
  while (gtk_dialog_run(GTK_DIALOG(dialog_)) == GTK_RESPONSE_ACCEPT) {
    // True from OnFileNameOK means the name was refused: the loop runs the dialog again with its
    // contents intact. Any response other than accept, including closing the window, ends the loop
    // with ok still false.
    if (!events.OnFileNameOK()) {
      ok = true;
      break;
    }
  }
  // Keep what the user left for the caller to read after the run.
  file_name_ = FileName();
  folder_ = Folder();
  extra_selection_ = ExtraSelection();
  // The model may be gone after this call, so later signals must not reach it.
  events_ = nullptr;
  gtk_widget_hide(dialog_);
  return ok;
}

}  // namespace qvt::editor
