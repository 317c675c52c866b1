/*
 * Serves opens, positionings and reads from byte vectors held by path, while the owner keeps the
 * counters and the failures still to come. An opened file holds only a reference to its owner and
 * the path, so the owner must outlive it.
 */
#include "lookup/dict/memory_files.h"

#include <algorithm>

namespace qvt::lookup {

// Reads the owner's bytes at the time of each read, so a test may damage a
// file after it was opened.
class MemoryFile final : public DictFile {
 public:
  MemoryFile(MemoryFiles& owner, std::string path) : owner_(owner), path_(std::move(path)) {}

  bool Seek(std::uint64_t offset) override {
    ++owner_.seeks_;
    // Indexing creates a zero entry for a path that was given no failures, which means none are
    // due.
    int& failures = owner_.seek_failures_[path_];
    if (failures > 0) {
      --failures;
      // The old position stays, so a read after a failed positioning carries on from there.
      return false;
    }
    pos_ = offset;
    return true;
  }

  std::size_t Read(std::span<std::uint8_t> out) override {
    const std::vector<std::uint8_t>* bytes = owner_.Find(path_);
    // A read at or past the end returns here and is not counted as a read call.
    if (!bytes || pos_ >= bytes->size()) return 0;
    std::size_t n = std::min<std::uint64_t>(out.size(), bytes->size() - pos_);
    std::copy_n(bytes->begin() + static_cast<std::ptrdiff_t>(pos_), n, out.begin());
    pos_ += n;
    owner_.bytes_read_[path_] += n;
    ++owner_.read_calls_[path_];
    return n;
  }

  std::uint64_t Size() override {
    const std::vector<std::uint8_t>* bytes = owner_.Find(path_);
    return bytes ? bytes->size() : 0;
  }

 private:
  MemoryFiles& owner_;
  std::string path_;
  std::uint64_t pos_ = 0;
};

std::vector<std::uint8_t>* MemoryFiles::Find(const std::string& path) {
  auto it = files_.find(path);
  return it == files_.end() ? nullptr : &it->second;
}

std::uint64_t MemoryFiles::reads_of(const std::string& path) const {
  auto it = read_calls_.find(path);
  return it == read_calls_.end() ? 0 : it->second;
}

std::unique_ptr<DictFile> MemoryFiles::Open(const std::string& path) {
  ++opens_;
  // A missing file uses up none of the pending open failures, though the attempt itself was
  // counted.
  if (!Exists(path)) return nullptr;
  if (open_failures_ > 0) {
    --open_failures_;
    return nullptr;
  }
  return std::make_unique<MemoryFile>(*this, path);
}

}  // namespace qvt::lookup
