/*
 * Adapts the platform's window directory to the TopLevelWindows interface and recognises editor
 * windows by their titles. Enumerate copies ids and titles out of the directory's listing, and
 * Post hands such an id back to the directory with the message. The adapter holds only a reference
 * and caches nothing.
 */
#include "editor/app/top_level_windows.h"

#include "editor/app/shell_state.h"
#include "platform/window_directory.h"

namespace qvt::editor {
namespace {

class DirectoryWindows final : public TopLevelWindows {
 public:
  explicit DirectoryWindows(platform::WindowDirectory& directory) : directory_(directory) {}
  std::vector<WindowEntry> Enumerate() override {
    std::vector<WindowEntry> windows;
    for (const platform::EndpointInfo& info : directory_.enumerate()) windows.push_back({info.id, info.title});
    return windows;
  }
  bool IsWindow(const std::string& id) override {
    // Asks the directory again on each call, so an id kept from an earlier Enumerate is checked
    // against the current listing.
    for (const platform::EndpointInfo& info : directory_.enumerate()) {
      if (info.id == id) return true;
    }
    return false;
  }
  bool Post(const std::string& id, std::uint32_t message, std::int64_t wparam, std::int64_t lparam) override {
    return directory_.post(id, message, wparam, lparam);
  }

 private:
  platform::WindowDirectory& directory_;
};

}  // namespace

std::unique_ptr<TopLevelWindows> MakeDirectoryWindows(platform::WindowDirectory& directory) {
  return std::make_unique<DirectoryWindows>(directory);
}

bool IsEditorWindowTitle(const std::string& title) {
  // UTF-8 titles: a byte search cannot match inside another character.
  return title.find(std::string("- ") + kAppTitle) != std::string::npos;
}

}  // namespace qvt::editor
