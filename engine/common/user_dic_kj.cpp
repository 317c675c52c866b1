#include "engine/common/user_dic_kj.h"

#include <optional>
#include <set>

#include "engine/common/dic_file_error.h"
#include "engine/common/dic_file_names.h"
#include "engine/common/dic_layouts.h"

namespace qvt::engine {

namespace {
// The Korean-to-Japanese pair uses the word files' extensions.
const DicFileSet kFiles{kUserDataLayout_KJ, kUserIndexLayout_KJ, kUserHeadwordWidth_KJ, kWordDataExt, kWordIndexExt};

constexpr std::int32_t kBadGroup = code(DicFileError::BadContent);
}  // namespace

UserDic_KJ::UserDic_KJ() : TypedDic(kFiles) {}

std::int32_t UserDic_KJ::read_stored(std::int32_t n, DicRecord_KJ& out) {
  std::int32_t status = dic()->read_record(n);
  if (status >= 0) out = *DicRecord_KJ::parse(dic()->found());
  return status;
}

std::int32_t UserDic_KJ::write_record(const Member& m) { return dic()->data().write(m.n, RecordBytes(m.record)); }

std::int32_t UserDic_KJ::read_group(std::int32_t from, std::int16_t link, std::vector<Member>& out) {
  std::set<std::int32_t> reached{from};
  std::int64_t m = from;
  while (link != 0) {
    m += link;
    if (m < 1 || m > RecordCount() || !reached.insert(static_cast<std::int32_t>(m)).second) return kBadGroup;
    Member member{static_cast<std::int32_t>(m), {}};
    if (std::int32_t rc = read_stored(member.n, member.record); rc < 0) return rc;
    link = member.record.GroupLink;
    out.push_back(member);
  }
  return 0;
}

std::int32_t UserDic_KJ::Rewrite(std::int32_t n) {
  if (!IsOpen() || !dic()->data().contains(n)) return code(DicFileError::DataWrite);
  Member own{n, {}};
  if (std::int32_t rc = read_stored(n, own.record); rc < 0) return rc;
  std::vector<Member> group;
  if (std::int32_t rc = read_group(n, own.record.GroupLink, group); rc < 0) return rc;

  const DicRecord_KJ stored = own.record;
  own.record = record_;
  own.record.Mark = stored.Mark;
  own.record.GroupLink = stored.GroupLink;
  own.record.Status = stored.Status;
  if (std::int32_t rc = write_record(own); rc < 0) return rc;
  record_ = own.record;
  for (Member& m : group) {
    CopyGroupShared(m.record, own.record);
    if (std::int32_t rc = write_record(m); rc < 0) return rc;
  }
  return 0;
}

std::int32_t UserDic_KJ::plan_satellite_repair(std::int32_t n, std::int16_t link, Member& repair) {
  // The link of a neighbour, or nothing when the neighbour lies outside
  // the file (the filler behind the last record is no record).
  auto link_of = [&](std::int32_t m, std::optional<std::int16_t>& out) -> std::int32_t {
    out.reset();
    if (m < 1 || m > RecordCount()) return 0;
    repair.n = m;
    if (std::int32_t rc = read_stored(m, repair.record); rc < 0) return rc;
    out = repair.record.GroupLink;
    return 0;
  };
  std::optional<std::int16_t> neighbour;
  if (link == 2) {
    // First satellite of satellite, main, satellite: main now leads to the
    // second satellite.
    if (std::int32_t rc = link_of(n + 1, neighbour); rc < 0) return rc;
    if (neighbour != -1 || n + 2 > RecordCount()) return kBadGroup;
    repair.record.GroupLink = 1;
    return 0;
  }
  if (link != 0) return kBadGroup;
  // The satellite before a main record: the main record stands alone.
  if (std::int32_t rc = link_of(n + 1, neighbour); rc < 0) return rc;
  if (neighbour == -1) {
    repair.record.GroupLink = 0;
    return 0;
  }
  if (std::int32_t rc = link_of(n - 1, neighbour); rc < 0) return rc;
  // The satellite behind a main record: the main record stands alone.
  if (neighbour == 1) {
    repair.record.GroupLink = 0;
    return 0;
  }
  // The last of satellite, main, satellite: the first satellite no longer
  // leads past the main record.
  if (neighbour == -1) {
    if (std::int32_t rc = link_of(n - 2, neighbour); rc < 0) return rc;
    if (neighbour != 2) return kBadGroup;
    repair.record.GroupLink = 0;
    return 0;
  }
  return kBadGroup;
}

std::int32_t UserDic_KJ::Delete(std::int32_t n) {
  if (!IsOpen()) return code(DicFileError::DataRead);
  DicRecord_KJ record;
  const std::int32_t status = read_stored(n, record);
  if (status < 0) return status;

  if (!record.satellite()) {
    std::vector<Member> group;
    if (std::int32_t rc = read_group(n, record.GroupLink, group); rc < 0) return rc;
    std::vector<std::int32_t> numbers{n};
    for (const Member& m : group) numbers.push_back(m.n);
    return dic()->mark_deleted(numbers);
  }

  // A satellite deleted before had its group repaired then; repairing it
  // again would change the links of records outside that group.
  if (record.Status == DicRecord_KJ::kDeleted) return 0;
  Member repair{};
  if (std::int32_t rc = plan_satellite_repair(n, record.GroupLink, repair); rc < 0) return rc;
  if (std::int32_t rc = dic()->mark_deleted(n); rc < 0) return rc;
  return write_record(repair);
}

}  // namespace qvt::engine
