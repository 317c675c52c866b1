/*
 * Reads, enters and takes back records of an open dictionary; the numbers InsertConsecutive
 * collects are what UndoInserts needs after a failure.
 */
#include "engine/kj/user_dic/user_dic_store_kj.h"

namespace qvt::kj {

RecordReader_KJ ReaderOf(engine::UserDic_KJ& dic) {
  return [&dic](std::int32_t n, engine::DicRecord_KJ& out) {
    const std::int32_t rc = dic.ReadRecord(n);
    if (rc >= 0) out = dic.ReadBuffer();
    return rc;
  };
}

std::int32_t InsertConsecutive(engine::UserDic_KJ& dic, std::span<const engine::DicRecord_KJ> records,
                               int placement, std::vector<std::int32_t>& entered) {
  for (const engine::DicRecord_KJ& r : records) {
    dic.Record() = r;
    const std::int32_t n = dic.Insert(placement);
    // A result of 0 is no record number, so it is turned into a write error.
    if (n <= 0) return n < 0 ? n : engine::code(engine::DicFileError::DataWrite);
    entered.push_back(n);
  }
  return 0;
}

void UndoInserts(engine::UserDic_KJ& dic, std::span<const std::int32_t> entered) {
  // The base class's Delete marks one record, where the dictionary's own would take a main
  // record's whole group.
  auto& records = static_cast<engine::TypedDic<engine::DicRecord_KJ>&>(dic);
  for (std::int32_t n : entered) records.Delete(n);
}

}  // namespace qvt::kj
