#pragma once
// The editor program QVTDesk put together: the application object, the
// main frame and its window, the document and the pane that shows it, the
// run driver, the DDE service and the engines, wired to the GTK loop and the
// user's window directory. One per process, on the GTK thread.
#include <memory>
#include <string>
#include <vector>

namespace qvt::editor {

// Runs the editor with the command-line tokens after the program's name;
// returns the exit code. Start-up failures are told on standard error.
int RunQvtDesk(const std::vector<std::string>& args);

}  // namespace qvt::editor
