#pragma once
// Takes the records of a system-dictionary search straight into an
// analysis' store of entries (a vector of `Entry`, the engine's entry type,
// with kSize, a static parse(span, Entry&), PosGroup, PosEntry and
// RecordNo). At most
// `capacity` - 1 entries are taken at one position (the entry buffer's
// terminator is the last place): a compound whose parts would be cut off by
// that limit is left out whole. A plain entry that `keep` refuses is
// dropped; a compound head and its parts are taken as stored.
//
// Made per search on the analysing thread.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/common/system_dic.h"

namespace qvt::engine {

template <typename Entries, typename Keep>
class SysDicEntryCollector final : public SysDicVisitor {
  using Entry = typename Entries::value_type;

 public:
  SysDicEntryCollector(Entries& entries, std::size_t capacity, Keep keep)
      : entries_(entries), begin_(entries.size()), capacity_(capacity), keep_(std::move(keep)) {}

  bool Take(const SysDicMatch& m) override {
    if (entries_.size() - begin_ + 1 >= capacity_) {
      if (parts_left_ > 0) entries_.resize(compound_head_);
      return false;
    }
    // Parsed in its place, which the parse fills whole (a store that
    // leaves new places uncleared saves clearing them first).
    Entry& e = entries_.emplace_back();
    if (m.record.size() >= Entry::kSize) {
      Entry::parse(m.record, e);
    } else {
      std::array<std::uint8_t, Entry::kSize> padded{};
      std::copy(m.record.begin(), m.record.end(), padded.begin());
      Entry::parse(padded, e);
    }
    if (m.numbered) e.RecordNo = m.number;
    if (parts_left_ > 0) {
      --parts_left_;
    } else if (e.PosGroup == kCompoundHeadMark) {
      compound_head_ = entries_.size() - 1;
      parts_left_ = e.PosEntry;
    } else if (!keep_(e)) {
      entries_.pop_back();
    }
    return true;
  }

 private:
  Entries& entries_;
  const std::size_t begin_;
  const std::size_t capacity_;
  Keep keep_;
  std::size_t compound_head_ = 0;
  int parts_left_ = 0;
};

}  // namespace qvt::engine
