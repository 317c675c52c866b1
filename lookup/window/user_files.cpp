/*
 * Finds the user's data folder and reads and writes whole files below it, on disk or in a map.
 * Names may contain subfolders, which a disk write creates as needed before it hands the bytes to
 * the atomic save. Reading reports failure as nothing, writing as a message.
 */
#include "lookup/window/user_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/atomic_save.h"

namespace qvt::lookup {

std::string LookupUserFolder() {
  std::filesystem::path base;
  // A relative XDG_DATA_HOME is passed over, so the result does not depend on the current
  // directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/')
    base = data;
  else if (const char* home = std::getenv("HOME"); home != nullptr)
    base = std::filesystem::path(home) / ".local" / "share";
  else
    base = "/tmp";
  return (base / "qvt" / "lexora").string();
}

std::optional<std::string> FolderUserFiles::Read(const std::string& name) {
  std::ifstream in(std::filesystem::path(folder_) / name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // An empty file comes back as an empty string, not as nothing.
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

std::string FolderUserFiles::Write(const std::string& name, std::string_view bytes) {
  const std::filesystem::path path = std::filesystem::path(folder_) / name;
  std::error_code error;
  for (std::filesystem::path folder = path.parent_path(); !folder.empty();) {
    // Each folder of the chain that is missing is made private to the user.
    std::filesystem::path missing = folder;
    // Climbs to the topmost missing folder. Each pass creates one level, so for "/a/b/JKDIC" with
    // only "/a" present the passes make "/a/b", then "/a/b/JKDIC", and the next one stops.
    while (!missing.parent_path().empty() && !std::filesystem::exists(missing.parent_path(), error))
      missing = missing.parent_path();
    if (std::filesystem::exists(folder, error)) break;
    std::filesystem::create_directory(missing, error);
    if (error) return "cannot create " + missing.string() + ": " + error.message();
    std::filesystem::permissions(missing, std::filesystem::perms::owner_all, error);
  }
  platform::SaveOutcome outcome = platform::SaveFileAtomically(path.string(), bytes, {}, 0600);
  return outcome.ok ? std::string() : outcome.error;
}

std::optional<std::string> MemoryUserFiles::Read(const std::string& name) {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

std::string MemoryUserFiles::Write(const std::string& name, std::string_view bytes) {
  // A failed write leaves the earlier contents in place.
  if (fail) return "cannot write " + name;
  files[name] = std::string(bytes);
  return {};
}

}  // namespace qvt::lookup
