#pragma once
// Where the dictionary layer reads and writes its bytes: a buffered file
// stream, or a whole file held in memory for read-only look-ups. Record files
// and index trees address both the same way, by byte offset, so one search
// serves the file mode and the image mode alike.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qvt::engine {

// Byte access by offset. An implementation is used by one thread at a time.
class DicStorage {
 public:
  virtual ~DicStorage() = default;
  // False when fewer than out.size() bytes exist at `offset` or the seek fails.
  virtual bool read_at(std::uint64_t offset, std::span<std::uint8_t> out) = 0;
  virtual bool write_at(std::uint64_t offset, std::span<const std::uint8_t> data) = 0;
  virtual bool flush() = 0;
  // The number of bytes stored now; nothing when it cannot be learnt.
  virtual std::optional<std::uint64_t> size() = 0;
};

// A stdio stream opened with one of the modes "rb", "r+b", "w+b"; writes stay
// in the stream's buffer until flush(), which callers issue after every
// completed change. Owns the stream and closes it when destroyed.
class DicFile final : public DicStorage {
 public:
  // Nothing when the file cannot be opened in `mode`.
  static std::unique_ptr<DicFile> open(const std::string& path, const char* mode);
  ~DicFile() override;
  DicFile(const DicFile&) = delete;
  DicFile& operator=(const DicFile&) = delete;

  bool read_at(std::uint64_t offset, std::span<std::uint8_t> out) override;
  bool write_at(std::uint64_t offset, std::span<const std::uint8_t> data) override;
  bool flush() override;
  std::optional<std::uint64_t> size() override;
  // The whole file as its size stands now; nothing on a short read.
  std::optional<std::vector<std::uint8_t>> read_all();

 private:
  explicit DicFile(std::FILE* f) : file_(f) {}
  bool seek(std::uint64_t offset);
  std::FILE* file_;
};

// A file read whole into memory. Read-only: every write fails.
class DicImage final : public DicStorage {
 public:
  explicit DicImage(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  bool read_at(std::uint64_t offset, std::span<std::uint8_t> out) override;
  bool write_at(std::uint64_t, std::span<const std::uint8_t>) override { return false; }
  bool flush() override { return false; }
  std::optional<std::uint64_t> size() override { return bytes_.size(); }
  std::span<const std::uint8_t> bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace qvt::engine
