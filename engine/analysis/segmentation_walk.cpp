#include "engine/analysis/segmentation_walk.h"

#include <algorithm>

namespace qvt::engine {
namespace {

struct Frame {
  std::size_t begin = 0;  // the group, a stretch of the work list
  std::size_t end = 0;
  bool complete = false;  // its first entry follows the sentence start
  std::int32_t start = 0;
  // The distances to the preceding words, in the order to try: a stretch of
  // the distance list, which frames share as a stack (a frame's stretch is
  // dropped with it).
  std::size_t distances_begin = 0;
  std::size_t distances_end = 0;
  std::size_t next = 0;  // into the distance list
};

// The place of distance d in the order of trial.
std::int32_t trial_rank(std::int32_t d, bool four_first) {
  if (!four_first) return d;
  switch (d) {
    case 4: return 2;
    case 3: return 3;
    case 2: return 4;
    case 1: return 1;
    default: return d;
  }
}

Frame make_frame(const PathTable& paths, const std::vector<std::int32_t>& list, std::size_t begin, std::size_t end,
                 std::vector<std::int32_t>& distances) {
  Frame f;
  f.begin = begin;
  f.end = end;
  f.distances_begin = f.distances_end = f.next = distances.size();
  const std::int32_t first = list[begin];
  f.start = paths[first].start;
  const std::int32_t best = paths.best_predecessor(first);
  if (best == 0) {
    f.complete = true;
    return f;
  }
  bool four_first = false;
  for (std::size_t i = begin; i < end; ++i) {
    for (std::int32_t p : paths.predecessors(list[i])) {
      const std::int32_t d = f.start - paths[p].start;
      if (d < 1 || d > f.start) continue;
      const auto own = distances.begin() + static_cast<std::ptrdiff_t>(f.distances_begin);
      if (std::find(own, distances.end(), d) == distances.end()) distances.push_back(d);
      if (d == 4 && !four_first) {
        for (std::int32_t q : paths.predecessors(p)) {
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

}  // namespace

bool WalkSegmentation(const PathTable& paths, std::int32_t end_entry, std::vector<std::vector<std::int32_t>>& groups) {
  groups.clear();
  if (end_entry <= 0 || end_entry >= paths.size()) return false;
  std::vector<std::int32_t> list{end_entry};
  std::vector<std::uint32_t> seen(static_cast<std::size_t>(paths.size()), 0);
  std::uint32_t stamp = 0;
  std::vector<Frame> frames;
  std::vector<std::int32_t> distances;
  frames.reserve(32);
  distances.reserve(64);
  list.reserve(64);
  groups.reserve(32);
  frames.push_back(make_frame(paths, list, 0, 1, distances));
  while (!frames.empty()) {
    if (frames.back().complete) {
      for (std::size_t i = frames.size(); i-- > 1;)
        groups.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(frames[i].begin),
                            list.begin() + static_cast<std::ptrdiff_t>(frames[i].end));
      return true;
    }
    Frame& f = frames.back();
    if (f.next == f.distances_end) {
      distances.resize(f.distances_begin);
      frames.pop_back();
      continue;
    }
    const std::int32_t target = f.start - distances[f.next++];
    const std::size_t begin = f.end, group_end = f.end, group_begin = f.begin;
    list.resize(group_end);
    ++stamp;
    for (std::size_t i = group_begin; i < group_end; ++i) {
      for (std::int32_t p : paths.predecessors(list[i])) {
        if (paths[p].start != target || seen[static_cast<std::size_t>(p)] == stamp) continue;
        seen[static_cast<std::size_t>(p)] = stamp;
        list.push_back(p);
      }
    }
    if (list.size() > begin) frames.push_back(make_frame(paths, list, begin, list.size(), distances));
  }
  return false;
}

}  // namespace qvt::engine
