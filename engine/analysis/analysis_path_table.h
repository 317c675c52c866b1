#pragma once
// The path table of a morphological analysis: one entry per word reading
// placed in the lattice, with the cost of the cheapest way to reach its end
// from the sentence start and the list of its equally cheap predecessors.
// Both engines' analyses build one per sentence; the transfer walks it
// backwards.
//
// Owned by one analysis object and used by one thread. Entries, nodes and
// predecessors refer to each other by index, so growing the table never
// invalidates a reference. Predecessor lists live in one pool; a list is
// never changed in place once another entry may share it (see
// SharePredecessors), changes write a fresh copy. Costs are 64-bit so that
// no sum of word and connection costs can overflow; positions are 32-bit.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/analysis/connection_cache.h"
#include "engine/analysis/grammar_tables.h"

namespace qvt::engine {

// A path entry keeps at most this many predecessors; equal-cost
// predecessors beyond it are dropped (the first, the best, always stays).
inline constexpr std::size_t kMaxPredecessors = 499;

struct PathEntry {
  std::int32_t node = 0;
  std::int32_t start = 0;
  std::int32_t end = 0;
  std::int64_t cost = 0;
  std::int32_t first_predecessor = 0;  // into the predecessor pool
  std::int32_t predecessor_count = 0;
  bool complete = true;  // false for an inner part of a compound: never a predecessor
};

// What LinkNode needs to know of the node being linked.
struct LinkRequest {
  std::int32_t node = 0;
  std::int32_t position = 0;
  std::int32_t length = 0;
  std::int64_t word_cost = 0;
  std::int32_t cache_key = -1;  // the column of the node's connection class
  std::int32_t cache_tag = 0;   // further condition a cached search must share
};

class PathTable {
 public:
  // Empties the table for a sentence of `text_length` bytes.
  void Reset(std::int32_t text_length);

  std::int32_t Add(const PathEntry& entry);
  std::int32_t size() const { return static_cast<std::int32_t>(used_); }
  PathEntry& operator[](std::int32_t i) { return entries_[static_cast<std::size_t>(i)]; }
  const PathEntry& operator[](std::int32_t i) const { return entries_[static_cast<std::size_t>(i)]; }

  std::span<const std::int32_t> predecessors(std::int32_t entry) const;
  // The first predecessor, or -1 for an entry without any.
  std::int32_t best_predecessor(std::int32_t entry) const;
  // Gives `entry` a copy of `list`, cut to kMaxPredecessors.
  void SetPredecessors(std::int32_t entry, std::span<const std::int32_t> list);
  // Lets `entry` use the list of `from` (lists are never changed in place).
  void SharePredecessors(std::int32_t entry, std::int32_t from);
  // Adds `predecessor` to the list of `entry`, then keeps only the
  // predecessors whose cost is within `margin` of the cheapest, which comes
  // first; returns that cheapest cost.
  std::int64_t MergePredecessor(std::int32_t entry, std::int32_t predecessor, std::int64_t margin);

  // The complete entries that end exactly at `p`, in table order. Positions
  // are asked in increasing order; entries must not change their end or
  // completeness after a later position has been asked.
  std::span<const std::int32_t> CollectPredecessors(std::int32_t p);

  // Links a node at its position to the cheapest of `candidates`: the
  // connection value `connection(i)` of candidate e = candidates[i] (0: they
  // cannot follow each other) counts ConnectionWeight times on top of e's
  // cost (by its place in the list, so that a caller may keep what it needs
  // of the candidates side by side, in their order). On
  // equal totals the first candidate stays best; every other candidate with
  // a total within AlternativeMargin of the best is kept as a further
  // predecessor. A cached search of the same key, position and tag is
  // reused. The new entry index, or -1 when no candidate connects.
  template <typename ConnectionFn>
  std::int32_t Link(ConnectionCache& cache, std::span<const std::int32_t> candidates, const LinkRequest& r,
                    ConnectionFn&& connection) {
    return Link(cache, candidates, r, connection,
                [&](std::size_t i) { return entries_[static_cast<std::size_t>(candidates[i])].cost; });
  }
  // As Link, the cost of candidate i being `cost(i)`: a caller that keeps
  // the candidates' costs side by side, as it asks them for every word of
  // their position, spares the search a reach into the table for each.
  template <typename ConnectionFn, typename CostFn>
  std::int32_t Link(ConnectionCache& cache, std::span<const std::int32_t> candidates, const LinkRequest& r,
                    ConnectionFn&& connection, CostFn&& cost);

 private:
  void sweep();
  std::int32_t AddLinked(const LinkRequest& r, std::int64_t cost);
  // The place of the next entry, every field to be set by the caller.
  PathEntry& Append();
  void Grow();

