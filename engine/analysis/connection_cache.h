#pragma once
// The connection cache of an analysis: every node of one right connection
// class (one matrix column) at one position has the same best predecessors,
// so the first such node's search is kept and reused by the others. The
// Korean analysis adds a tag (the phonological condition of the node) that
// must match as well.
//
// One per analysis object, one thread. Only the searches of the latest
// position are kept: an analysis links its positions in increasing order,
// so earlier ones are never asked again. The entries sit at their key, so
// that the many nodes of one position each find theirs in one step; a stamp
// per position tells the current ones from those of earlier positions, so
// that moving on clears nothing. Keys of kSize and beyond are simply not
// cached.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qvt::engine {

struct ConnectionCacheEntry {
  std::int32_t path = 0;  // 0: empty (entry 0 is the sentence start, never cached)
  std::int64_t cost = 0;  // the best total before the word's own cost
  std::int32_t tag = 0;
  std::uint32_t stamp = 0;  // the position's stamp when stored
};

class ConnectionCache {
 public:
  static constexpr std::size_t kSize = 1000;

  void Clear() { position_ = -1; }

  const ConnectionCacheEntry* Find(std::int32_t key, std::int32_t position, std::int32_t tag) const {
    if (key < 0 || static_cast<std::size_t>(key) >= kSize || position != position_ || entries_.empty()) return nullptr;
    const ConnectionCacheEntry& e = entries_[static_cast<std::size_t>(key)];
    return e.stamp == stamp_ && e.path > 0 && e.tag == tag ? &e : nullptr;
  }

  // A store at another position than the latest forgets the entries kept.
  void Store(std::int32_t key, std::int32_t position, std::int32_t path, std::int64_t cost, std::int32_t tag) {
    if (key < 0 || static_cast<std::size_t>(key) >= kSize) return;
    if (entries_.empty()) entries_.resize(kSize);
    if (position != position_) {
      position_ = position;
      // A stamp used again after wrapping round must not revive old entries.
      if (++stamp_ == 0) {
        for (ConnectionCacheEntry& e : entries_) e.stamp = 0;
        stamp_ = 1;
      }
    }
    entries_[static_cast<std::size_t>(key)] = {path, cost, tag, stamp_};
  }

 private:
  std::vector<ConnectionCacheEntry> entries_;  // by key; current when stamped stamp_
  std::int32_t position_ = -1;
  std::uint32_t stamp_ = 0;
};

}  // namespace qvt::engine
