/*
 * Serves dictionary bytes by offset from a stdio stream or from an image in memory. File reads and
 * writes seek first, so they do not depend on where the last call left the stream, and the stream
 * may change between reading and writing.
 */
#include "engine/common/dic_storage.h"

#include <sys/types.h>

#include <algorithm>
#include <limits>

namespace qvt::engine {

std::unique_ptr<DicFile> DicFile::open(const std::string& path, const char* mode) {
  std::FILE* f = std::fopen(path.c_str(), mode);
  if (!f) return nullptr;
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<DicFile>(new DicFile(f));
}

DicFile::~DicFile() { std::fclose(file_); }

bool DicFile::seek(std::uint64_t offset) {
  // A larger offset would not fit off_t and could turn negative in the cast.
  if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) return false;
  return fseeko(file_, static_cast<off_t>(offset), SEEK_SET) == 0;
}

bool DicFile::read_at(std::uint64_t offset, std::span<std::uint8_t> out) {
  if (!seek(offset)) return false;
  return std::fread(out.data(), 1, out.size(), file_) == out.size();
}

bool DicFile::write_at(std::uint64_t offset, std::span<const std::uint8_t> data) {
  if (!seek(offset)) return false;
  return std::fwrite(data.data(), 1, data.size(), file_) == data.size();
}

bool DicFile::flush() { return std::fflush(file_) == 0; }

std::optional<std::uint64_t> DicFile::size() {
  // Seeking to the end writes out what the stream still buffers first.
  if (fseeko(file_, 0, SEEK_END) != 0) return std::nullopt;
  const off_t end = ftello(file_);
  if (end < 0) return std::nullopt;
  return static_cast<std::uint64_t>(end);
}

std::optional<std::vector<std::uint8_t>> DicFile::read_all() {
  const auto bytes_now = size();
  if (!bytes_now || *bytes_now > std::numeric_limits<std::size_t>::max()) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*bytes_now));
  if (!read_at(0, bytes)) return std::nullopt;
  return bytes;
}

bool DicImage::read_at(std::uint64_t offset, std::span<std::uint8_t> out) {
  // Subtracting after the first test cannot wrap, as offset + out.size() could. With 10 bytes,
  // reading 4 at offset 8 fails because 2 < 4.
  if (offset > bytes_.size() || bytes_.size() - offset < out.size()) return false;
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
  return true;
}

}  // namespace qvt::engine
