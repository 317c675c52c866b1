#pragma once
// The working buffers of a sentence, which a translation gets or does
// without when memory runs out (the call then reports it), never throwing.
#include <cstddef>
#include <new>
#include <vector>

namespace qvt::frame {

// Makes `buffer` `size` zero bytes; false when memory runs out.
inline bool TryAllocate(std::vector<char>& buffer, std::size_t size) {
  try {
    buffer.assign(size, '\0');
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace qvt::frame
