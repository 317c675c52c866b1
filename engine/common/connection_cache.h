#pragma once
// The connection cache of an analysis: every node of one right connection
// class (one matrix column) at one position has the same best predecessors,
// so the first such node's search is kept and reused by the others. The
// Korean analysis adds a tag (the phonological condition of the node) that
// must match as well.
//
// One per analysis object, one thread. Columns beyond the cache's size are
// simply not cached.
#include <array>
#include <cstddef>
#include <cstdint>

namespace qvt::engine {

struct ConnectionCacheEntry {
  std::int32_t path = 0;  // 0: empty (entry 0 is the sentence start, never cached)
  std::int32_t position = -1;
  std::int64_t cost = 0;  // the best total before the word's own cost
  std::int32_t tag = 0;
};

class ConnectionCache {
 public:
  static constexpr std::size_t kSize = 1000;

  void Clear() { entries_.fill({}); }

  const ConnectionCacheEntry* Find(std::int32_t key, std::int32_t position, std::int32_t tag) const {
    if (key < 0 || static_cast<std::size_t>(key) >= kSize) return nullptr;
    const ConnectionCacheEntry& e = entries_[static_cast<std::size_t>(key)];
    return e.path > 0 && e.position == position && e.tag == tag ? &e : nullptr;
  }

  void Store(std::int32_t key, std::int32_t position, std::int32_t path, std::int64_t cost, std::int32_t tag) {
    if (key < 0 || static_cast<std::size_t>(key) >= kSize) return;
    entries_[static_cast<std::size_t>(key)] = {path, position, cost, tag};
  }

 private:
  std::array<ConnectionCacheEntry, kSize> entries_{};
};

}  // namespace qvt::engine
