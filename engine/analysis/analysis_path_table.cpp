#include "engine/analysis/analysis_path_table.h"

#include <algorithm>

namespace qvt::engine {

void PathTable::Reset(std::int32_t text_length) {
  used_ = 0;
  pool_.clear();
  // About four entries and a few predecessors per byte of a sentence.
  const std::size_t expected = std::min<std::size_t>(static_cast<std::size_t>(std::max(text_length, 0)), 4096);
  if (entries_.size() < 4 * expected + 16) entries_.resize(4 * expected + 16);
  pool_.reserve(8 * expected + 16);
  collected_.reserve(64);
  scratch_.reserve(64);
  end_first_.assign(static_cast<std::size_t>(text_length) + 1, -1);
  end_last_.assign(static_cast<std::size_t>(text_length) + 1, -1);
  swept_ = 0;
}

std::int64_t PathTable::MergePredecessor(std::int32_t entry, std::int32_t predecessor, std::int64_t margin) {
  scratch_.assign(predecessors(entry).begin(), predecessors(entry).end());
  scratch_.push_back(predecessor);
  std::int64_t cheapest = (*this)[scratch_.front()].cost;
  for (std::int32_t p : scratch_) cheapest = std::min(cheapest, (*this)[p].cost);
  std::erase_if(scratch_, [&](std::int32_t p) { return (*this)[p].cost > cheapest + margin; });
  // The cheapest leads the list.
  auto best = std::find_if(scratch_.begin(), scratch_.end(), [&](std::int32_t p) { return (*this)[p].cost == cheapest; });
  std::rotate(scratch_.begin(), best, best + 1);
  SetPredecessors(entry, scratch_);
  return cheapest;
}

void PathTable::Grow() { entries_.resize(std::max<std::size_t>(16, 2 * entries_.size())); }

void PathTable::sweep() {
  // Grown apart from the sweep, and read through locals: the stores of the
  // loop could otherwise be the vectors' own bounds, which the compiler
  // would load again at every entry.
  const std::int32_t count = size();
  if (swept_ >= count) return;
  if (next_same_end_.size() < static_cast<std::size_t>(count))
    next_same_end_.resize(std::max(static_cast<std::size_t>(count), 2 * next_same_end_.size()));
  const PathEntry* const entries = entries_.data();
  std::int32_t* const next = next_same_end_.data();
  std::int32_t* const first = end_first_.data();
  std::int32_t* const last = end_last_.data();
  const std::size_t ends = end_first_.size();
  for (std::int32_t i = swept_; i < count; ++i) {
    // Each entry is the last of its list when swept (or of none).
    next[i] = -1;
    const PathEntry& e = entries[i];
    if (!e.complete || e.end < 0 || static_cast<std::size_t>(e.end) >= ends) continue;
    const auto end = static_cast<std::size_t>(e.end);
    if (last[end] < 0) first[end] = i;
    else next[last[end]] = i;
    last[end] = i;
  }
  swept_ = count;
}

std::span<const std::int32_t> PathTable::CollectPredecessors(std::int32_t p) {
  sweep();
  collected_.clear();
  if (p < 0 || static_cast<std::size_t>(p) >= end_first_.size()) return {};
  for (std::int32_t i = end_first_[static_cast<std::size_t>(p)]; i >= 0; i = next_same_end_[static_cast<std::size_t>(i)])
    collected_.push_back(i);
  return collected_;
}

}  // namespace qvt::engine
