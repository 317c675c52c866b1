/*
 * Keeps a table of file names with size and CRC-32, and moves it to and from the text file beside
 * the dictionary. A builder calls Add for each file and then Write; a reader calls Read and then
 * Matches with the bytes it loaded.
 */
#include "engine/common/sysdic_checksum.h"

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace qvt::engine {
namespace {

std::uint32_t crc_of(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), bytes.data(), bytes.size()));
}

std::string sum_path(std::string_view stem) { return std::string(stem) + std::string(kSystemDicSumExt); }

}  // namespace

std::string SysDicFileName(std::string_view stem, std::string_view ext) {
  const std::size_t slash = stem.rfind('/');
  std::string name(slash == std::string_view::npos ? stem : stem.substr(slash + 1));
  name += ext;
  return name;
}

std::optional<SysDicChecksums> SysDicChecksums::Read(std::string_view stem) {
  std::ifstream in(sum_path(stem), std::ios::binary);
  if (!in) return std::nullopt;
  SysDicChecksums sums;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string name, crc_text;
    std::uint64_t size = 0;
    // A single malformed line rejects the whole file. The end check below also refuses eight
    // characters that are not all hexadecimal digits.
    if (!(fields >> name >> size >> crc_text) || crc_text.size() != 8) return std::nullopt;
    char* end = nullptr;
    const unsigned long crc = std::strtoul(crc_text.c_str(), &end, 16);
    if (end != crc_text.c_str() + crc_text.size()) return std::nullopt;
    // If a name appears twice, the later line wins.
    sums.sums_[name] = {size, static_cast<std::uint32_t>(crc)};
  }
  return sums;
}

void SysDicChecksums::Add(std::string_view name, std::span<const std::uint8_t> bytes) {
  sums_[std::string(name)] = {bytes.size(), crc_of(bytes)};
}

bool SysDicChecksums::Matches(std::string_view name, std::span<const std::uint8_t> bytes) const {
  const auto it = sums_.find(name);
  // A name without a recorded sum does not match, and the size is compared first, which spares the
  // CRC when it differs.
  return it != sums_.end() && it->second.size == bytes.size() && it->second.crc == crc_of(bytes);
}

bool SysDicChecksums::Write(std::string_view stem) const {
  std::ofstream out(sum_path(stem), std::ios::binary | std::ios::trunc);
  for (const auto& [name, sum] : sums_) {
    char crc[9];
    // Padded with zeros, since Read insists on eight digits: 0x1A2B becomes 00001a2b.
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(sum.crc));
    out << name << ' ' << sum.size << ' ' << crc << '\n';
  }
  // Flushed before the state is tested, so that a failure to write buffered text is reported too.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace qvt::engine
