#pragma once
// The working buffers of a sentence, which a translation gets or does
// without when memory runs out (the call then reports it), never throwing.
#include <cstddef>
#include <memory>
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

// A buffer that a callee fills with a terminated text. Only its first and
// last bytes are set (to zero): clearing a whole work buffer for every
// sentence costs about as much as parsing it.
struct TextBuffer {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;

  char* data() const { return bytes.get(); }
  char& back() const { return bytes[size - 1]; }
};

// Makes `buffer` `size` bytes (at least one); false when memory runs out.
inline bool TryAllocate(TextBuffer& buffer, std::size_t size) {
  if (size == 0) return false;
  try {
    buffer.bytes = std::make_unique_for_overwrite<char[]>(size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  buffer.size = size;
  buffer.bytes[0] = '\0';
  buffer.back() = '\0';
  return true;
}

}  // namespace qvt::frame
