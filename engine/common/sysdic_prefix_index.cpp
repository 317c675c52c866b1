#include "engine/common/sysdic_prefix_index.h"

namespace qvt::engine {

void SysDicPrefixIndex::Build(std::vector<Entry> entries) {
  Clear();
  std::erase_if(entries, [](const Entry& e) { return e.headword.empty(); });
  // In byte order a headword comes before every longer one it begins, so
  // the words that end at a node lead the range of words below it.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.headword < b.headword; });
  std::size_t record_total = 0;
  for (const Entry& e : entries) record_total += e.records.size();
  records_.reserve(record_total);

  // Breadth first, so that the children of a node are laid out together.
  struct Pending {
    std::uint32_t node;
    std::size_t begin, end, depth;
  };
  std::vector<Pending> queue{{0, 0, entries.size(), 0}};
  nodes_.emplace_back();
  labels_.push_back(0);
  for (std::size_t q = 0; q < queue.size(); ++q) {
    const Pending at = queue[q];
    nodes_[at.node].records_begin = static_cast<std::uint32_t>(records_.size());
    nodes_[at.node].first_child = static_cast<std::uint32_t>(nodes_.size());
    std::size_t i = at.begin;
    for (; i < at.end && entries[i].headword.size() == at.depth; ++i)
      records_.insert(records_.end(), entries[i].records.begin(), entries[i].records.end());
    while (i < at.end) {
      const char label = entries[i].headword[at.depth];
      std::size_t j = i + 1;
      while (j < at.end && entries[j].headword[at.depth] == label) ++j;
      nodes_.emplace_back();
      labels_.push_back(static_cast<unsigned char>(label));
      queue.push_back({static_cast<std::uint32_t>(nodes_.size() - 1), i, j, at.depth + 1});
      i = j;
    }
  }
  nodes_.push_back({static_cast<std::uint32_t>(nodes_.size()), static_cast<std::uint32_t>(records_.size())});
  labels_.push_back(0);

  first_byte_.assign(256, kNone);
  first_two_bytes_.assign(std::size_t{1} << 16, kNone);
  for (std::uint32_t a = nodes_[0].first_child; a < nodes_[1].first_child; ++a) {
    first_byte_[labels_[a]] = a;
    for (std::uint32_t b = nodes_[a].first_child; b < nodes_[a + 1].first_child; ++b)
      first_two_bytes_[std::size_t{labels_[a]} << 8 | labels_[b]] = b;
  }
}

void SysDicPrefixIndex::Clear() {
  nodes_ = {};
  labels_ = {};
  records_ = {};
  first_byte_ = {};
  first_two_bytes_ = {};
}

}  // namespace qvt::engine
