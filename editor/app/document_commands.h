#pragma once
// The commands on the document that the application framework itself
// serves: New, Save, Save As, the recent files and Exit. Their enabling is
// the application's (CQVTApp); these are the actions.
//
// User-interface thread; the document and the recent-file list outlive
// the object.
#include <cstddef>
#include <functional>
#include <string>

#include "editor/app/qvt_doc.h"
#include "editor/app/recent_files.h"
#include "platform/command_router.h"

namespace qvt::editor {

inline constexpr platform::CommandId kCmdFileNew = 57600;
inline constexpr platform::CommandId kCmdFileSave = 57603;
inline constexpr platform::CommandId kCmdFileSaveAs = 57604;
inline constexpr platform::CommandId kCmdAppExit = 57665;

class DocumentCommands {
 public:
  // `open` opens a file the way the recent-file list does; `close` closes
  // the main window the way its close box does.
  DocumentCommands(CQVTDoc& doc, const RecentFileList& recent, std::function<bool(const std::string&)> open,
                   std::function<void()> close);

  // A new empty document, once the old one may go.
  void OnFileNew();
  // Saves under the document's name; a new name is asked for when it has
  // none or its file may not be written.
  void OnFileSave();
  void OnFileSaveAs();
  void OnOpenRecentFile(std::size_t index);

  const platform::CommandTarget& commands() const { return commands_; }

 private:
  CQVTDoc& doc_;
  const RecentFileList& recent_;
  std::function<bool(const std::string&)> open_;
  std::function<void()> close_;
  platform::CommandTarget commands_;
};

}  // namespace qvt::editor
