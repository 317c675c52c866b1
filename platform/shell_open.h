#pragma once
// Opening a document with the user's preferred program, the way a desktop
// does for a double-click. Code that opens documents takes a ShellPort&;
// tests pass a recorder and the program passes XdgOpenShell.
#include <string>

namespace qvt::platform {

class ShellPort {
 public:
  virtual ~ShellPort() = default;
  // Starts the viewer for `path` and returns at once; false when it could
  // not be started.
  virtual bool OpenDocument(const std::string& path) = 0;
};

// Runs "xdg-open <path>" from an argument vector, so the path is never read
// by a shell, and reaps it in the background.
class XdgOpenShell final : public ShellPort {
 public:
  bool OpenDocument(const std::string& path) override;
};

}  // namespace qvt::platform
