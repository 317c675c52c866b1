#pragma once
// Where the look-up window keeps the user's lists between runs. The data
// folder beside the program is read-only, so the lists live in the user's
// data folder, laid out like it: "history.dat" (input history),
// "JKDIC/wordbook.dat", "JKDIC/history.dat", "KJDIC/..." Files are named
// relative to that folder. Writing replaces a file whole or leaves it as it
// was.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qvt::lookup {

class UserFiles {
 public:
  virtual ~UserFiles() = default;
  // Nothing when the file does not exist or cannot be read.
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  // "" on success, else what failed.
  virtual std::string Write(const std::string& name, std::string_view bytes) = 0;
};

// $XDG_DATA_HOME/qvt/lexora ($HOME/.local/share when unset).
std::string LookupUserFolder();

// The files under a folder, which is made (0700) at the first write; new
// files are private to the user (0600).
class FolderUserFiles final : public UserFiles {
 public:
  explicit FolderUserFiles(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> Read(const std::string& name) override;
  std::string Write(const std::string& name, std::string_view bytes) override;
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
};

// For tests: files in memory; `fail` makes every write fail.
class MemoryUserFiles final : public UserFiles {
 public:
  std::optional<std::string> Read(const std::string& name) override;
  std::string Write(const std::string& name, std::string_view bytes) override;
  std::map<std::string, std::string> files;
  bool fail = false;
};

}  // namespace qvt::lookup
