#pragma once
// The walk from the sentence end back to its start that chooses one
// segmentation among the equal-cost paths of a PathTable. Each step gathers
// a group: every predecessor of the current group's entries that starts at
// one distance before it. Shorter preceding words are tried first, except
// that a four-byte word is tried before words of two and three bytes when
// it is itself preceded by a word of four to eight bytes; the first
// complete segmentation wins.
//
// Iterative with an explicit stack, so a text of any number of words is
// walked without deep recursion. An object keeps its work areas from one
// walk to the next, so that an analysis walking sentence after sentence
// allocates nothing once they have grown; it reads the table only. One
// thread at a time.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/analysis/analysis_path_table.h"

namespace qvt::engine {

class SegmentationWalk {
 public:
  // Chooses the groups of a segmentation, readable through group() in
  // sentence order, each the path entries (in walk order) that cover one
  // stretch; the group of `end_entry` itself is left out. False (and no
  // groups) when no path leads from `end_entry` to the sentence start
  // (entry 0).
  bool Walk(const PathTable& paths, std::int32_t end_entry);

  std::size_t group_count() const { return group_ends_.size(); }
  // Read for every word the transfer writes: inline.
  std::span<const std::int32_t> group(std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : group_ends_[i - 1];
    return {group_entries_.data() + begin, group_ends_[i] - begin};
  }

 private:
  struct Frame {
    std::size_t begin = 0;  // the group, a stretch of the work list
    std::size_t end = 0;
    bool complete = false;  // its first entry follows the sentence start
    std::int32_t start = 0;
    // The distances to the preceding words, in the order to try: a stretch
    // of the distance list, which frames share as a stack (a frame's
    // stretch is dropped with it).
    std::size_t distances_begin = 0;
    std::size_t distances_end = 0;
    std::size_t next = 0;  // into the distance list
  };
  Frame MakeFrame(const PathTable& paths, std::size_t begin, std::size_t end);

  std::vector<std::int32_t> list_;
  std::vector<std::uint32_t> seen_;  // per path entry: the stamp of the step that listed it
  std::uint32_t stamp_ = 0;
  std::vector<Frame> frames_;
  std::vector<std::int32_t> distances_;
  std::vector<std::int32_t> group_entries_;  // the chosen groups one after the other
  std::vector<std::size_t> group_ends_;
};

}  // namespace qvt::engine
