#pragma once
// The seam between the look-up engine and the files and clock it uses. The
// engine reads its data files only through DictFile and waits only through
// Clock, so tests inject positioning failures and never sleep. PosixFiles and
// SystemClock are the real ones; memory_files.h has the fakes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace qvt::lookup {

// One file opened for binary reading. Not thread-safe: one reader at a time.
class DictFile {
 public:
  virtual ~DictFile() = default;
  // Positions the next read; false when positioning fails.
  virtual bool Seek(std::uint64_t offset) = 0;
  // Reads up to out.size() bytes from the position; returns how many.
  virtual std::size_t Read(std::span<std::uint8_t> out) = 0;
  virtual std::uint64_t Size() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool Exists(const std::string& path) = 0;
  // Nothing when the file cannot be opened for reading.
  virtual std::unique_ptr<DictFile> Open(const std::string& path) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual void SleepMs(int ms) = 0;
};

class PosixFiles final : public FileSystem {
 public:
  bool Exists(const std::string& path) override;
  std::unique_ptr<DictFile> Open(const std::string& path) override;
};

class SystemClock final : public Clock {
 public:
  void SleepMs(int ms) override;
};

// Retries of a failed positioning or open: at most 7 attempts, 500 ms apart.
inline constexpr int kFileAttempts = 7;
inline constexpr int kRetryWaitMs = 500;

// Null at once when the file does not exist; otherwise up to seven attempts
// to open it, each failed one followed by a 500 ms wait.
std::unique_ptr<DictFile> OpenExistingFile(FileSystem& files, Clock& clock, const std::string& path);

// Reads `count` records of `record_size` bytes at `offset` of the example file
// and descrambles them by their file positions. No retry: a failed
// positioning reads nothing. Returns the number of whole records read.
std::size_t ReadExamplesRecords(DictFile& file, std::uint64_t offset, std::span<std::uint8_t> buffer,
                                std::size_t record_size, std::size_t count);

}  // namespace qvt::lookup
