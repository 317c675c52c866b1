#pragma once
// LargeBuffer: a block of bytes, megabytes long, made once and filled at
// once by its owner (a whole dictionary file read into memory). It is left
// uncleared, since the filling writes every byte, and it asks the system
// for huge pages where they are offered, so that filling it takes a few
// page faults rather than thousands. Freed when the buffer is destroyed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace qvt::engine {

class LargeBuffer {
 public:
  // Throws std::bad_alloc.
  explicit LargeBuffer(std::size_t size);

  std::span<std::uint8_t> bytes() { return {data_.get(), size_}; }
  std::span<const std::uint8_t> bytes() const { return {data_.get(), size_}; }

 private:
  struct Free {
    void operator()(std::uint8_t* p) const;
  };
  std::unique_ptr<std::uint8_t, Free> data_;
  std::size_t size_ = 0;
};

}  // namespace qvt::engine
