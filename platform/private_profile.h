#pragma once
// Reading integer and text settings from an INI ("private profile") file.
//
// Lines are "[Section]", "key=value" and ";" comments. Section and key
// names match without regard to ASCII case; the first matching section and,
// inside it, the first matching key win. A value is trimmed of blanks, and
// one pair of matching quotes around it is removed. Text is bytes: no code
// page is assumed. A PrivateProfile is immutable once parsed and may be read
// from any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvt::platform {

class PrivateProfile {
 public:
  static PrivateProfile parse(std::string_view text);
  // A missing or unreadable file reads as an empty profile.
  static PrivateProfile load(const std::filesystem::path& file);

  // The value of `key`, or nothing when the section or key is absent.
  std::optional<std::string> find(std::string_view section, std::string_view key) const;

  // The value, or `fallback` when the key is absent.
  std::string get_string(std::string_view section, std::string_view key,
                         std::string_view fallback) const;

  // The value read as a decimal integer: blanks, an optional sign and the
  // leading digits (anything after them is ignored, out-of-range values are
  // held at the int32 limits); a value without digits reads as 0.
  // `fallback` when the key is absent or its value empty.
  std::int32_t get_int(std::string_view section, std::string_view key, std::int32_t fallback) const;

 private:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };
  std::vector<Section> sections_;
};

// One-shot readers that load `file` on every call, so that edits to the file
// take effect at once.
std::int32_t private_profile_int(const std::filesystem::path& file, std::string_view section,
                                 std::string_view key, std::int32_t fallback);
std::string private_profile_string(const std::filesystem::path& file, std::string_view section,
                                   std::string_view key, std::string_view fallback);

}  // namespace qvt::platform
