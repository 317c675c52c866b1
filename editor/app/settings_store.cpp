/*
 * Looks a setting up in one registry, then in the fallback store, and last takes the caller's
 * default. Each read first makes sure that the section key exists; if it cannot be made, the
 * default is returned at once and the fallback is not asked. The fallback runs through the same
 * steps on its own registry. Writes go straight to the store's own registry, and
 * ReadProductRegistry bypasses the stores, so it neither creates keys nor falls back.
 */
#include "editor/app/settings_store.h"

#include "platform/settings_file.h"

namespace qvt::editor {
namespace {

constexpr std::string_view kProductKey = "VARNOTEK\\ORVIK_DESK";
constexpr std::string_view kAppKey = "VARNOTEK\\ORVIK_DESK\\DUOPANE";

std::string up_to_zero(const std::string& bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace

std::string CSettingsStore::SectionKey(std::string_view section) {
  std::string key(kAppKey);
  key += '\\';
  key += section;
  return key;
}

bool CSettingsStore::OpenSectionKey(std::string_view section) const {
  // Looking first keeps the common case, a section that exists, a plain read.
  const std::string key = SectionKey(section);
  // Creation is tried just when the key is missing, so an existing section stays readable in a
  // registry that refuses writes.
  return registry_->key_exists(key) || registry_->create_key(key);
}

int CSettingsStore::GetInt(std::string_view section, std::string_view entry, int default_value) const {
  if (!OpenSectionKey(section)) return default_value;
  const auto value = registry_->get(SectionKey(section), entry);
  // The cast restores the sign: WriteInt stores -1 as 0xFFFFFFFF, which reads back as -1.
  if (value && value->type == platform::SettingType::Dword) return static_cast<int>(value->dword);
  return fallback_ != nullptr ? fallback_->GetInt(section, entry, default_value) : default_value;
}

std::string CSettingsStore::GetString(std::string_view section, std::string_view entry,
                                      const char* default_value) const {
  if (!OpenSectionKey(section)) return default_value != nullptr ? default_value : "";
  const auto value = registry_->get(SectionKey(section), entry);
  if (value && value->type == platform::SettingType::Sz) return up_to_zero(value->bytes);
  if (fallback_ != nullptr) return fallback_->GetString(section, entry, default_value);
  return default_value != nullptr ? default_value : "";
}

bool CSettingsStore::WriteInt(std::string_view section, std::string_view entry, int value) {
  return registry_->set(SectionKey(section), entry, platform::SettingValue::of_dword(static_cast<std::uint32_t>(value)));
}

bool CSettingsStore::WriteString(std::string_view section, const char* entry, const char* value) {
  // Entry is tested before value, so two nulls remove the section.
  if (entry == nullptr) return registry_->remove_key(SectionKey(section));
  if (value == nullptr) return registry_->remove_value(SectionKey(section), entry);
  // The explicit views select the other overload; plain pointers would call this function again
  // without end.
  return WriteString(section, std::string_view(entry), std::string_view(value));
}

bool CSettingsStore::WriteString(std::string_view section, std::string_view entry, std::string_view value) {
  return registry_->set(SectionKey(section), entry, platform::SettingValue::of_sz(value));
}

CSettingsStore& MachineSettingsStore() {
  static CSettingsStore store(platform::machine_settings_registry(), nullptr);
  return store;
}

CSettingsStore& UserSettingsStore() {
  // The machine store is built while this one is initialized, so it exists first and is destroyed
  // later.
  static CSettingsStore store(platform::user_settings_registry(), &MachineSettingsStore());
  return store;
}

std::optional<std::string> ReadProductRegistry(bool local_machine, std::string_view subkey,
                                               std::string_view value, std::size_t buffer_size) {
  platform::SettingsRegistry& registry =
      local_machine ? platform::machine_settings_registry() : platform::user_settings_registry();
  std::string key(kProductKey);
  key += '\\';
  key += subkey;
  const auto found = registry.get(key, value);
  if (!found) return std::nullopt;
  std::string bytes = found->bytes;
  if (found->type == platform::SettingType::Dword) {
    bytes.clear();
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(found->dword >> (8 * i));
  }
  // The size is checked before the text is cut at a zero byte, so a dword needs 5 bytes of buffer
  // even when its upper bytes are zero.
  if (bytes.size() + 1 > buffer_size) return std::nullopt;
  return up_to_zero(bytes);
}

}  // namespace qvt::editor
