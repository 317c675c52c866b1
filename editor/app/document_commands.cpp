/*
 * Connects the file menu's commands to the document, and hands opening and closing to the
 * callbacks given by the owner.
 */
#include "editor/app/document_commands.h"

#include <sys/stat.h>

#include "editor/app/qvt_app.h"

namespace qvt::editor {

DocumentCommands::DocumentCommands(CQVTDoc& doc, const RecentFileList& recent,
                                   std::function<bool(const std::string&)> open, std::function<void()> close)
    : doc_(doc), recent_(recent), open_(std::move(open)), close_(std::move(close)) {
  // The handlers capture this, so the object must stay at its address while commands can arrive.
  commands_.on_command(kCmdFileNew, [this] { OnFileNew(); });
  commands_.on_command(kCmdFileSave, [this] { OnFileSave(); });
  commands_.on_command(kCmdFileSaveAs, [this] { OnFileSaveAs(); });
  commands_.on_command(kCmdAppExit, [this] { close_(); });
  commands_.on_command_range(kCmdFirstRecentFile, kCmdLastRecentFile, [this](platform::CommandId id) {
    OnOpenRecentFile(id - kCmdFirstRecentFile);
  });
}

void DocumentCommands::OnFileNew() {
  // The old text is dropped only when SaveModified() agrees.
  if (doc_.SaveModified()) doc_.OnNewDocument();
}

void DocumentCommands::OnFileSave() {
  const std::string& path = doc_.PathName();
  // A file marked read-only is left alone, whoever could write it.
  struct stat st {};
  // True when no write bit is set for anyone: 0444 is read-only, 0644 is not. An empty path or a
  // failed stat counts as writable.
  const bool read_only = !path.empty() && ::stat(path.c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
  // An empty path takes the same way as OnFileSaveAs.
  doc_.DoSave(read_only ? std::string() : path, true);
}

void DocumentCommands::OnFileSaveAs() { doc_.DoSave(std::string(), true); }

void DocumentCommands::OnOpenRecentFile(std::size_t index) {
  // A command past the end of the list does nothing.
  if (index >= recent_.entries().size()) return;
  // A copy: opening puts the file first in the list.
  const std::string path = recent_.entries()[index];
  open_(path);
}

}  // namespace qvt::editor
