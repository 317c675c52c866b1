#pragma once
// In-memory stand-ins for the file and clock seam: files are byte vectors
// under a path, positioning can be made to fail a given number of times, and
// the clock only adds up what it was asked to wait. Used by tests and by
// tools that check what they wrote before it reaches the disk.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "lookup/dict/file_access.h"

namespace qvt::lookup {

class MemoryFiles final : public FileSystem {
 public:
  void Put(const std::string& path, std::vector<std::uint8_t> bytes) { files_[path] = std::move(bytes); }
  void Remove(const std::string& path) { files_.erase(path); }
  std::vector<std::uint8_t>* Find(const std::string& path);

  // The next `n` positionings of the file at `path` fail.
  void FailSeeks(const std::string& path, int n) { seek_failures_[path] = n; }
  // The next `n` opens fail although the file exists.
  void FailOpens(int n) { open_failures_ = n; }

  int opens() const { return opens_; }
  int seeks() const { return seeks_; }
  // Bytes read from each path, for tests that count what a search touched.
  const std::map<std::string, std::uint64_t>& bytes_read() const { return bytes_read_; }
  std::uint64_t reads_of(const std::string& path) const;

  bool Exists(const std::string& path) override { return files_.count(path) != 0; }
  std::unique_ptr<DictFile> Open(const std::string& path) override;

 private:
  friend class MemoryFile;
  std::map<std::string, std::vector<std::uint8_t>> files_;
  std::map<std::string, std::uint64_t> bytes_read_;
  std::map<std::string, std::uint64_t> read_calls_;
  std::map<std::string, int> seek_failures_;
  int open_failures_ = 0;
  int opens_ = 0;
  int seeks_ = 0;
};

class FakeClock final : public Clock {
 public:
  void SleepMs(int ms) override { slept_ms_ += ms; }
  long long slept_ms() const { return slept_ms_; }

 private:
  long long slept_ms_ = 0;
};

}  // namespace qvt::lookup
