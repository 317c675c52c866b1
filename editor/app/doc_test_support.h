/*
 * Lets document code run in tests without windows, user or real settings. TestDocument builds a
 * document over FakeHost, whose public fields serve both as prepared answers and as records of the
 * calls made. When the document asks for a file dialog, the host makes a ScriptedFileDialog and
 * offers it to prepare_dialog, where a test loads the steps that RunModal later plays. TempFolder,
 * ReadBytes and WriteBytes cover the files on disk.
 */
#pragma once
// Fakes of the document's ports for tests: a host that records what the
// document asked of the view and frame, and a file dialog that plays a
// script of user actions.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/document_host.h"
#include "editor/app/file_dialog_view.h"
#include "editor/app/qvt_doc.h"
#include "platform/settings_registry.h"

namespace qvt::editor::testing {

// A private folder removed with everything in it at the end of the test.
class TempFolder {
 public:
  // mkdtemp replaces the XXXXXX in place, so the pattern holds the real name afterwards. On
  // failure path_ stays empty, and the destructor then removes nothing.
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvt_doc_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    // With an error code remove_all reports failures there instead of throwing out of the
    // destructor.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string, so a test that must tell missing from
// empty has to check existence itself.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces earlier content. The folder must already exist, since the stream does not create it,
// and a failed write is not reported.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Stands in for the dialog window: the setters keep what the model shows, and the steps change the
// same fields as a user would, so the getters return the latest of either.
class ScriptedFileDialog : public FileDialogView {
 public:
  // Each step acts as the user would on the running dialog; the run ends
  // with OK when `ok` is set, else with Cancel.
  std::vector<std::function<void(ScriptedFileDialog&, FileDialogEvents&)>> steps;
  bool ok = true;
  bool overwrite_answer = true;
  std::vector<std::string> questions;

  std::string title, file_name, folder, extra_label;
  std::vector<FileFilter> filters;
  std::vector<std::string> extra_items;
  int filter_index = 0, extra_selection = -1;
  bool extra_enabled = true;

  void SetTitle(const std::string& t) override { title = t; }
  void SetFilters(const std::vector<FileFilter>& f) override { filters = f; }
  void SetFilterIndex(int i) override { filter_index = i; }
  int FilterIndex() const override { return filter_index; }
  void SetFileName(const std::string& n) override { file_name = n; }
  std::string FileName() const override { return file_name; }
  void SetFolder(const std::string& f) override { folder = f; }
  std::string Folder() const override { return folder; }
  void SetExtraLabel(const std::string& l) override { extra_label = l; }
  void SetExtraItems(const std::vector<std::string>& items) override { extra_items = items; }
  void SetExtraSelection(int i) override { extra_selection = i; }
  int ExtraSelection() const override { return extra_selection; }
  void SetExtraEnabled(bool e) override { extra_enabled = e; }
  bool ExtraEnabled() const override { return extra_enabled; }
  // Keeps the question for the test and gives the prepared answer without asking anybody.
  bool AskOverwrite(const std::string& message, const std::string&) override {
    questions.push_back(message);
    return overwrite_answer;
  }
  // Plays initialisation, then the steps in order, then the closing button. OnFileNameOK is called
  // only for OK, and true from it means the dialog should stay open; as no steps are left by then,
  // the run counts as not accepted.
  bool RunModal(FileDialogEvents& events) override {
    events.OnInitDialog();
    for (auto& step : steps) step(*this, events);
    // OK as the real dialog does it: the model may keep the dialog open.
    return ok && !events.OnFileNameOK();
  }

  // Steps.
  static auto ChooseType(int index) {
    return [index](ScriptedFileDialog& d, FileDialogEvents& e) {
      // The field changes before the event, so the handler already sees the new choice; Browse
      // does the same with the folder.
      d.filter_index = index;
      e.OnTypeChange();
    };
  }
  // Typing a name raises no event, nor does Select; the model finds the value when it next reads
  // the field.
  static auto TypeName(std::string name) {
    return [name](ScriptedFileDialog& d, FileDialogEvents&) { d.file_name = name; };
  }
  static auto Select(int item) {
    return [item](ScriptedFileDialog& d, FileDialogEvents&) { d.extra_selection = item; };
  }
  static auto Browse(std::string folder) {
    return [folder](ScriptedFileDialog& d, FileDialogEvents& e) {
      d.folder = folder;
      e.OnFolderChange();
    };
  }
};

// Answers from its fields and counts or lists what was asked. A test sets the fields before the
// action and reads the records after it.
class FakeHost : public DocumentHost {
 public:
  bool has_view = true, has_frame = true, busy = false;
  int direction = 0;
  ThirdPaneKind third = ThirdPaneKind::None;
  SaveChanges save_answer = SaveChanges::No;
  int commits = 0, lock_clears = 0, beeps = 0, two_column_layouts = 0, selected_item = -1;
  std::vector<int> swaps;
  std::vector<std::string> messages, failures;
  std::function<void(ScriptedFileDialog&)> prepare_dialog;
  int dialogs_made = 0, saving_dialogs = 0;

  bool HasView() const override { return has_view; }
  void CommitEditBuffer() override { ++commits; }
  void ClearAllLocks() override { ++lock_clears; }
  int Direction() const override { return direction; }
  bool TranslationBusy() const override { return busy; }
  ThirdPaneKind ThirdPane() const override { return third; }
  // Without katakana_too a Katakana pane survives, while any other kind becomes None.
  void ClearThirdPaneKinds(bool katakana_too) override {
    if (katakana_too || third != ThirdPaneKind::Katakana) third = ThirdPaneKind::None;
  }
  void LayoutTwoColumns() override { ++two_column_layouts; }
  void UpdateThirdPaneSource() override {}
  bool HasMainFrame() const override { return has_frame; }
  void SwapTranslationDirection(int how) override {
    swaps.push_back(how);
    // Flips between 0 and 1, so two swaps restore the direction.
    direction = 1 - direction;
  }
  void SelectDirectionItem(int item) override { selected_item = item; }
  void Beep() override { ++beeps; }
  void ShowMessage(std::string_view text, bool) override { messages.emplace_back(text); }
  SaveChanges AskSaveChanges(std::string_view) override { return save_answer; }
  void ReportFileError(std::string_view path, std::string_view reason) override {
    failures.push_back(std::string(path) + ": " + std::string(reason));
  }
  std::unique_ptr<FileDialogView> MakeFileDialog(bool save) override {
    // Only dialogs for saving count here; dialogs_made counts both kinds.
    saving_dialogs += save ? 1 : 0;
    auto dialog = std::make_unique<ScriptedFileDialog>();
    // Runs before the document receives the dialog, the last chance to load steps and answers;
    // ownership then passes to the caller.
    if (prepare_dialog) prepare_dialog(*dialog);
    ++dialogs_made;
    return dialog;
  }
};

// A new document over a fake host, a code state and in-memory settings.
struct TestDocument {
  // The order matters: the settings take the registry, and the document takes the host, codes and
  // settings, so each must be built before its user and destroyed after it.
  FakeHost host;
  FileCodeState codes;
  platform::MemorySettingsRegistry registry;
  CSettingsStore settings{registry, nullptr};
  CQVTDoc doc{host, codes, settings};
  TestDocument() { doc.OnNewDocument(); }
};

}  // namespace qvt::editor::testing
