#pragma once
// The connection cache of an analysis: every node of one right connection
// class (one matrix column) at one position has the same best predecessors,
// so the first such node's search is kept and reused by the others. The
// Korean analysis adds a tag (the phonological condition of the node) that
// must match as well.
//
// One per analysis object, one thread. Only the searches of the latest
// position are kept: an analysis links its positions in increasing order,
// so earlier ones are never asked again, and keeping few entries makes the
// per-sentence object cheap to make and clear. Keys of kSize and beyond are
// simply not cached.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qvt::engine {

struct ConnectionCacheEntry {
  std::int32_t path = 0;  // 0: empty (entry 0 is the sentence start, never cached)
  std::int32_t position = -1;
  std::int64_t cost = 0;  // the best total before the word's own cost
  std::int32_t tag = 0;
  std::int32_t key = -1;
};

class ConnectionCache {
 public:
  static constexpr std::size_t kSize = 1000;

  void Clear() {
    entries_.clear();
    position_ = -1;
  }

  const ConnectionCacheEntry* Find(std::int32_t key, std::int32_t position, std::int32_t tag) const {
    if (key < 0 || static_cast<std::size_t>(key) >= kSize || position != position_) return nullptr;
    for (const ConnectionCacheEntry& e : entries_)
      if (e.key == key) return e.path > 0 && e.tag == tag ? &e : nullptr;
    return nullptr;
  }

  // A store at another position than the latest forgets the entries kept.
  void Store(std::int32_t key, std::int32_t position, std::int32_t path, std::int64_t cost, std::int32_t tag) {
    if (key < 0 || static_cast<std::size_t>(key) >= kSize) return;
    if (position != position_) {
      entries_.clear();
      position_ = position;
    }
    const ConnectionCacheEntry stored{path, position, cost, tag, key};
    for (ConnectionCacheEntry& e : entries_)
      if (e.key == key) {
        e = stored;
        return;
      }
    entries_.push_back(stored);
  }

 private:
  std::vector<ConnectionCacheEntry> entries_;  // one per key, of position_
  std::int32_t position_ = -1;
};

}  // namespace qvt::engine
