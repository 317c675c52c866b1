#pragma once
// Steps the Korean-to-Japanese functions that enter records share: reading
// records of an open dictionary for the group functions, entering a group's
// records one behind the other, and taking them out again after a failure.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/common/user_dic_kj.h"
#include "engine/kj/user_dic/record_group_kj.h"

namespace qvt::kj {

// A reader of the records of `dic` (which must outlive it).
RecordReader_KJ ReaderOf(engine::UserDic_KJ& dic);

// Inserts `records` in order with `placement`, their numbers into `entered`:
// 0, or the file layer's code of the first failure (what was entered stays
// for the caller to undo).
std::int32_t InsertConsecutive(engine::UserDic_KJ& dic, std::span<const engine::DicRecord_KJ> records,
                               int placement, std::vector<std::int32_t>& entered);

// Marks each of the records deleted, one by one (not as a group).
void UndoInserts(engine::UserDic_KJ& dic, std::span<const std::int32_t> entered);

}  // namespace qvt::kj
