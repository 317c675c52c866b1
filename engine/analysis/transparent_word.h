#pragma once
// A transparent word (a bracket or blank of the dictionary) passes the
// connection class of each word before it on to the word after it: for
// every predecessor e at p the word is placed once more, as a copy whose
// class is that of e's word, on a path entry that follows e at `own_cost`
// (the word's own cost; nothing where transparent words are free). Copies
// that carry the same class share one node and one path entry, which keeps
// its cheapest predecessors.
//
// A step of one analysis object (`Node`: the engine's lattice node, with
// major, minor, connection, Weight, length and surface_text()); one thread.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/analysis/analysis_path_table.h"
#include "engine/analysis/grammar_tables.h"

namespace qvt::engine {

// `nodes` from `first_node_at_p` and `paths` from `first_path_at_p` hold
// what position p has placed so far; `add_node(node)` places a node and
// returns its index.
template <typename Node, typename AddNode>
void PassClassesThrough(std::vector<Node>& nodes, PathTable& paths, std::span<const std::int32_t> predecessors,
                        std::size_t first_node_at_p, std::int32_t first_path_at_p, std::int32_t p, std::int32_t index,
                        std::int64_t own_cost, AddNode&& add_node) {
  for (std::int32_t e : predecessors) {
    const Node word = nodes[static_cast<std::size_t>(index)];
    const std::int32_t passed = nodes[static_cast<std::size_t>(paths[e].node)].connection;
    std::int32_t found = -1;
    for (std::size_t k = first_node_at_p; k < nodes.size(); ++k) {
      const Node& n = nodes[k];
      if (n.major == word.major && n.minor == word.minor && n.connection == passed && n.Weight == word.Weight &&
          n.surface_text() == word.surface_text()) {
        found = static_cast<std::int32_t>(k);
        break;
      }
    }
    if (found < 0) {
      Node copy = word;
      copy.connection = passed;
      found = add_node(copy);
    }
    std::int32_t entry = -1;
    for (std::int32_t x = first_path_at_p; x < paths.size(); ++x)
      if (paths[x].node == found && paths[x].start == p) {
        entry = x;
        break;
      }
    if (entry < 0) {
      PathEntry pe;
      pe.node = found;
      pe.start = p;
      pe.end = p + word.length;
      pe.cost = own_cost + paths[e].cost;
      const std::int32_t added = paths.Add(pe);
      const std::int32_t before[] = {e};
      paths.SetPredecessors(added, before);
    } else {
      paths[entry].cost = own_cost + paths.MergePredecessor(entry, e, AlternativeMargin);
    }
  }
}

}  // namespace qvt::engine
