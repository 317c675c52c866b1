/*
 * Keeps settings in a text file that several processes may read and edit. Reads go through
 * current(), which parses the file again when its stamp differs from the cached one. An edit takes
 * a lock, reloads, applies the change to a copy and swaps the new text in by renaming a temporary
 * file, so a reader sees either the old file or the new one.
 */
#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/unique_fd.h"

namespace qvt::platform {
namespace {

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The whole file; an empty text when it does not exist, nothing when it
// cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& file) {
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  // The file can vanish between the stat in current() and this open; that counts as empty too.
  if (!fd.ok()) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
  std::string text;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

std::filesystem::path env_folder(const char* name, const std::filesystem::path& fallback) {
  const char* value = std::getenv(name);
  // Relative values are invalid by the base-directory rules and are ignored.
  if (value != nullptr && value[0] == '/') return value;
  return fallback;
}

}  // namespace

FileSettingsRegistry::FileSettingsRegistry(std::filesystem::path file, bool read_only)
    : file_(std::move(file)), read_only_(read_only) {}

// Re-reads the file only when it changed on disk.
const SettingsDocument* FileSettingsRegistry::current() {
  struct stat st {};
  if (::stat(file_.c_str(), &st) != 0) {
    if (errno != ENOENT) return nullptr;
    cached_ = SettingsDocument{};
    stamp_ = Stamp{};
    return &cached_;
  }
  // A file renamed into place has another inode than the one it replaces, so a new text of equal
  // size is noticed as well.
  const Stamp now{st.st_dev, st.st_ino, st.st_size,
                  static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
  if (stamp_ && *stamp_ == now) return &cached_;
  // The stamp was taken before reading: if the file changes in between, the stored stamp is the
  // older one and the next call reads again.
  const auto text = read_file(file_);
  if (!text) return nullptr;
  cached_ = SettingsDocument::parse(*text);
  stamp_ = now;
  return &cached_;
}

bool FileSettingsRegistry::edit(const Change& change) {
  if (read_only_) {
    // Nothing is ever written; a change that would do nothing still succeeds.
    const SettingsDocument* doc = current();
    if (doc == nullptr) return false;
    SettingsDocument copy = *doc;
    return change(copy) == SettingsDocument::Edit::Unchanged;
  }
  const std::filesystem::path folder = file_.parent_path();
  std::error_code ec;
  // `ec` is not looked at; without a usable folder, opening the lock file fails and ends the edit.
  std::filesystem::create_directories(folder, ec);
  ::chmod(folder.c_str(), 0700);
  // The lock sits on a file of its own because the rename replaces the settings file, and a lock
  // on that would stay with the old inode.
  UniqueFd lock(::open((file_.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (!lock.ok()) return false;
  while (::flock(lock.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  // Under the lock, always from disk: another process may have written since.
  stamp_.reset();
  const SettingsDocument* doc = current();
  if (doc == nullptr) return false;
  // Working on a copy leaves the cache untouched when the change is invalid or the write fails.
  SettingsDocument next = *doc;
  switch (change(next)) {
    case SettingsDocument::Edit::Invalid: return false;
    case SettingsDocument::Edit::Unchanged: return true;
    case SettingsDocument::Edit::Changed: break;
  }
  if (!replace_file(next.serialize())) return false;
  // `cached_` still holds the text from before the edit, so the next read must load the file.
  stamp_.reset();
  return true;
}

bool FileSettingsRegistry::replace_file(const std::string& text) {
  // The temporary file shares the folder because rename cannot cross file systems.
  std::string temp = file_.string() + ".XXXXXX";
  UniqueFd fd(::mkostemp(temp.data(), O_CLOEXEC));  // made 0600
  if (!fd.ok()) return false;
  // The order matters: the data is synced before the rename, so a crash cannot leave the final
  // name on a half-written file. The first failing step stops the chain, and the old file stays.
  const bool written = write_all(fd.get(), text) && ::fsync(fd.get()) == 0 &&
                       (!before_rename_ || before_rename_()) && ::rename(temp.c_str(), file_.c_str()) == 0;
  if (!written) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself must reach the disk too.
  UniqueFd dir(::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A failure here is not reported, since the new file is already in place.
  if (dir.ok()) ::fsync(dir.get());
  return true;
}

// The path is worked out on the first call; later changes to the environment have no effect.
SettingsRegistry& user_settings_registry() {
  static FileSettingsRegistry registry(user_settings_file(), false);
  return registry;
}

SettingsRegistry& machine_settings_registry() {
  static FileSettingsRegistry registry(machine_settings_file(), true);
  return registry;
}

std::filesystem::path user_settings_file() {
  const char* home = std::getenv("HOME");
  const std::filesystem::path fallback = std::filesystem::path(home != nullptr ? home : "/") / ".config";
  return env_folder("XDG_CONFIG_HOME", fallback) / "qvt" / "settings.conf";
}

std::filesystem::path machine_settings_file() {
  std::filesystem::path first = "/etc/xdg";
  if (const char* dirs = std::getenv("XDG_CONFIG_DIRS"); dirs != nullptr) {
    const std::string_view list(dirs);
    // "/a:/b" gives "/a". An empty or relative first entry keeps /etc/xdg, and later entries are
    // not tried.
    const std::string_view head = list.substr(0, list.find(':'));
    if (head.starts_with('/')) first = std::string(head);
  }
  return first / "qvt" / "settings.conf";
}

}  // namespace qvt::platform
