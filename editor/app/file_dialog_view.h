#pragma once
// The port through which the document's file dialogs reach a real file
// chooser. A view shows the title, the filters (index 1-based, as the save
// type counts), the file name and folder, and one extra labelled combo of
// text codes; it forwards the user's actions to FileDialogEvents. Used on
// the user-interface thread for one modal run.
#include <string>
#include <vector>

namespace qvt::editor {

struct FileFilter {
  std::string text;     // what the user reads
  std::string pattern;  // e.g. "*.TXT"
};

class FileDialogEvents {
 public:
  virtual ~FileDialogEvents() = default;
  virtual void OnInitDialog() = 0;
  virtual void OnTypeChange() = 0;
  // True keeps the dialog open.
  virtual bool OnFileNameOK() = 0;
  virtual void OnFolderChange() = 0;
};

class FileDialogView {
 public:
  virtual ~FileDialogView() = default;

  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetFilters(const std::vector<FileFilter>& filters) = 0;
  virtual void SetFilterIndex(int index) = 0;
  virtual int FilterIndex() const = 0;
  virtual void SetFileName(const std::string& name) = 0;
  virtual std::string FileName() const = 0;
  virtual void SetFolder(const std::string& folder) = 0;
  virtual std::string Folder() const = 0;

  // The extra combo; a view without one ignores these and answers -1.
  virtual void SetExtraLabel(const std::string& label) = 0;
  virtual void SetExtraItems(const std::vector<std::string>& items) = 0;
  virtual void SetExtraSelection(int item) = 0;
  virtual int ExtraSelection() const = 0;
  virtual void SetExtraEnabled(bool enabled) = 0;
  virtual bool ExtraEnabled() const = 0;

  // Beeps and asks Yes / No with the exclamation icon; true for Yes.
  virtual bool AskOverwrite(const std::string& message, const std::string& caption) = 0;

  // Runs the dialog until OK (true) or Cancel (false), calling `events`
  // first with OnInitDialog and then as the user acts.
  virtual bool RunModal(FileDialogEvents& events) = 0;
};

}  // namespace qvt::editor
