// Rebuilding a damaged Korean-to-Japanese user dictionary from the live
// groups of its .DDB into a new pair under the stem with "_rcv" appended.
//
// Only the .DDB is read, and read-only, so a missing or damaged index (the
// damage the rebuild exists to repair) does not stop it, and the old pair is
// never written. The new pair is built on a working copy that replaces an
// earlier "_rcv" pair only when the rebuild succeeded.
#include <vector>

#include "engine/common/dic_file_names.h"
#include "engine/common/dic_layouts.h"
#include "engine/common/indexed_dic.h"
#include "engine/common/record_file.h"
#include "engine/common/user_dic_kj.h"
#include "engine/kj/user_dic/record_group_kj.h"
#include "engine/kj/user_dic/user_dic_check_kj.h"
#include "engine/kj/user_dic/user_dic_functions_kj.h"
#include "engine/kj/user_dic/user_dic_store_kj.h"
#include "engine/user_dic/dic_file_set.h"

namespace qvt::kj {
namespace {

using engine::DicRecord_KJ;

constexpr int kOldNotOpen = -11;
constexpr int kNewNotMade = -12;
constexpr int kRecordFailed = -1;

// Copies the group of live main or standalone record i (a satellite is
// copied with its main record). A damaged group gives its main record
// alone, unlinked: its word survives, the records its links reached do not
// pass as words.
int CopyLiveGroup_KJ(const RecordReader_KJ& read, std::int32_t count, std::int32_t i, engine::UserDic_KJ& to) {
  DicRecord_KJ record{};
  const std::int32_t status = read(i, record);
  if (status < 0) return kRecordFailed;
  if (status != 0 || !record.live() || record.satellite()) return 0;
  std::vector<GroupMember_KJ> group;
  std::vector<DicRecord_KJ> records;
  const std::int32_t rc = ReadGroup_KJ(read, count, i, record, group);
  if (rc == kDamagedGroup) {
    record.GroupLink = 0;
    records.push_back(record);
  } else if (rc < 0) {
    return kRecordFailed;
  } else {
    for (const GroupMember_KJ& m : group) records.push_back(m.record);
  }
  std::vector<std::int32_t> entered;
  return InsertConsecutive(to, records, engine::kPlaceBehind, entered) == 0 ? 0 : kRecordFailed;
}

int RebuildUserDic_KJ(const std::string& old_stem, const std::string& new_stem) {
  auto old_file = engine::DicFile::open(old_stem + std::string(engine::kWordDataExt), "rb");
  if (!old_file) return kOldNotOpen;
  engine::RecordFile old_data(engine::kUserDataLayout_KJ, *old_file);
  if (old_data.load_header() != 0) return kOldNotOpen;
  const std::int32_t count = old_data.header().RecordCount;
  const RecordReader_KJ read = [&old_data](std::int32_t n, DicRecord_KJ& out) -> std::int32_t {
    std::vector<std::uint8_t> bytes(DicRecord_KJ::kSize);
    const std::int32_t rc = old_data.read(n, bytes);
    if (rc < 0) return rc;
    const auto record = DicRecord_KJ::parse(bytes);
    if (!record) return engine::code(engine::DicFileError::DataRead);
    out = *record;
    return rc;
  };

  engine::UserDic_KJ created;
  if (created.CreateUserDic(new_stem, 0) != 0 || created.OpenUserDic(new_stem, "r+b") != 0) return kNewNotMade;
  for (std::int32_t i = 1; i <= count; ++i)
    if (int rc = CopyLiveGroup_KJ(read, count, i, created); rc != 0) return rc;
  return 0;
}

}  // namespace

int RecoverUserDicFiles(const UserDicContext_KJ& ctx, const char* path) {
  if (path == nullptr) return kOldNotOpen;
  UserSlotLocks locks(ctx.host);
  const std::string old_stem = user_dic::DicStemOf(path);
  return user_dic::BuildOnWorkingCopy(ctx.files, kUserDicExtensions_KJ, old_stem + "_rcv", kNewNotMade,
                                      [&](const std::string& working) {
                                        int rc = RebuildUserDic_KJ(old_stem, working);
                                        // Success means a dictionary that every function accepts.
                                        if (rc == 0 && !CheckUserDicThoroughly_KJ(working).ok()) rc = kNewNotMade;
                                        return rc;
                                      });
}

}  // namespace qvt::kj
