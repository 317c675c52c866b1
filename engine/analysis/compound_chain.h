#pragma once
// A compound of the dictionary is placed as the chain of its parts, one path
// entry each, laid one after the other from position p. The first part is
// linked to the words before p like any word; each further part follows the
// part before it alone, at the connection value of the two (10 where the
// tables allow no connection: the compound says they belong together) and
// its own cost, both scaled by the compound's weight W in tenths. Outwards
// the chain may show the compound's class instead of its parts' own:
// `left_class` is the class the first part is linked by, `right_class` the
// one the last part leaves with (-1: the part's own).
//
// A step of one analysis object (`Node`: the engine's lattice node, with
// major, minor, connection, Weight and length); one thread.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/analysis/analysis_path_table.h"
#include "engine/analysis/grammar_tables.h"

namespace qvt::engine {

// The last part of a laid chain: its node and path entry (entry -1 when the
// first part could not be linked and nothing was laid).
struct CompoundChainEnd {
  std::int32_t node = -1;
  std::int32_t entry = -1;
};

// `add_node(node)` places a node and returns its index; `link_node(p, n)`
// links node n at p to the words before it and returns its entry (-1: none
// connects); `pos_cost(major, minor)` is a part of speech's cost and
// `connection(left, right)` the connection value of two classes.
template <typename Node, typename AddNode, typename LinkNode, typename PosCost, typename Connection>
CompoundChainEnd LayCompoundChain(std::vector<Node>& nodes, PathTable& paths, std::span<const Node> parts,
                                  std::int32_t p, std::int64_t W, std::int32_t left_class, std::int32_t right_class,
                                  AddNode&& add_node, LinkNode&& link_node, PosCost&& pos_cost,
                                  Connection&& connection) {
  CompoundChainEnd end;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    Node node = parts[k];
    const bool final_part = k + 1 == parts.size();
    const std::int32_t previous = end.entry;
    if (k == 0) {
      const std::int32_t own = node.connection;
      if (left_class != -1) node.connection = left_class;
      const std::int32_t n = add_node(node);
      const std::int32_t entry = link_node(p, n);
      if (entry < 0) return {};
      nodes[static_cast<std::size_t>(n)].connection = own;
      paths[entry].complete = final_part;
      paths[entry].cost += pos_cost(node.major, node.minor) * node.Weight * (W - 10) * WordCostWeight / 10;
      end = {n, entry};
    } else {
      std::int64_t g = connection(nodes[static_cast<std::size_t>(end.node)].connection, node.connection);
      if (g == 0) g = 10;
      const std::int32_t start = paths[previous].end;
      const std::int32_t n = add_node(node);
      PathEntry pe;
      pe.node = n;
      pe.start = start;
      pe.end = start + node.length;
      pe.cost = (g * ConnectionWeight + pos_cost(node.major, node.minor) * node.Weight * WordCostWeight) * W / 10 +
                paths[previous].cost;
      pe.complete = final_part;
      const std::int32_t entry = paths.Add(pe);
      const std::int32_t before[] = {previous};
      paths.SetPredecessors(entry, before);
      end = {n, entry};
    }
  }
  if (end.entry >= 0 && right_class != -1) nodes[static_cast<std::size_t>(end.node)].connection = right_class;
  return end;
}

}  // namespace qvt::engine
