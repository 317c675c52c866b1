#pragma once
// An allocator whose elements made without a value are left as their type
// leaves them (default-initialised), not zeroed: for the analysis' stores
// of plain records, each filled whole right after it is placed, so that
// placing one does not first clear it. Otherwise the standard allocator.
#include <memory>
#include <new>
#include <vector>
#include <type_traits>
#include <utility>

namespace qvt::engine {

template <typename T>
class DefaultInitAllocator : public std::allocator<T> {
 public:
  using std::allocator<T>::allocator;
  template <typename U>
  struct rebind {
    using other = DefaultInitAllocator<U>;
  };

  template <typename U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    std::construct_at(p, std::forward<Args>(args)...);
  }
};

// A vector of plain records that places them uncleared (see above).
template <typename T>
using RecordStore = std::vector<T, DefaultInitAllocator<T>>;

}  // namespace qvt::engine
