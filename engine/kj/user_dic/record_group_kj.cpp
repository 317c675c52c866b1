#include "engine/kj/user_dic/record_group_kj.h"

namespace qvt::kj {
namespace {

using engine::DicRecord_KJ;

// Record n when it is a live satellite with link `link`: 0 and the record,
// kDamagedGroup otherwise, or the reader's error.
std::int32_t read_satellite(const RecordReader_KJ& read, std::int32_t count, std::int32_t n, std::int16_t link,
                            GroupMember_KJ& out) {
  if (n < 1 || n > count) return kDamagedGroup;
  out.number = n;
  const std::int32_t status = read(n, out.record);
  if (status < 0) return status;
  if (status != 0 || !out.record.live() || !out.record.satellite() || out.record.GroupLink != link)
    return kDamagedGroup;
  return 0;
}

}  // namespace

std::int32_t ReadGroup_KJ(const RecordReader_KJ& read, std::int32_t count, std::int32_t main,
                          const DicRecord_KJ& main_record, std::vector<GroupMember_KJ>& group) {
  group.clear();
  if (main < 1 || main > count || main_record.satellite()) return kDamagedGroup;
  const GroupMember_KJ self{main, main_record};
  GroupMember_KJ first{}, second{};
  switch (main_record.GroupLink) {
    case 0:
      group = {self};
      return 0;
    case 1:
      if (std::int32_t rc = read_satellite(read, count, main + 1, 0, second); rc != 0) return rc;
      group = {self, second};
      return 0;
    case -1: {
      // The satellite before leads either to this record alone (link 0) or
      // past it to a satellite behind (link 2).
      if (main - 1 < 1) return kDamagedGroup;
      std::int32_t rc = read_satellite(read, count, main - 1, 0, first);
      if (rc == kDamagedGroup) rc = read_satellite(read, count, main - 1, 2, first);
      if (rc != 0) return rc;
      if (first.record.GroupLink == 0) {
        group = {first, self};
        return 0;
      }
      if ((rc = read_satellite(read, count, main + 1, 0, second)) != 0) return rc;
      group = {first, self, second};
      return 0;
    }
    default:
      return kDamagedGroup;
  }
}

std::int32_t MainOfGroup_KJ(const RecordReader_KJ& read, std::int32_t count, std::int32_t n,
                            const DicRecord_KJ& record) {
  if (!record.satellite()) return n;
  if (record.GroupLink == 2) return n + 1;
  if (record.GroupLink != 0) return kDamagedGroup;
  // A satellite that ends its group: its main record is the one whose link
  // reaches it, before it (+1, or -1 for the last of three) or behind it (-1).
  DicRecord_KJ neighbour{};
  for (std::int32_t m : {n + 1, n - 1}) {
    if (m < 1 || m > count) continue;
    const std::int32_t status = read(m, neighbour);
    if (status < 0) return status;
    if (neighbour.satellite()) continue;
    if (m == n + 1 && neighbour.GroupLink == -1) return m;
    if (m == n - 1 && (neighbour.GroupLink == 1 || neighbour.GroupLink == -1)) return m;
  }
  return kDamagedGroup;
}

}  // namespace qvt::kj
