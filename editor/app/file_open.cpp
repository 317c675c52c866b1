/*
 * Opens files along one path: OpenDocumentFile resolves the name, lets the document save its
 * changes, loads the file and then updates path, title and recent-file list. File Open and Reload
 * steer that load through the shared shell_.file_codes: they write the wanted code there, open,
 * and put the former values back. The handlers registered by the constructor capture this object,
 * so it has to stay at its address while its commands are in use.
 */
#include "editor/app/file_open.h"

#include <filesystem>
#include <memory>

#include "editor/app/file_dialogs.h"

namespace qvt::editor {
namespace {

const std::vector<FileFilter>& OpenFilters() {
  static const std::vector<FileFilter> filters = {
      {"入力ﾌｧｲﾙ(*.JKT;*.TXT;*.JK;*.KJ)", "*.JKT;*.TXT;*.JK;*.KJ"},
      {"ﾃｷｽﾄﾌｧｲﾙ(*.TXT)", "*.TXT"},
      {"対訳ﾌｧｲﾙ(*.JKT)", "*.JKT"},
      {"旧ﾃｷｽﾄﾌｧｲﾙ(*.JPN;*.KRN)", "*.JPN;*.KRN"},
      {"旧対訳ﾌｧｲﾙ(*.JK;*.KJ)", "*.JK;*.KJ"},
      {"すべてのﾌｧｲﾙ (*.*)", "*.*"},
  };
  return filters;
}

// The name as given, without the quotes around it; never cut otherwise, so
// it cannot come to name another file.
std::string Unquoted(const std::string& name) {
  std::string path = name;
  if (!path.empty() && path.front() == '"') path.erase(0, 1);
  // The search runs from the back, once the opening quote is gone: "a.txt" has become a.txt" and
  // the cut at index 5 leaves a.txt. Text behind the last quote goes with it, and a name without
  // quotes passes whole.
  const std::size_t quote = path.rfind('"');
  if (quote != std::string::npos) path.resize(quote);
  return path;
}

}  // namespace

const char* TitleSuffix(int file_code) {
  switch (file_code) {
    case kCodeKs:
      return " (KS)";
    case kCodeHanquill:
      return " (HQ)";
    case kCodeUtf16Japanese:
      return " (UNICODE･日)";
    case kCodeUtf16Korean:
      return " (UNICODE･韓)";
    case kCodeUtf8Japanese:
      return " (UTF8･日)";
    case kCodeUtf8Korean:
      return " (UTF8･韓)";
    // Takes Shift-JIS and every code without a case of its own, so the result is never null.
    default:
      return " (シフト・JIS)";
  }
}

FileOpenCommands::FileOpenCommands(CQVTDoc& doc, DocumentHost& host, ShellState& shell, CSettingsStore& settings,
                                   RecentFileList& recent, CodeDetector detect, std::function<bool()> busy)
    : doc_(doc),
      host_(host),
      shell_(shell),
      settings_(settings),
      recent_(recent),
      detect_(std::move(detect)),
      busy_(std::move(busy)) {
  RegisterCommands();
}

void FileOpenCommands::OnFileOpen() {
  FileCodeState& codes = shell_.file_codes;
  const int choice = codes.input_code_choice;
  const int flags = codes.input_code_flags;
  // The saved choice is put in place before the dialog runs, because DoPromptOpenFile compares
  // against it: a choice the user leaves alone then causes no write to the settings.
  codes.input_code_choice = settings_.GetInt("Setting", "Input_Korean_Code", 0);
  codes.input_code_flags = InputCodeFlags(codes.input_code_choice);
  std::string name;
  if (!DoPromptOpenFile(name)) return;
  // With false here OpenDocumentFile would zero the code just chosen.
  OpenDocumentFile(name, true);
  codes.input_code_choice = choice;
  codes.input_code_flags = flags;
}

bool FileOpenCommands::DoPromptOpenFile(std::string& name) {
  FileCodeState& codes = shell_.file_codes;
  const int choice = codes.input_code_choice;
  const int unicode = codes.unicode_choice;
  const std::string folder = codes.document_folder;
  std::unique_ptr<FileDialogView> view = host_.MakeFileDialog(false);
  CFileDlgCustom2 dialog(*view, codes);
  view->SetTitle("開く");
  view->SetFilters(OpenFilters());
  view->SetFilterIndex(1);
  view->SetFileName(name);
  view->SetFolder(folder);
  dialog.m_strFolder = folder;
  const bool ok = view->RunModal(dialog);
  if (ok) {
    name = DialogResultPath(*view);
    // The flags are derived from the choice, so both have to change together; only a confirmed
    // dialog reaches the settings.
    if (codes.input_code_choice != choice) {
      codes.input_code_flags = InputCodeFlags(codes.input_code_choice);
      settings_.WriteInt("Setting", "Input_Korean_Code", codes.input_code_choice);
    }
    if (codes.unicode_choice != unicode) settings_.WriteInt("Setting", "UNICODE", codes.unicode_choice);
  }
  // Runs after OK and Cancel alike, so browsing in the dialog does not move the document folder.
  codes.document_folder = folder;
  return ok;
}

bool FileOpenCommands::OpenDocumentFile(const std::string& name, bool keep_code) {
  FileCodeState& codes = shell_.file_codes;
  // An ordinary open must not inherit a code forced earlier. File Open is exempt through
  // keep_code, Reload through the member flag.
  if (!keep_code && !reload_in_progress_) {
    codes.input_code_flags = 0;
    codes.input_code_choice = 0;
    codes.unicode_choice = 0;
  }
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(Unquoted(name), ec);
  // When the absolute path cannot be formed, the load is still tried with the name as given.
  if (ec) full = Unquoted(name);
  bool opened = false;
  // Asked before the loader touches the document: on false the current text stays and the result
  // is false.
  if (doc_.SaveModified()) {
    TextLoader loader(doc_, host_, shell_, detect_);
    opened = loader.Load(full.string());
    if (opened) {
      doc_.SetPathName(full.string());
      doc_.SetModifiedFlag(false);
      recent_.Add(full.string());
      if (doc_.m_bImportedText) doc_.SetTitle(doc_.Title() + TitleSuffix(shell_.last_file_code));
    }
  }
  // Also runs when the load failed or was refused, so the kept path may differ from PathName;
  // Reload opens PathName.
  doc_.SetKeptPath(full.string());
  // Cleared on every outcome, so the next ordinary open goes back to detection.
  reload_in_progress_ = false;
  return opened;
}

void FileOpenCommands::Reload(const ReloadCode& code) {
  // The document's own file, which the recent-file list need not name first.
  if (doc_.KeptPath().empty() || doc_.PathName().empty() || !doc_.m_bImportedText) return;
  FileCodeState& codes = shell_.file_codes;
  const int choice = codes.input_code_choice;
  const int unicode = codes.unicode_choice;
  const int flags = codes.input_code_flags;
  codes.input_code_choice = code.input_code_choice;
  codes.unicode_choice = code.unicode_choice;
  codes.input_code_flags = code.input_code_flags;
  reload_in_progress_ = true;
  // keep_code is left false here; the flag set above is what preserves the forced code.
  OpenDocumentFile(doc_.PathName());
  codes.input_code_flags = flags;
  codes.input_code_choice = choice;
  codes.unicode_choice = unicode;
}

void FileOpenCommands::SetDirection(int direction) {
  // The swap is not told which direction is wanted, so a call with the right one already set has
  // to stop here.
  if (!host_.HasView() || doc_.GetDirection() == direction) return;
  if (host_.HasMainFrame()) {
    host_.SwapTranslationDirection(1);
    host_.SelectDirectionItem(direction == kDirectionKJ ? 1 : 0);
  } else {
    host_.SwapTranslationDirection(-1);
  }
}

void FileOpenCommands::RegisterCommands() {
  commands_.on_command(kCmdFileOpen, [this] { OnFileOpen(); });
  for (const ReloadCode& code : kReloadCodes) {
    // The reference stays valid after this function returns because kReloadCodes has static
    // storage.
    commands_.on_command(code.command, [this, &code] { Reload(code); });
    commands_.on_update(code.command, [this, &code](platform::CommandUi& ui) {
      ui.enable(host_.HasView() && !busy_() && doc_.m_bImportedText && shell_.last_file_code != code.input_code_flags);
    });
  }
  const std::pair<platform::CommandId, int> directions[] = {{kCmdDirectionKJ, kDirectionKJ},
                                                            {kCmdDirectionJK, kDirectionJK}};
  for (const auto& [command, direction] : directions) {
    // The directions array ends with this function, so each handler carries its own copy of the
    // number.
    const int d = direction;
    commands_.on_command(command, [this, d] { SetDirection(d); });
    commands_.on_update(command, [this, d](platform::CommandUi& ui) {
      if (!host_.HasView()) return;
      const bool current = doc_.GetDirection() == d;
      ui.check(current);
      ui.enable(!current && !busy_());
    });
  }
}

}  // namespace qvt::editor
