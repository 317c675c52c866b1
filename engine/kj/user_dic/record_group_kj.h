#pragma once
// The records of a group as merge, recovery and a change of headword copy
// them: found from the group's main record by its link, and taken only when
// they form one of the four shapes (dic_record_kj.h) inside 1..RecordCount
// with every satellite live, so that record 0, the filler behind the last
// record or a record of another group is never copied as a word.
//
// Free functions over a record reader, so that the recovery can read the
// .DDB alone.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/common/dic_record_kj.h"

namespace qvt::kj {

// Reads record n (1..count): 0 live, 2 deleted, or a negative error.
using RecordReader_KJ = std::function<std::int32_t(std::int32_t n, engine::DicRecord_KJ& out)>;

// What a damaged group gives.
inline constexpr std::int32_t kDamagedGroup = -40;

struct GroupMember_KJ {
  std::int32_t number;
  engine::DicRecord_KJ record;
};

// The records of the group of main record `main` (given as `main_record`),
// in record order, into `group`: 0, kDamagedGroup, or the reader's error.
std::int32_t ReadGroup_KJ(const RecordReader_KJ& read, std::int32_t count, std::int32_t main,
                          const engine::DicRecord_KJ& main_record, std::vector<GroupMember_KJ>& group);

// The main record of the group of record n (n itself for a main or
// standalone record): its number, kDamagedGroup when a satellite's
// neighbours name none, or the reader's error.
std::int32_t MainOfGroup_KJ(const RecordReader_KJ& read, std::int32_t count, std::int32_t n,
                            const engine::DicRecord_KJ& record);

}  // namespace qvt::kj
