/*
 * Keeps the scratch folder of the process and moves dictionary files between disk and memory. A
 * target reads a dictionary into a UserDicImage, lets Damage change one of its files in memory,
 * and writes the image back under a stem. The position of a file in the image stands for its
 * extension, so Read and Write need the same extension list.
 */
#include "fuzz/fuzz_files.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>


namespace qvt::fuzz {

namespace {

std::filesystem::path& scratch() {
  static std::filesystem::path folder;
  return folder;
}

void remove_scratch() {
  // The error_code form keeps a failed removal from throwing while the process exits.
  std::error_code ignored;
  std::filesystem::remove_all(scratch(), ignored);
}

}  // namespace

const std::filesystem::path& ScratchFolder() {
  static const bool made = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvt_fuzz_XXXXXX").string();
    // mkdtemp replaces the six X in place, so the pattern has to be a writable string.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    scratch() = pattern;
    // Registered after scratch() has built its static path, so at exit the removal runs before
    // that path is destroyed.
    std::atexit(remove_scratch);
    return true;
  }();
  (void)made;
  return scratch();
}

std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, so an image does not tell a missing file
  // from an empty one, and Write creates both as empty files.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

UserDicImage UserDicImage::Read(const std::string& stem, std::span<const char* const> extensions) {
  UserDicImage image;
  for (const char* extension : extensions) image.files.push_back(ReadWhole(stem + extension));
  return image;
}

void UserDicImage::Write(const std::string& stem, std::span<const char* const> extensions) const {
  for (std::size_t i = 0; i < files.size() && i < extensions.size(); ++i) WriteWhole(stem + extensions[i], files[i]);
}

void Damage(UserDicImage& image, std::span<const std::uint8_t> damage) {
  if (damage.empty() || image.files.empty()) return;
  std::vector<std::uint8_t>& file = image.files[damage[0] % image.files.size()];
  // With five files, the first bytes 0 to 14 give each pairing of file and kind once.
  const int kind = (damage[0] / 5) % 3;
  damage = damage.subspan(1);
  if (kind == 0) {
    // Pairs of (place, value); the place is read as 16 bits, header first.
    for (std::size_t i = 0; i + 3 <= damage.size() && !file.empty(); i += 3) {
      // The low byte comes first: 2 and 1 make 258, which in a file of 100 bytes is place 58.
      const std::size_t place = (static_cast<std::size_t>(damage[i]) | static_cast<std::size_t>(damage[i + 1]) << 8);
      file[place % file.size()] = damage[i + 2];
    }
  } else if (kind == 1) {
    // No further bytes means a cut to nothing; a length at or beyond the file's size leaves it as
    // it is.
    const std::size_t keep = damage.empty() ? 0 : damage[0] | (damage.size() > 1 ? damage[1] << 8 : 0);
    if (keep < file.size()) file.resize(keep);
  } else {
    file.insert(file.end(), damage.begin(), damage.end());
  }
}

}  // namespace qvt::fuzz
