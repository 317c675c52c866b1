#pragma once
// What the fuzz targets share: a scratch folder of the process, whole-file
// reads and writes, and the images of the user dictionaries the dictionary
// targets damage. Each target runs inputs one at a time on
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

// The bytes of a user dictionary's files, in the order of `extensions`.
struct UserDicImage {
  std::vector<std::vector<std::uint8_t>> files;
  static UserDicImage Read(const std::string& stem, std::span<const char* const> extensions);
  void Write(const std::string& stem, std::span<const char* const> extensions) const;
  bool operator==(const UserDicImage&) const = default;
};

// Damages one file of `image` as `damage` says: its first byte picks the
// file (modulo their number) and the kind (a fifth of it modulo 3: bytes
// changed, cut, or grown), the rest the places and
// values. An empty `damage` leaves the image whole.
void Damage(UserDicImage& image, std::span<const std::uint8_t> damage);

}  // namespace qvt::fuzz
