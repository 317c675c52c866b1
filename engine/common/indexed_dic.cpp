/*
 * Searches alternate between an index step, which yields a record number, and a record read, which
 * alone shows whether that record is live. Each read fills found_, which the headword comparisons
 * then use, and settle keeps the index entry's place only when a search succeeds. Insertion
 * touches both files, deletion only the data file.
 */
#include "engine/common/indexed_dic.h"

#include <algorithm>

namespace qvt::engine {

std::string_view IndexedDic::headword_of(std::span<const std::uint8_t> record) const {
  std::string_view field(reinterpret_cast<const char*>(record.data()), std::min(record.size(), layout_.headword_width));
  return BTreeIndex::key_text(field);
}

template <typename Step>
std::int32_t IndexedDic::skip_deleted(std::int32_t rc, Step step) {
  // A positive rc is a record number; zero from `step` means the index has run out, and a negative
  // value is an error passed straight up.
  while (rc > 0) {
    std::int32_t status = read_record(rc);
    if (status < 0) return status;
    if (status == 0) return rc;
    rc = step();
  }
  return rc;
}

std::int32_t IndexedDic::settle(std::int32_t rc) {
  if (rc > 0) entry_position_ = index_.entry_position();
  return rc;
}

std::int32_t IndexedDic::seek_live(std::string_view key) {
  return skip_deleted(index_.descend(key, KeyRule::NotLess), [this] { return index_.next(); });
}

std::int32_t IndexedDic::find_first(std::string_view headword, int mode) {
  std::int32_t rc = seek_live(headword);
  // Deleted records are already passed over here, so a different headword proves that no live
  // record has the wanted one.
  if (rc > 0 && mode == kFindEqual && headword_of(found_) != headword) return 0;
  return settle(rc);
}

std::int32_t IndexedDic::find_exact(std::span<const std::uint8_t> record) {
  const std::string_view headword = headword_of(record);
  std::int32_t rc = index_.descend(headword, KeyRule::NotLess);
  for (; rc > 0; rc = index_.next()) {
    std::int32_t status = read_record(rc);
    if (status < 0) return status;
    if (status != 0) continue;
    // Equal keys stand together in the index, so the first live record with another headword ends
    // the search.
    if (headword_of(found_) != headword) return 0;
    if (layout_.same_entry(found_, record)) return settle(rc);
  }
  return rc;
}

std::int32_t IndexedDic::first() {
  return settle(skip_deleted(index_.first(), [this] { return index_.next(); }));
}

std::int32_t IndexedDic::next_live() {
  return settle(skip_deleted(index_.next(), [this] { return index_.next(); }));
}

std::int32_t IndexedDic::prev_live() {
  return settle(skip_deleted(index_.prev(), [this] { return index_.prev(); }));
}

std::int32_t IndexedDic::insert(std::span<const std::uint8_t> record, int placement) {
  const std::string_view key = headword_of(record);
  // Greater lands behind the whole run of equal keys, NotLess in front of its first one.
  const KeyRule rule = placement == kPlaceBehind ? KeyRule::Greater : KeyRule::NotLess;
  if (std::int32_t rc = index_.locate_insert(key, rule); rc < 0) return rc;
  std::int32_t n = data_.append(record);
  if (n < 0) return n;
  if (std::int32_t rc = index_.insert_located(key, n); rc < 0) return rc;
  return n;
}

std::int32_t IndexedDic::mark_deleted(std::span<const std::int32_t> records) {
  const std::size_t status_at = layout_.data.status_offset;
  std::int32_t rc = 0;
  std::int32_t marked = 0;
  for (std::int32_t n : records) {
    std::int32_t status = read_record(n);
    if (status < 0) {
      rc = status;
      break;
    }
    // A number listed twice reads back as deleted the second time and is skipped, so it adds to
    // the count once.
    if (status == 2 && found_[status_at] == static_cast<std::uint8_t>(kRecordDeleted)) continue;
    if (rc = data_.write_status(n, kRecordDeleted); rc < 0) break;
    found_[status_at] = static_cast<std::uint8_t>(kRecordDeleted);
    ++marked;
  }
  // This runs even after the loop broke off, so the count covers the marks already written; the
  // first error is the one returned.
  if (marked > 0) {
    if (std::int32_t counted = data_.add_deleted(marked); counted < 0 && rc == 0) rc = counted;
  }
  if (!data_.flush() && rc == 0) rc = -22;
  return rc;
}

}  // namespace qvt::engine