  // The entries are the first used_ places: the table keeps its places
  // from sentence to sentence and grows them apart from adding, so that
  // adding an entry, done for every word placed, is a store and a count.
  std::vector<PathEntry> entries_;
  std::size_t used_ = 0;
  std::vector<std::int32_t> pool_;
  // The complete entries ending at each position, as linked lists in one
  // array: a place per position (the first entry ending there, -1 for
  // none), then a place per entry (the next entry with its end, -1). A
  // list's last place (where the entry the sweep meets next is linked in)
  // is kept per position: the head itself while the list is empty, so that
  // linking an entry is the same two stores whether or not it begins its
  // list, and waits on no branch the processor could not foretell.
  std::vector<std::int32_t> ends_linked_;
  std::vector<std::int32_t> end_last_;  // per position: the place to link the next entry in
  std::int32_t swept_ = 0;
  std::vector<std::int32_t> collected_;
  std::vector<std::int32_t> scratch_;
};

// Small and called for every word placed: defined here and always inlined
// (the compiler would keep them out of line inside Link).
[[gnu::always_inline]] inline PathEntry& PathTable::Append() {
  if (used_ == entries_.size()) [[unlikely]]
    Grow();
  return entries_[used_++];
}

[[gnu::always_inline]] inline std::int32_t PathTable::Add(const PathEntry& entry) {
  const PathEntry copy = entry;  // `entry` may lie in the table, which Append may move
  PathEntry& e = Append();
  e = copy;
  e.first_predecessor = 0;
  e.predecessor_count = 0;
  return size() - 1;
}

// The entry of a node Link has linked, filled where it lies (an entry made
// apart and copied in is read back in wider pieces than it was written in,
// and the processor waits on that at every word linked).
[[gnu::always_inline]] inline std::int32_t PathTable::AddLinked(const LinkRequest& r, std::int64_t cost) {
  PathEntry& e = Append();
  e.node = r.node;
  e.start = r.position;
  e.end = r.position + r.length;
  e.cost = cost;
  e.first_predecessor = 0;
  e.predecessor_count = 0;
  e.complete = true;
  return size() - 1;
}

[[gnu::always_inline]] inline void PathTable::SetPredecessors(std::int32_t entry, std::span<const std::int32_t> list) {
  const std::size_t n = std::min(list.size(), kMaxPredecessors);
  PathEntry& e = (*this)[entry];
  e.first_predecessor = static_cast<std::int32_t>(pool_.size());
  e.predecessor_count = static_cast<std::int32_t>(n);
  if (n == 1) pool_.push_back(list.front());  // most lists
  else pool_.insert(pool_.end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
}

// Read for every word of the chosen segmentation, and for each of its
// predecessors: inline.
inline std::span<const std::int32_t> PathTable::predecessors(std::int32_t entry) const {
  const PathEntry& e = (*this)[entry];
  return {pool_.data() + e.first_predecessor, static_cast<std::size_t>(e.predecessor_count)};
}

inline std::int32_t PathTable::best_predecessor(std::int32_t entry) const {
  const PathEntry& e = (*this)[entry];
  return e.predecessor_count == 0 ? -1 : pool_[static_cast<std::size_t>(e.first_predecessor)];
}

inline void PathTable::SharePredecessors(std::int32_t entry, std::int32_t from) {
  PathEntry& e = (*this)[entry];
  e.first_predecessor = (*this)[from].first_predecessor;
  e.predecessor_count = (*this)[from].predecessor_count;
}

template <typename ConnectionFn, typename CostFn>
std::int32_t PathTable::Link(ConnectionCache& cache, std::span<const std::int32_t> candidates, const LinkRequest& r,
                             ConnectionFn&& connection, CostFn&& cost) {
  if (const ConnectionCacheEntry* hit = cache.Find(r.cache_key, r.position, r.cache_tag)) {
    const std::int32_t index = AddLinked(r, hit->cost + r.word_cost);
    SharePredecessors(index, hit->path);
    return index;
  }
  // The total of candidate i, or -1 when it cannot come before the node.
  const auto total = [&](std::size_t i) -> std::int64_t {
    const std::int64_t g = connection(i);
    return g == 0 ? -1 : g * ConnectionWeight + cost(i);
  };
  std::size_t best = candidates.size();
  std::int64_t best_total = -1;
  std::size_t ties = 0;  // candidates at the best total
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::int64_t t = total(i);
    if (t < 0) continue;
    if (best == candidates.size() || t < best_total) {
      best = i;
      best_total = t;
      ties = 1;
    } else if (t == best_total) {
      ++ties;
    }
  }
  if (best == candidates.size()) return -1;
  const std::int32_t index = AddLinked(r, best_total + r.word_cost);
  // Without a margin only ties join the best, and most searches have none:
  // those have the best alone, and the others are looked at once more.
  if (AlternativeMargin > 0 || ties > 1) {
    scratch_.clear();
    scratch_.push_back(candidates[best]);
    for (std::size_t i = 0; i < candidates.size() && scratch_.size() < kMaxPredecessors; ++i) {
      if (i == best) continue;
      const std::int64_t t = total(i);
      if (t >= 0 && t <= best_total + AlternativeMargin) scratch_.push_back(candidates[i]);
    }
    SetPredecessors(index, scratch_);
  } else {
    SetPredecessors(index, std::span<const std::int32_t>(&candidates[best], 1));
  }
  cache.Store(r.cache_key, r.position, index, best_total, r.cache_tag);
  return index;
}

}  // namespace qvt::engine
