#pragma once
// Takes the records of a system-dictionary search straight into an
// analysis' store of entries (`Entry`: the engine's entry type, with kSize,
// a static parse(span, Entry&), PosGroup, PosEntry and RecordNo). At most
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

template <typename Entry, typename Keep>
class SysDicEntryCollector final : public SysDicVisitor {
 public:
  SysDicEntryCollector(std::vector<Entry>& entries, std::size_t capacity, Keep keep)
      : entries_(entries), begin_(entries.size()), capacity_(capacity), keep_(std::move(keep)) {}

  bool Take(const SysDicMatch& m) override {
    if (entries_.size() - begin_ + 1 >= capacity_) {
      if (parts_left_ > 0) entries_.resize(compound_head_);
      return false;
    }
    // Filled whole by the parse, so left uncleared before it.
    Entry parsed;
    if (m.record.size() >= Entry::kSize) {
      Entry::parse(m.record, parsed);
    } else {
      std::array<std::uint8_t, Entry::kSize> padded{};
      std::copy(m.record.begin(), m.record.end(), padded.begin());
      Entry::parse(padded, parsed);
    }
    if (m.numbered) parsed.RecordNo = m.number;
    const Entry& e = entries_.emplace_back(parsed);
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
  std::vector<Entry>& entries_;
  const std::size_t begin_;
  const std::size_t capacity_;
  Keep keep_;
  std::size_t compound_head_ = 0;
  int parts_left_ = 0;
};

}  // namespace qvt::engine
