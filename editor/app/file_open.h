#pragma once
// The application's side of opening files: File Open with its code choice,
// the open every path goes through (command line, recent files, dropped
// files, File Open), the reloads of the current text file in a named code
// and the two direction commands.
//
// A reload reopens the document's own file. A forced code lasts for one
// open; the in-memory choice is put back afterwards, while a code changed
// in the open dialog stays in the settings for the next File Open.
// User-interface thread; the document, its host, the shell state, the
// settings and the recent-file list outlive the object.
#include <functional>
#include <string>

#include "editor/app/qvt_doc.h"
#include "editor/app/recent_files.h"
#include "editor/app/shell_state.h"
#include "editor/app/text_load.h"
#include "platform/command_router.h"

namespace qvt::editor {

inline constexpr platform::CommandId kCmdFileOpen = 57601;
inline constexpr platform::CommandId kCmdDirectionKJ = 32893;
inline constexpr platform::CommandId kCmdDirectionJK = 32894;

struct ReloadCode {
  platform::CommandId command;
  int input_code_choice;
  int unicode_choice;
  int input_code_flags;
};
inline constexpr ReloadCode kReloadCodes[] = {
    {32888, 1, 0, kCodeSjis},          {32895, 2, 1, kCodeUtf16Japanese}, {32896, 3, 2, kCodeUtf8Japanese},
    {32855, 4, 0, kCodeKs},            {32885, 5, 0, kCodeHanquill},      {32889, 6, 1, kCodeUtf16Korean},
    {32891, 7, 2, kCodeUtf8Korean},
};

// The window-title suffix of a text file's code.
const char* TitleSuffix(int file_code);

class FileOpenCommands {
 public:
  // `busy` tells whether a run, a batch job or a dictionary edit window
  // keeps the document from being replaced.
  FileOpenCommands(CQVTDoc& doc, DocumentHost& host, ShellState& shell, CSettingsStore& settings,
                   RecentFileList& recent, CodeDetector detect, std::function<bool()> busy);

  // 57601.
  void OnFileOpen();
  // Runs the open dialog; true with the chosen path in `name`.
  bool DoPromptOpenFile(std::string& name);
  // keep_code 0 reads with automatic detection (unless a reload forces a code).
  bool OpenDocumentFile(const std::string& name, bool keep_code = false);
  void Reload(const ReloadCode& code);
  void SetDirection(int direction);

  const platform::CommandTarget& commands() const { return commands_; }

 private:
  void RegisterCommands();

  CQVTDoc& doc_;
  DocumentHost& host_;
  ShellState& shell_;
  CSettingsStore& settings_;
  RecentFileList& recent_;
  CodeDetector detect_;
  std::function<bool()> busy_;
  platform::CommandTarget commands_;
  bool reload_in_progress_ = false;
};

}  // namespace qvt::editor
