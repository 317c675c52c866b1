#pragma once
// The document's file dialogs on GTK: a GtkFileChooserDialog with the
// model's filters and, below the file list, a label and a combo of text
// codes. A filter change and a folder change reach the model at once; OK
// is confirmed by the model, which may keep the dialog open (GTK's own
// overwrite question is off: the model asks). The process's current
// directory is never changed. User-interface thread only; one modal run
// per object.
#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/app/file_dialog_view.h"

namespace qvt::editor {

class GtkFileDialogView : public FileDialogView {
 public:
  // `save` chooses a Save dialog (typed name) over an Open dialog.
  GtkFileDialogView(GtkWindow* parent, bool save) : parent_(parent), save_(save) {}
  ~GtkFileDialogView() override;

  void SetTitle(const std::string& title) override { title_ = title; }
  void SetFilters(const std::vector<FileFilter>& filters) override { filters_ = filters; }
  void SetFilterIndex(int index) override;
  int FilterIndex() const override { return filter_index_; }
  void SetFileName(const std::string& name) override;
  std::string FileName() const override;
  void SetFolder(const std::string& folder) override;
  std::string Folder() const override;

  void SetExtraLabel(const std::string& label) override;
  void SetExtraItems(const std::vector<std::string>& items) override;
  void SetExtraSelection(int item) override;
  int ExtraSelection() const override;
  void SetExtraEnabled(bool enabled) override;
  bool ExtraEnabled() const override { return extra_enabled_; }

  bool AskOverwrite(const std::string& message, const std::string& caption) override;
  bool RunModal(FileDialogEvents& events) override;

  // Called once the dialog is shown, for tests that act as the user.
  void SetShownHookForTesting(std::function<void(GtkDialog*)> hook) { shown_hook_ = std::move(hook); }
  GtkComboBoxText* CodeComboForTesting() const { return combo_; }

 private:
  void Build();
  static void OnFilterNotify(GObject* chooser, GParamSpec*, gpointer self);
  static void OnFolderChanged(GtkFileChooser* chooser, gpointer self);

  GtkWindow* parent_;
  bool save_;
  std::string title_, file_name_, folder_, extra_label_;
  std::vector<FileFilter> filters_;
  std::vector<GtkFileFilter*> gtk_filters_;
  std::vector<std::string> extra_items_;
  int filter_index_ = 1;
  int extra_selection_ = -1;
  bool extra_enabled_ = true;
  bool setting_filter_ = false;

  GtkWidget* dialog_ = nullptr;
  GtkWidget* label_ = nullptr;
  GtkComboBoxText* combo_ = nullptr;
  FileDialogEvents* events_ = nullptr;
  std::function<void(GtkDialog*)> shown_hook_;
};

}  // namespace qvt::editor
