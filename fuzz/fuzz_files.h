#pragma once
// What the fuzz targets share: a scratch folder of the process, whole-file
// reads and writes, and the small user dictionary the dictionary targets
// damage, built once per process. Each target runs inputs one at a time on
// one thread.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace qvt::fuzz {

// A folder of this process under the temporary folder, made on first use
// and removed when the process exits.
const std::filesystem::path& ScratchFolder();

std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& path);
void WriteWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The five files of a user dictionary of `words` words (1 to 5), some of
// one character; built in `folder` under `name` through the engine's
// exports, which must have started. Returns its stem.
std::string BuildSmallUserDic(const std::filesystem::path& folder, const std::string& name, int words = 5);

// The five extensions of a user dictionary.
inline constexpr const char* kUserDicExtensions[] = {".DDB", ".DIC", ".CCT", ".DB1", ".DC1"};

// The bytes of a user dictionary's five files, in kUserDicExtensions order.
struct UserDicImage {
  std::vector<std::uint8_t> files[5];
  static UserDicImage Read(const std::string& stem);
  void Write(const std::string& stem) const;
  bool operator==(const UserDicImage&) const = default;
};

// Damages one file of `image` as `damage` says: its first byte picks the
// file and the kind (bytes changed, cut, or grown), the rest the places and
// values. An empty `damage` leaves the image whole.
void Damage(UserDicImage& image, std::span<const std::uint8_t> damage);

}  // namespace qvt::fuzz
