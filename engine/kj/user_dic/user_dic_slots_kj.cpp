// Checking, creating and counting Korean-to-Japanese user dictionaries,
// paging through one, and removing the translation-order file.
#include <filesystem>
#include <mutex>

#include "engine/common/user_dic_kj.h"
#include "engine/kj/user_dic/user_dic_check_kj.h"
#include "engine/kj/user_dic/user_dic_functions_kj.h"
#include "engine/user_dic/slot_functions.h"

namespace qvt::kj {
namespace {

using engine::field_text;

// Opens `stem` and counts its live records; -1 after reporting a failure.
int count_words(const UserDicContext_KJ& ctx, const std::string& stem, int* count) {
  // The check comes first so that its own message is reported; `count` is written only when both
  // the check and the opening succeed.
  if (const UserDicVerdict verdict = CheckUserDic_KJ(stem, "r+b"); !verdict.ok()) {
    ctx.Report(verdict.message);
    return -1;
  }
  engine::UserDic_KJ dic;
  if (std::int32_t rc = dic.OpenUserDic(stem, "r+b"); rc != 0) {
    ctx.Report(dic.ErrorMessage(rc));
    return -1;
  }
  *count = dic.LiveCount();
  return 0;
}

// Finds where a list starts, as its first entry gives it: the first record,
// a record by number, or the record equal to the entry.
std::int32_t find_start(engine::UserDic_KJ& dic, const UserDicEntry_KJ& first, int step) {
  // An entry with both texts empty is taken by its number: -1 asks for the first record, and 7
  // loads record 7, which is then searched for like a typed-in entry. The search is needed in both
  // cases because stepping goes along the index, not along record numbers.
  const bool by_number = field_text(first.Headword).empty() && field_text(first.Japanese).empty();
  if (by_number && first.RecordNo == -1) return dic.First();
  if (by_number) {
    // A record that cannot be loaded gives 0, no starting place, rather than an error code.
    if (dic.LoadRecord(first.RecordNo) != 0) return 0;
  } else {
    dic.Record() = RecordFromEntry(first);
  }
  return user_dic::StepFromStart(dic, dic.FindExact(), step);
}

}  // namespace

int CheckIfUDicFile(const char* path) {
  if (path == nullptr) return 0;
  // No slot lock is taken here, as there is no host to take it from.
  return CheckUserDic_KJ(path, "r+b").ok() ? 1 : 0;
}

int CreateUserDic(const char* path) {
  if (path == nullptr) return -1;
  engine::UserDic_KJ dic;
  return dic.CreateUserDic(path, 0);
}

int GetUserDicInfo(const UserDicContext_KJ& ctx, char* slot, char* path, int* count) {
  return user_dic::GetUserDicInfo(ctx.host, slot, path, count,
                                  [&](const std::string& stem, int* n) { return count_words(ctx, stem, n); });
}

int ListUserDic(const UserDicContext_KJ& ctx, const char* path, char slot, int step, UserDicEntry_KJ* entries,
                int n) {
  const int slot_number = UserSlotNumber(slot);
  if (path == nullptr || entries == nullptr || n <= 0 || slot_number < 0) return -1;
  // Held until the list is filled, since `configured` refers to the host's own string and the
  // files are read throughout.
  SlotLock lock(ctx.host, slot);
  const std::string& configured = ctx.host.dic_path_locked(slot_number);
  // The path must name the dictionary configured in this slot; another one is refused even if it
  // exists.
  if (configured.empty() || configured != user_dic::PathArgument(path)) return -1;
  if (!CheckUserDic_KJ(configured, "r+b").ok()) return -1;
  engine::UserDic_KJ dic;
  if (dic.OpenUserDic(configured, "r+b") != 0) return -1;
  // The first entry is input as well as output, so it has to be read before FillList writes over
  // it.
  const std::int32_t rc = find_start(dic, entries[0], step);
  return user_dic::FillList(dic, rc, step, entries, n, [&](UserDicEntry_KJ& e, std::int32_t number) {
    FillEntryFromRecord(e, dic.Record());
    e.DicNo = slot_number;
    e.RecordNo = number;
    // DicOrderChange later compares this position with the index, so a caller must hand it back
    // unchanged.
    e.IndexPos = dic.EntryPosition();
  });
}

int RemoveSystemIdx(DicHost& host) {
  // The same lock guards the storing of an order, so the file does not vanish in the middle of a
  // write.
  std::lock_guard lock(host.order_file_lock());
  std::error_code ignored;
  // A missing file or a failed removal is ignored, and the result is 0 either way.
  std::filesystem::remove(host.folders().order_file, ignored);
  return 0;
}

}  // namespace qvt::kj
