#pragma once
// Takes the records of a system-dictionary search straight into an
// analysis' store of entries. How a record becomes an entry is the
// `Place` policy's: ParsedEntryPlace parses a copy (`Entry`: the engine's
// entry type, with kSize, a static parse(span, Entry&), PosGroup, PosEntry
// and RecordNo); an analysis may instead refer to the record where the
// dictionary holds it, keeping the dictionary's data through Hold. At most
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
#include <memory>
#include <vector>

#include "engine/common/system_dic.h"

namespace qvt::engine {

// Parses a match's record into `e`, a record cut short read as padded with
// zeros, and gives it the record's number.
template <typename Entry>
void ParseMatch(const SysDicMatch& m, Entry& e) {
  if (m.record.size() >= Entry::kSize) {
    Entry::parse(m.record, e);
  } else {
    std::array<std::uint8_t, Entry::kSize> padded{};
    std::copy(m.record.begin(), m.record.end(), padded.begin());
    Entry::parse(padded, e);
  }
  if (m.numbered) e.RecordNo = m.number;
}

// Appends a parsed copy of the record and returns it.
struct ParsedEntryPlace {
  void Hold(const std::shared_ptr<const LargeBuffer>&) {}
  template <typename Entries>
  const typename Entries::value_type& operator()(Entries& entries, const SysDicMatch& m) {
    // Parsed in its place, which the parse fills whole (a store that
    // leaves new places uncleared saves clearing them first).
    auto& e = entries.emplace_back();
    ParseMatch(m, e);
    return e;
  }
};

// `place(entries, match)` appends one entry to `entries` and returns the
// record's fields (PosGroup, PosEntry), which `keep` also reads.
template <typename Entries, typename Keep, typename Place = ParsedEntryPlace>
class SysDicEntryCollector final : public SysDicVisitor {
 public:
  SysDicEntryCollector(Entries& entries, std::size_t capacity, Keep keep, Place place = {})
      : entries_(entries), begin_(entries.size()), capacity_(capacity), keep_(std::move(keep)),
        place_(std::move(place)) {}

  void Hold(const std::shared_ptr<const LargeBuffer>& data) override { place_.Hold(data); }

  bool Take(const SysDicMatch& m) override {
    if (entries_.size() - begin_ + 1 >= capacity_) {
      if (parts_left_ > 0) entries_.resize(compound_head_);
      return false;
    }
    const auto& e = place_(entries_, m);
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

  // A run of plain words: with a place that makes an entry from a record's
  // summary, without a call per record.
  bool TakeWords(const SysDicWordRun& run) override {
    if constexpr (requires { place_.Word(entries_, run, run.summaries.front()); }) {
      for (const SysDicRecordSummary& s : run.summaries) {
        if (entries_.size() - begin_ + 1 >= capacity_) return false;
        if (!keep_(place_.Word(entries_, run, s))) entries_.pop_back();
      }
      return true;
    } else {
      return SysDicVisitor::TakeWords(run);
    }
  }

 private:
  Entries& entries_;
  const std::size_t begin_;
  const std::size_t capacity_;
  Keep keep_;
  Place place_;
  std::size_t compound_head_ = 0;
  int parts_left_ = 0;
};

}  // namespace qvt::engine
