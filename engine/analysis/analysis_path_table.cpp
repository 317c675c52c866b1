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
  const std::size_t ends = static_cast<std::size_t>(text_length) + 1;
  if (ends_linked_.size() < ends) ends_linked_.resize(ends);
  std::fill_n(ends_linked_.begin(), ends, -1);
  end_last_.resize(ends);
  for (std::size_t p = 0; p < ends; ++p) end_last_[p] = static_cast<std::int32_t>(p);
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
  const std::size_t ends = end_last_.size();
  if (ends_linked_.size() < ends + static_cast<std::size_t>(count))
    ends_linked_.resize(std::max(ends + static_cast<std::size_t>(count), 2 * ends_linked_.size()));
  const PathEntry* const entries = entries_.data();
  std::int32_t* const linked = ends_linked_.data();
  std::int32_t* const last = end_last_.data();
  for (std::int32_t i = swept_; i < count; ++i) {
    // Each entry is the last of its list when swept (or of none).
    const std::size_t place = ends + static_cast<std::size_t>(i);
    linked[place] = -1;
    const PathEntry& e = entries[i];
    if (!e.complete || e.end < 0 || static_cast<std::size_t>(e.end) >= ends) continue;
    const auto end = static_cast<std::size_t>(e.end);
    linked[last[end]] = i;
    last[end] = static_cast<std::int32_t>(place);
  }
  swept_ = count;
}

std::span<const std::int32_t> PathTable::CollectPredecessors(std::int32_t p) {
  sweep();
  collected_.clear();
  const std::size_t ends = end_last_.size();
  if (p < 0 || static_cast<std::size_t>(p) >= ends) return {};
  for (std::int32_t i = ends_linked_[static_cast<std::size_t>(p)]; i >= 0;
       i = ends_linked_[ends + static_cast<std::size_t>(i)])
    collected_.push_back(i);
  return collected_;
}

}  // namespace qvt::engine
