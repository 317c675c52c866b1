#pragma once
// The checksum file the builder writes beside a system dictionary (the stem
// followed by .SUM), so that a damaged record, which the dictionary format
// itself cannot reveal, stops the engine's start instead of being
// translated with. A text of one line per file: its name, its size in bytes
// and its CRC-32 in eight hexadecimal digits. The format of the dictionary
// files does not change.
//
// Free functions; a SysDicChecksums is a plain value.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qvt::engine {

inline constexpr std::string_view kSystemDicSumExt = ".SUM";

class SysDicChecksums {
 public:
  // The checksums in the .SUM of `stem`; nothing when it is missing or not
  // in the format above.
  static std::optional<SysDicChecksums> Read(std::string_view stem);
  // Records `bytes` as the contents of the file `name` (no folder).
  void Add(std::string_view name, std::span<const std::uint8_t> bytes);
  // True when `bytes` are what was recorded for `name`.
  bool Matches(std::string_view name, std::span<const std::uint8_t> bytes) const;
  // Writes the .SUM of `stem`; false when it cannot be written.
  bool Write(std::string_view stem) const;

 private:
  struct Sum {
    std::uint64_t size;
    std::uint32_t crc;
  };
  std::map<std::string, Sum, std::less<>> sums_;
};

// The name of the file of `stem` with `ext`, without its folder.
std::string SysDicFileName(std::string_view stem, std::string_view ext);

}  // namespace qvt::engine
