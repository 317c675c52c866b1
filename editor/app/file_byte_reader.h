#pragma once
// Reads a file byte by byte through a block buffer of 32,765 bytes, for the
// DDE reply and the batch translation's output writer. Each file has its own
// reader, so two files can be read in turn; every byte comes back exactly as
// stored (0xFF included) and the end is told apart from data. The file
// descriptor is not owned. One thread.
#include <cstddef>
#include <optional>
#include <vector>

namespace qvt::editor {

class FileByteReader {
 public:
  static constexpr std::size_t kBlockSize = 32765;

  explicit FileByteReader(int fd) : fd_(fd), block_(kBlockSize) {}

  // The next byte; nothing at the end of the file or after a read error.
  std::optional<unsigned char> Next();
  bool failed() const { return failed_; }
  int blocks_read() const { return blocks_; }

 private:
  int fd_;
  std::vector<unsigned char> block_;
  std::size_t pos_ = 0;
  std::size_t length_ = 0;
  bool at_end_ = false;
  bool failed_ = false;
  int blocks_ = 0;
};

}  // namespace qvt::editor
