/*
 * Refills a block with read() whenever it is used up and hands out its bytes singly.
 */
#include "editor/app/file_byte_reader.h"

#include <unistd.h>

#include <cerrno>

namespace qvt::editor {

std::optional<unsigned char> FileByteReader::Next() {
  if (pos_ == length_) {
    if (at_end_) return std::nullopt;
    ssize_t n;
    do {
      n = ::read(fd_, block_.data(), block_.size());
    } while (n < 0 && errno == EINTR);
    // End and error both set at_end_, so later calls return without reading again.
    if (n <= 0) {
      failed_ = n < 0;
      at_end_ = true;
      return std::nullopt;
    }
    length_ = static_cast<std::size_t>(n);
    pos_ = 0;
    ++blocks_;
  }
  return block_[pos_++];
}

}  // namespace qvt::editor
