#pragma once
// A record file searched through its index tree: the searches, steps,
// insertion and deletion mark shared by the word, character and
// Korean-to-Japanese user dictionaries. Records are handled as raw bytes of
// the layout's record length; the typed dictionary classes parse them.
//
// Borrows both storages, which must outlive it; one thread at a time. The
// index key of a record is the text at its start (its headword). Deleted
// records keep their index entries and are skipped by every search.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/common/btree_index.h"
#include "engine/common/record_file.h"

namespace qvt::engine {

// Equality of two records as FindExact compares them.
using SameRecordFn = bool (*)(std::span<const std::uint8_t>, std::span<const std::uint8_t>);

struct DicLayout {
  RecordFileLayout data;
  BTreeLayout index;
  std::size_t headword_width;
  SameRecordFn same_entry;
};

// Search modes of FindFirst.
inline constexpr int kFindEqual = 0;
inline constexpr int kFindNotLess = 1;
// Placements of Insert among equal keys.
inline constexpr int kPlaceBefore = 0;
inline constexpr int kPlaceBehind = 1;

class IndexedDic {
 public:
  IndexedDic(const DicLayout& layout, DicStorage& index, DicStorage& data)
      : layout_(layout), index_(layout.index, index), data_(layout.data, data), found_(layout.data.record_length) {}

  BTreeIndex& index() { return index_; }
  RecordFile& data() { return data_; }

  // The record last read by a search or read_record.
  std::span<const std::uint8_t> found() const { return found_; }
  std::string_view headword_of(std::span<const std::uint8_t> record) const;

  // 0 live, 2 deleted, -21.
  std::int32_t read_record(std::int32_t n) { return data_.read(n, found_); }
  // First live record whose headword equals (kFindEqual) or is not less than
  // (kFindNotLess) `headword`: its number, 0, or an error.
  std::int32_t find_first(std::string_view headword, int mode);
  // First live record with the same headword that is the same entry as
  // `record`: its number, 0, or an error.
  std::int32_t find_exact(std::span<const std::uint8_t> record);
  // The live record of the smallest key, and steps in key order.
  std::int32_t first();
  std::int32_t next_live();
  std::int32_t prev_live();
  // First live record at or after `key` in key order, without touching the
  // entry position; its number, 0, or an error.
  std::int32_t seek_live(std::string_view key);

  // Appends `record` and enters its headword with `placement`; the new
  // record number or an error. Nothing is appended when the index cannot
  // take the key.
  std::int32_t insert(std::span<const std::uint8_t> record, int placement);
  // Marks the records deleted and adds to DeletedCount the number of those
  // not marked before; a record already marked is left as it is. 0, -21 or
  // -22. After a failure the records marked so far stay marked and counted.
  std::int32_t mark_deleted(std::span<const std::int32_t> records);
  std::int32_t mark_deleted(std::int32_t n) { return mark_deleted(std::span(&n, 1)); }

  std::int64_t entry_position() const { return entry_position_; }
  std::int32_t set_entry_record(std::int64_t position, std::int32_t n) { return index_.set_entry_value(position, n); }
  std::int32_t entry_at(std::int64_t position, BTreeIndex::Entry& out) { return index_.entry_at(position, out); }

 private:
  // Reads record rc and steps with `step` past deleted records.
  template <typename Step>
  std::int32_t skip_deleted(std::int32_t rc, Step step);
  std::int32_t settle(std::int32_t rc);

  DicLayout layout_;
  BTreeIndex index_;
  RecordFile data_;
  std::vector<std::uint8_t> found_;
  std::int64_t entry_position_ = 0;
};

}  // namespace qvt::engine

namespace qvt::engine {

// The bytes of a typed record, as its write() lays them out.
template <typename Record>
std::vector<std::uint8_t> RecordBytes(const Record& r) {
  platform::ByteWriter out;
  r.write(out);
  return out.take();
}

// The file-set checks shared by the typed dictionaries: 0 or -40.
inline std::int32_t CheckMagicOf(const DicDataHeader& h, std::string_view magic) {
  return h.magic() == magic ? 0 : -40;
}
inline std::int32_t CheckVersionOf(const DicDataHeader& h) {
  return h.VersionMajor < 2 && h.VersionMinor < 1 ? 0 : -40;
}

}  // namespace qvt::engine
