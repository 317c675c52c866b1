#pragma once
// The settings tree of one root kept in a text file (format: SettingsDocument).
//
// Every change locks "<file>.lock" with flock, re-reads the file, changes
// only the value or key it was asked to, writes the whole text to a 0600
// temporary in the same folder, syncs it and renames it over the file: two
// processes writing different values both keep theirs, and a failed write
// leaves the old file as it was. Reads need no lock (the rename is atomic)
// and re-read the file only when it changed on disk. A read-only registry
// (the machine root) never creates or writes anything.
//
// One object per thread; any number of objects and processes may share a
// file.
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/types.h>

#include "platform/settings_registry.h"

namespace qvt::platform {

class FileSettingsRegistry final : public SettingsRegistry {
 public:
  FileSettingsRegistry(std::filesystem::path file, bool read_only);

  const std::filesystem::path& file() const { return file_; }

  // Test hook, called with the temporary written and synced, before the
  // rename; false abandons the write as a crash at that point would.
  void set_before_rename(std::function<bool()> hook) { before_rename_ = std::move(hook); }

 protected:
  const SettingsDocument* current() override;
  bool edit(const Change& change) override;

 private:
  struct Stamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    long long mtime_ns = 0;
    bool operator==(const Stamp&) const = default;
  };

  bool replace_file(const std::string& text);

  std::filesystem::path file_;
  bool read_only_;
  std::function<bool()> before_rename_;
  std::optional<Stamp> stamp_;  // of the cached document
  SettingsDocument cached_;
};

// The process's registries of the user root (written) and the machine root
// (read only), made at their first use from the environment at that time.
// For the user-interface thread.
SettingsRegistry& user_settings_registry();
SettingsRegistry& machine_settings_registry();

// $XDG_CONFIG_HOME/qvt/settings.conf ($HOME/.config when unset).
std::filesystem::path user_settings_file();
// qvt/settings.conf in the first folder of $XDG_CONFIG_DIRS (/etc/xdg when unset).
std::filesystem::path machine_settings_file();

}  // namespace qvt::platform
