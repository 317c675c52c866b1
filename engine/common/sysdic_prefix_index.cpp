#include "engine/common/sysdic_prefix_index.h"

#include <algorithm>
#include <deque>
#include <string>

namespace qvt::engine {

void SysDicPrefixIndex::Build(std::span<const Entry> entries) {
  Clear();
  // The entries in byte order of their headwords, as numbers (a dictionary
  // has a hundred thousand): a headword comes before every longer one it
  // begins, so the words that end at a node lead the range below it.
  // Sorted by their first eight bytes as one number first (zero past the
  // end, and no headword holds a zero byte, so a prefix sorts first): most
  // headwords are told apart without comparing their texts, which makes
  // opening the dictionary several times faster.
  struct Keyed {
    std::uint64_t lead;
    std::uint32_t entry;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(entries.size());
  std::size_t record_total = 0;
  for (std::uint32_t i = 0; i < entries.size(); ++i) {
    const std::string_view w = entries[i].headword;
    if (w.empty()) continue;
    std::uint64_t lead = 0;
    for (std::size_t k = 0; k < 8; ++k)
      lead = lead << 8 | (k < w.size() ? static_cast<unsigned char>(w[k]) : 0u);
    keyed.push_back({lead, i});
    record_total += entries[i].records.size();
  }
  // Stable: a headword given more than once keeps its records in order.
  std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
    if (a.lead != b.lead) return a.lead < b.lead;
    const std::string_view wa = entries[a.entry].headword, wb = entries[b.entry].headword;
    // Equal leads: the same short headword, or two of eight bytes or more.
    return (wa.size() > 8 || wb.size() > 8) && wa.substr(8) < wb.substr(8);
  });
  std::vector<std::uint32_t> order;
  order.reserve(keyed.size());
  for (const Keyed& k : keyed) order.push_back(k.entry);
  keyed = {};
  records_.reserve(record_total);
  // The headwords in that order, one after the other: the layout below
  // reads each of them once per byte, and read where the caller keeps them
  // (inside a hundred thousand records spread over megabytes) every read
  // would wait on memory.
  // Their records likewise, taken in the same pass over the entries.
  std::string texts;
  std::vector<std::uint32_t> text_begin;
  std::vector<std::span<const std::int32_t>> records_of;
  text_begin.reserve(order.size() + 1);
  records_of.reserve(order.size());
  for (const std::uint32_t e : order) {
    text_begin.push_back(static_cast<std::uint32_t>(texts.size()));
    texts.append(entries[e].headword);
    records_of.push_back(entries[e].records);
  }
  text_begin.push_back(static_cast<std::uint32_t>(texts.size()));
  auto headword = [&](std::size_t i) {
    return std::string_view(texts).substr(text_begin[i], text_begin[i + 1] - text_begin[i]);
  };
  // One node per distinct prefix: each headword adds those past what it
  // shares with the one before it. Known ahead, the arrays never grow.
  std::size_t node_count = 1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::string_view w = headword(i);
    std::size_t shared = 0;
    if (i > 0) {
      const std::string_view before = headword(i - 1);
      while (shared < w.size() && shared < before.size() && w[shared] == before[shared]) ++shared;
    }
    node_count += w.size() - shared;
  }
  nodes_.reserve(node_count + 1);

  // Breadth first, so that the children of a node are laid out together;
  // node q is made from pending range q.
  struct Pending {
    std::uint32_t begin, end;  // into order
    std::uint32_t depth;
  };
  std::deque<Pending> queue{{0, static_cast<std::uint32_t>(order.size()), 0}};
  nodes_.emplace_back();
  for (std::size_t q = 0; !queue.empty(); ++q) {
    const Pending at = queue.front();
    queue.pop_front();
    nodes_[q].records_begin = static_cast<std::uint32_t>(records_.size());
    nodes_[q].first_child = static_cast<std::uint32_t>(nodes_.size());
    std::size_t i = at.begin;
    for (; i < at.end && headword(i).size() == at.depth; ++i)
      records_.insert(records_.end(), records_of[i].begin(), records_of[i].end());
    while (i < at.end) {
      const char label = headword(i)[at.depth];
      std::size_t j = i + 1;
      while (j < at.end && headword(j)[at.depth] == label) ++j;
      nodes_.push_back({0, 0, static_cast<unsigned char>(label)});
      queue.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), at.depth + 1});
      i = j;
    }
  }
  nodes_.push_back({static_cast<std::uint32_t>(nodes_.size()), static_cast<std::uint32_t>(records_.size()), 0});

  first_byte_.assign(256, kNone);
  first_two_bytes_.assign(std::size_t{1} << 16, kNone);
  for (std::uint32_t a = nodes_[0].first_child; a < nodes_[1].first_child; ++a) {
    first_byte_[nodes_[a].label] = a;
    for (std::uint32_t b = nodes_[a].first_child; b < nodes_[a + 1].first_child; ++b)
      first_two_bytes_[std::size_t{nodes_[a].label} << 8 | nodes_[b].label] = b;
  }
}

void SysDicPrefixIndex::Clear() {
  nodes_ = {};
  records_ = {};
  first_byte_ = {};
  first_two_bytes_ = {};
}

}  // namespace qvt::engine
