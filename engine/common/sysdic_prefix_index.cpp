#include "engine/common/sysdic_prefix_index.h"

#include <algorithm>
#include <deque>
#include <string>

namespace qvt::engine {

void SysDicPrefixIndex::Build(std::span<const Entry> entries, std::vector<std::uint32_t>* origins) {
  Clear();
  if (origins != nullptr) origins->clear();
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
  if (origins != nullptr) origins->reserve(record_total);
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
  // Breadth first from the empty prefix; a pending state stands for the
  // headwords of range [begin, end), which share their first `depth` bytes.
  struct Pending {
    std::uint32_t begin, end;  // into order
    std::uint32_t depth;
    std::uint32_t state;
  };
  std::deque<Pending> queue{{0, static_cast<std::uint32_t>(order.size()), 0, 0}};
  units_.assign(std::size_t{1} << 10, Unit{});
  units_[0].parent = 0;  // the empty prefix is reached from nowhere, but taken
  const auto is_free = [&](std::size_t u) { return u >= units_.size() || units_[u].parent == kFree; };
  // Every unit below it is taken, or lies below the bytes' range where no
  // child can be placed; the units above the last base are mostly free.
  std::size_t first_free = 256;
  std::size_t past_taken = 256;  // every unit from here on is free
  constexpr std::size_t kFewChildren = 8;
  std::vector<std::pair<unsigned char, Pending>> children;
  while (!queue.empty()) {
    const Pending at = queue.front();
    queue.pop_front();
    std::size_t i = at.begin;
    Unit& unit = units_[at.state];
    unit.records_begin = static_cast<std::uint32_t>(records_.size());
    for (; i < at.end && headword(i).size() == at.depth; ++i) {
      records_.insert(records_.end(), records_of[i].begin(), records_of[i].end());
      if (origins != nullptr) origins->insert(origins->end(), records_of[i].size(), order[i]);
    }
    unit.records_end = static_cast<std::uint32_t>(records_.size());
    children.clear();
    while (i < at.end) {
      const auto label = static_cast<unsigned char>(headword(i)[at.depth]);
      std::size_t j = i + 1;
      while (j < at.end && static_cast<unsigned char>(headword(j)[at.depth]) == label) ++j;
      children.push_back({label, {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), at.depth + 1, 0}});
      i = j;
    }
    if (children.empty()) continue;
    // The first base at which every child finds its unit free.
    while (!is_free(first_free)) ++first_free;
    std::size_t lowest = children.front().first;
    for (const auto& child : children) lowest = std::min<std::size_t>(lowest, child.first);
    // A state of many children would rarely fit among the units taken:
    // it goes past them, and states of few children fill its gaps.
    std::size_t base = std::max(children.size() > kFewChildren ? past_taken : first_free, lowest + 1) - lowest;
    for (;; ++base) {
      if (!is_free(base + lowest)) continue;
      bool fits = true;
      for (const auto& child : children) fits = fits && is_free(base + child.first);
      if (fits) break;
    }
    if (base + 256 > units_.size()) units_.resize(std::max(units_.size() * 2, base + 256), Unit{});
    units_[at.state].base = static_cast<std::uint32_t>(base);
    for (const auto& child : children) past_taken = std::max(past_taken, base + child.first + 1);
    for (auto& [label, pending] : children) {
      pending.state = static_cast<std::uint32_t>(base + label);
      units_[pending.state].parent = at.state;
      queue.push_back(pending);
    }
  }
  // The units past the last one taken are never reached.
  std::size_t used = units_.size();
  while (used > 1 && units_[used - 1].parent == kFree) --used;
  units_.resize(used);
  units_.shrink_to_fit();
}

void SysDicPrefixIndex::Clear() {
  units_ = {};
  records_ = {};
}

}  // namespace qvt::engine
