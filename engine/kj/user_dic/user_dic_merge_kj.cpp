// Merging one Korean-to-Japanese user dictionary into another: every live
// group of the first whose main record the second lacks is added, whole and
// consecutively, to a working copy of the second, which replaces the second
// only when the whole merge succeeded.
#include "engine/common/indexed_dic.h"
#include "engine/common/user_dic_kj.h"
#include "engine/kj/user_dic/record_group_kj.h"
#include "engine/kj/user_dic/user_dic_check_kj.h"
#include "engine/kj/user_dic/user_dic_functions_kj.h"
#include "engine/kj/user_dic/user_dic_store_kj.h"
#include "engine/user_dic/dic_file_set.h"
#include "engine/user_dic/slot_functions.h"

namespace qvt::kj {
namespace {

constexpr int kRecordFailed = -1;
constexpr int kSecondNotOpen = -2;
constexpr int kFirstNotOpen = -11;
constexpr int kWorkingNotOpen = -12;

int copy_groups(const std::string& first_stem, const std::string& working_stem) {
  engine::UserDic_KJ first, working;
  if (first.OpenUserDic(first_stem, "rb") != 0) return kFirstNotOpen;
  if (working.OpenUserDic(working_stem, "r+b") != 0) return kWorkingNotOpen;
  const RecordReader_KJ read = ReaderOf(first);
  std::vector<GroupMember_KJ> group;
  std::vector<engine::DicRecord_KJ> records;
  std::vector<std::int32_t> entered;
  std::int32_t rc = first.First();
  while (rc > 0) {
    // Satellites travel with their main record.
    const engine::DicRecord_KJ main = first.Record();
    if (!main.satellite()) {
      working.Record() = main;
      const std::int32_t found = working.FindExact();
      if (found < 0) return kRecordFailed;
      if (found == 0) {
        // A damaged group ends the merge: copying it would take in records
        // of other groups, or the filler, as words.
        if (ReadGroup_KJ(read, first.RecordCount(), rc, main, group) != 0) return kRecordFailed;
        records.clear();
        for (const GroupMember_KJ& m : group) records.push_back(m.record);
        if (InsertConsecutive(working, records, engine::kPlaceBehind, entered) != 0) return kRecordFailed;
      }
    }
    rc = first.NextLive();
  }
  return rc < 0 ? kRecordFailed : 0;
}

int MergeUserDic(const UserDicContext_KJ& ctx, const std::string& first_path, const std::string& second_path) {
  const std::string first_stem = user_dic::DicStemOf(first_path);
  const std::string second_stem = user_dic::DicStemOf(second_path);
  // Both dictionaries must be sound before anything is copied; the repair
  // of a damaged dictionary is the recovery's.
  if (!CheckUserDicThoroughly_KJ(first_stem).ok()) return kFirstNotOpen;
  if (int rc = user_dic::TargetRefusal(CheckUserDicThoroughly_KJ(second_stem)); rc != 0) return rc;
  return user_dic::ChangeOnWorkingCopy(ctx.files, kUserDicExtensions_KJ, second_stem,
                                       [&](const std::string& working) { return copy_groups(first_stem, working); });
}

}  // namespace

int MergeUserDics(const UserDicContext_KJ& ctx, const char* first_path, const char* second_path, int keep) {
  if (first_path == nullptr) return kFirstNotOpen;
  if (second_path == nullptr) return kSecondNotOpen;
  UserSlotLocks locks(ctx.host);
  const std::string first(first_path);
  const int rc = MergeUserDic(ctx, first, second_path);
  if (rc == 0 && keep == 0) user_dic::ClearSlotsOf(ctx.host, first);
  return rc;
}

}  // namespace qvt::kj
