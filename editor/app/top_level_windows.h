#pragma once
// The other programs' top-level windows as the editor sees them: a list of
// titles to search and a way to post a message to one of them. The real
// port is the platform's window directory; tests list windows of their own.
// For the user-interface thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qvt::platform {
class WindowDirectory;
}

namespace qvt::editor {

struct WindowEntry {
  std::string id;
  std::string title;
};

class TopLevelWindows {
 public:
  virtual ~TopLevelWindows() = default;
  virtual std::vector<WindowEntry> Enumerate() = 0;
  virtual bool IsWindow(const std::string& id) = 0;
  virtual bool Post(const std::string& id, std::uint32_t message, std::int64_t wparam, std::int64_t lparam) = 0;
};

// The windows of the user's window directory; `directory` outlives the port.
std::unique_ptr<TopLevelWindows> MakeDirectoryWindows(platform::WindowDirectory& directory);

// True when a title holds "- " followed by the editor's title: an editor
// window, whatever its document and instance number.
bool IsEditorWindowTitle(const std::string& title);

}  // namespace qvt::editor
