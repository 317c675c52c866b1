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
// walked without deep recursion. Stateless apart from its own work areas;
// reads the table only.
#include <cstdint>
#include <vector>

#include "engine/analysis/analysis_path_table.h"

namespace qvt::engine {

// Fills `groups` with the groups of the chosen segmentation in sentence
// order, each the path entries (in walk order) that cover one stretch; the
// group of `end_entry` itself is left out. False when no path leads from
// `end_entry` to the sentence start (entry 0).
bool WalkSegmentation(const PathTable& paths, std::int32_t end_entry,
                      std::vector<std::vector<std::int32_t>>& groups);

}  // namespace qvt::engine
