#pragma once
// SysDicPrefixIndex: the headwords of a system dictionary as a byte trie in
// memory, built when the dictionary opens from the leaves of its key tree,
// each headword leading to its record numbers. It answers which headwords
// begin a text in one pass over the text's bytes, shortest first: the
// analysis asks this at every position of every sentence, and a crit-bit
// descent (with a headword compare at every character boundary) costs
// several times more.
//
// The children of a node are consecutive nodes sorted by their byte, and
// each node carries the byte that leads to it, so that finding a child also
// brings in the child itself: the search is bound by memory, one cache line
// a byte when the children are few. The first two bytes of a text go
// through direct tables. Immutable after Build; any thread may search it.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qvt::engine {

class SysDicPrefixIndex {
 public:
  struct Entry {
    std::string_view headword;  // entries with an empty one are left out
    std::span<const std::int32_t> records;
  };

  // Indexes `entries` (a headword may come more than once: its records are
  // then those of every entry, in the order given). Throws std::bad_alloc.
  void Build(std::span<const Entry> entries);
  void Clear();

  // Calls `visit(records, length)` for the headwords (of `length` bytes)
  // that are prefixes of `text`, shorter first, until a call returns
  // nonzero; that value, or 0.
  template <typename Visit>
  std::int32_t ForEachPrefix(std::string_view text, Visit&& visit) const {
    if (nodes_.empty() || text.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::uint32_t n = first_byte_[byte(0)];
    if (n == kNone) return 0;
    if (std::int32_t rc = visit_records(n, 1, visit)) return rc;
    if (text.size() < 2) return 0;
    n = first_two_bytes_[byte(0) << 8 | byte(1)];
    for (std::size_t i = 2;; ++i) {
      if (n == kNone) return 0;
      if (std::int32_t rc = visit_records(n, i, visit)) return rc;
      if (i == text.size()) return 0;
      n = child(n, byte(i));
    }
  }

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;
  // Nodes are numbered breadth first, so both the children and the records
  // of node n end where those of node n + 1 begin (a last node closes the
  // list).
  struct Node {
    std::uint32_t first_child = 0;    // into nodes_
    std::uint32_t records_begin = 0;  // into records_
    unsigned char label = 0;          // the byte that leads to it
  };

  template <typename Visit>
  std::int32_t visit_records(std::uint32_t n, std::size_t length, Visit& visit) const {
    const std::uint32_t begin = nodes_[n].records_begin;
    const std::uint32_t end = nodes_[n + 1].records_begin;
    if (begin == end) return 0;
    return visit(std::span<const std::int32_t>(records_).subspan(begin, end - begin), length);
  }
  std::uint32_t child(std::uint32_t n, unsigned char label) const {
    const Node* begin = nodes_.data() + nodes_[n].first_child;
    const Node* end = nodes_.data() + nodes_[n + 1].first_child;
    // Most nodes have a few children, read in order; many are halved.
    while (end - begin > 8) {
      const Node* middle = begin + (end - begin) / 2;
      if (middle->label < label) begin = middle + 1;
      else end = middle + 1;
    }
    for (; begin != end && begin->label <= label; ++begin)
      if (begin->label == label) return static_cast<std::uint32_t>(begin - nodes_.data());
    return kNone;
  }

  std::vector<Node> nodes_;  // node 0: the empty prefix; the last closes the list
  std::vector<std::int32_t> records_;
  std::vector<std::uint32_t> first_byte_;       // per byte: its node, or kNone
  std::vector<std::uint32_t> first_two_bytes_;  // per two bytes: their node, or kNone
};

}  // namespace qvt::engine
