#pragma once
// The editor's persistent settings: one named value per setting in one key
// per section below "VARNOTEK\ORVIK_DESK\DUOPANE".
//
// Every caller reads and writes through UserSettingsStore(); a value missing
// there is looked up in MachineSettingsStore(), which nothing writes. A read
// creates the user's section key when it is missing. Integers are `dword`
// values and texts `sz` values; a value stored with the other type counts as
// missing. Texts are UTF-8, except file paths, which stay file-system bytes.
// The store keeps no handles or caches of its own, so several editors share
// the settings and the last writer of each value wins. For the
// user-interface thread.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings_registry.h"

namespace qvt::editor {

class CSettingsStore {
 public:
  // `registry` outlives the store; `fallback` (may be null) answers for
  // values this store does not hold.
  CSettingsStore(platform::SettingsRegistry& registry, const CSettingsStore* fallback)
      : registry_(&registry), fallback_(fallback) {}

  int GetInt(std::string_view section, std::string_view entry, int default_value) const;
  // A null default stands for the empty text. The text ends at its first
  // zero byte.
  std::string GetString(std::string_view section, std::string_view entry,
                        const char* default_value = nullptr) const;

  bool WriteInt(std::string_view section, std::string_view entry, int value);
  // Entry and value: sets the text. Value null: removes the entry. Entry
  // null: removes the whole section with its values (the value is ignored).
  bool WriteString(std::string_view section, const char* entry, const char* value);
  bool WriteString(std::string_view section, std::string_view entry, std::string_view value);

  // The key path of a section.
  static std::string SectionKey(std::string_view section);

 private:
  // Opens the section's key, creating it (and the keys above it) if needed.
  bool OpenSectionKey(std::string_view section) const;

  platform::SettingsRegistry* registry_;
  const CSettingsStore* fallback_;
};

// The two stores of the process, over the user's and the machine's
// settings files (platform/settings_file.h).
CSettingsStore& UserSettingsStore();
CSettingsStore& MachineSettingsStore();

// A product-wide value under "VARNOTEK\ORVIK_DESK\<subkey>" of the machine
// root (local_machine) or the user's, read without creating anything, as
// into a buffer of `buffer_size` bytes that must also hold a terminating
// zero: nothing when the key or value is missing or does not fit. The
// result ends at its first zero byte. A dword reads as its 4 bytes.
std::optional<std::string> ReadProductRegistry(bool local_machine, std::string_view subkey,
                                               std::string_view value, std::size_t buffer_size);

}  // namespace qvt::editor
