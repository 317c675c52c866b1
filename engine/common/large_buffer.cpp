#include "engine/common/large_buffer.h"

#include <sys/mman.h>

#include <new>

namespace qvt::engine {

namespace {
// The size of a huge page on the machines we run on; blocks start on one.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}  // namespace

LargeBuffer::LargeBuffer(std::size_t size)
    : data_(static_cast<std::uint8_t*>(::operator new(size == 0 ? 1 : size, std::align_val_t{kHugePage}))),
      size_(size) {
  // Only a hint: without huge pages the block works the same.
  if (size >= kHugePage) madvise(data_.get(), size, MADV_HUGEPAGE);
}

void LargeBuffer::Free::operator()(std::uint8_t* p) const { ::operator delete(p, std::align_val_t{kHugePage}); }

}  // namespace qvt::engine
