#pragma once
// SysDicPrefixIndex: the headwords of a system dictionary as a byte trie in
// memory, built when the dictionary opens from the leaves of its key tree,
// each headword leading to its record numbers. It answers which headwords
// begin a text in one pass over the text's bytes, shortest first: the
// analysis asks this at every position of every sentence, and a crit-bit
// descent (with a headword compare at every character boundary) costs
// several times more.
//
// The trie is laid out as a double array: the state reached by byte b from
// state s is base(s) + b when that unit names s as its parent. A step is
// one read, and the search is bound by memory: a layout that searched a
// node's children read several cache lines a byte. Immutable after Build;
// any thread may search it.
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
  // then those of every entry, in the order given). With `origins`, sets it
  // to the entry each place of records() was taken from. Throws
  // std::bad_alloc.
  void Build(std::span<const Entry> entries, std::vector<std::uint32_t>* origins = nullptr);
  void Clear();

  // The records of every headword, one headword's after another: the spans
  // ForEachPrefix hands over are stretches of it.
  std::span<const std::int32_t> records() const { return records_; }

  // Calls `visit(begin, end)` for each headword with the places of its
  // records in records(), in no particular order.
  template <typename Visit>
  void ForEachList(Visit&& visit) const {
    for (const Unit& u : units_)
      if (u.records_begin != u.records_end) visit(u.records_begin, u.records_end);
  }

  // Calls `visit(records, length)` for the headwords (of `length` bytes)
  // that are prefixes of `text`, shorter first, until a call returns
  // nonzero; that value, or 0.
  template <typename Visit>
  std::int32_t ForEachPrefix(std::string_view text, Visit&& visit) const {
    if (units_.empty()) return 0;
    std::uint32_t state = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const std::size_t next = units_[state].base + static_cast<unsigned char>(text[i]);
      if (next >= units_.size() || units_[next].parent != state) return 0;
      state = static_cast<std::uint32_t>(next);
      const Unit& u = units_[state];
      if (u.records_begin != u.records_end)
        if (std::int32_t rc = visit(std::span<const std::int32_t>(records_).subspan(u.records_begin,
                                                                                     u.records_end - u.records_begin),
                                    i + 1))
          return rc;
    }
    return 0;
  }

 private:
  static constexpr std::uint32_t kFree = 0xFFFFFFFF;
  // One state of the trie (a distinct prefix of the headwords), or a free
  // unit. Unit 0 is the empty prefix.
  struct Unit {
    std::uint32_t base = 0;       // its children lie at base + byte
    std::uint32_t parent = kFree;  // the state it is reached from
    std::uint32_t records_begin = 0;  // into records_: the headword that ends here
    std::uint32_t records_end = 0;
  };

  std::vector<Unit> units_;
  std::vector<std::int32_t> records_;
};

}  // namespace qvt::engine
