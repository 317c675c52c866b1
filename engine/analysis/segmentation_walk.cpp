/*
 * Searches depth first, stepping back through groups of path entries that share one start. Walk
 * keeps one frame for each group on the current path, and MakeFrame gives it the distances to try
 * next. Groups and distances lie in two shared lists used as stacks, so a new frame must be the
 * top one, and going back cuts off what later frames added.
 */
#include "engine/analysis/segmentation_walk.h"

#include <algorithm>

namespace qvt::engine {
namespace {

// The place of distance d in the order of trial.
std::int32_t trial_rank(std::int32_t d, bool four_first) {
  if (!four_first) return d;
  // The order becomes 1, 4, 3, 2, 5 and so on, so three bytes also go before two.
  switch (d) {
    case 4: return 2;
    case 3: return 3;
    case 2: return 4;
    case 1: return 1;
    default: return d;
  }
}

}  // namespace

SegmentationWalk::Frame SegmentationWalk::MakeFrame(const PathTable& paths, std::size_t begin, std::size_t end) {
  const std::vector<std::int32_t>& list = list_;
  std::vector<std::int32_t>& distances = distances_;
  Frame f;
  f.begin = begin;
  f.end = end;
  f.distances_begin = f.distances_end = f.next = distances.size();
  const std::int32_t first = list[begin];
  f.start = paths[first].start;
  // The group's first entry alone decides completeness; a complete frame needs no distances.
  const std::int32_t best = paths.best_predecessor(first);
  if (best == 0) {
    f.complete = true;
    return f;
  }
  bool four_first = false;
  for (std::size_t i = begin; i < end; ++i) {
    for (std::int32_t p : paths.predecessors(list[i])) {
      const std::int32_t d = f.start - paths[p].start;
      // A distance below 1 would not move the walk back, and one above f.start would lead before
      // position 0.
      if (d < 1 || d > f.start) continue;
      const auto own = distances.begin() + static_cast<std::ptrdiff_t>(f.distances_begin);
      if (std::find(own, distances.end(), d) == distances.end()) distances.push_back(d);
      if (d == 4 && !four_first) {
        for (std::int32_t q : paths.predecessors(p)) {
          // Measured from f.start: 8 to 12 puts q's start 4 to 8 bytes before that of the
          // four-byte word.
          const std::int32_t dq = f.start - paths[q].start;
          if (dq >= 8 && dq <= 12) four_first = true;
        }
      }
    }
  }
  f.distances_end = distances.size();
  std::sort(distances.begin() + static_cast<std::ptrdiff_t>(f.distances_begin), distances.end(),
            [four_first](std::int32_t a, std::int32_t b) { return trial_rank(a, four_first) < trial_rank(b, four_first); });
  return f;
}

bool SegmentationWalk::Walk(const PathTable& paths, std::int32_t end_entry) {
  group_entries_.clear();
  group_ends_.clear();
  if (end_entry <= 0 || end_entry >= paths.size()) return false;
  list_.assign(1, end_entry);
  if (seen_.size() < static_cast<std::size_t>(paths.size())) seen_.resize(static_cast<std::size_t>(paths.size()), 0);
  frames_.clear();
  distances_.clear();
  frames_.push_back(MakeFrame(paths, 0, 1));
  while (!frames_.empty()) {
    if (frames_.back().complete) {
      // The top frame is nearest the sentence start, so going down gives sentence order; frame 0
      // holds only end_entry.
      for (std::size_t i = frames_.size(); i-- > 1;) {
        group_entries_.insert(group_entries_.end(), list_.begin() + static_cast<std::ptrdiff_t>(frames_[i].begin),
                              list_.begin() + static_cast<std::ptrdiff_t>(frames_[i].end));
        group_ends_.push_back(group_entries_.size());
      }
      return true;
    }
    Frame& f = frames_.back();
    // With every distance tried, this group is a dead end, and its parent goes on with its own
    // next distance.
    if (f.next == f.distances_end) {
      distances_.resize(f.distances_begin);
      frames_.pop_back();
      continue;
    }
    const std::int32_t target = f.start - distances_[f.next++];
    const std::size_t begin = f.end, group_end = f.end, group_begin = f.begin;
    // Drops the entries of deeper groups that failed, so the new group starts right behind its
    // parent.
    list_.resize(group_end);
    // Stamps run on from walk to walk; when they wrap round, the marks of
    // earlier walks are cleared so that none passes for the current one.
    if (++stamp_ == 0) {
      std::fill(seen_.begin(), seen_.end(), 0);
      stamp_ = 1;
    }
    for (std::size_t i = group_begin; i < group_end; ++i) {
      for (std::int32_t p : paths.predecessors(list_[i])) {
        // Entries of one group can share a predecessor; the stamp lets it be listed once.
        if (paths[p].start != target || seen_[static_cast<std::size_t>(p)] == stamp_) continue;
        seen_[static_cast<std::size_t>(p)] = stamp_;
        list_.push_back(p);
      }
    }
    if (list_.size() > begin) frames_.push_back(MakeFrame(paths, begin, list_.size()));
  }
  return false;
}

}  // namespace qvt::engine
