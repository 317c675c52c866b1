// Putting the translations of one headword in a new order: in a user
// dictionary by exchanging the record numbers of the headword's index
// entries, for the system dictionary in the translation-order file.
#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/common/indexed_dic.h"
#include "engine/common/order_index.h"
#include "engine/common/user_dic_kj.h"
#include "engine/kj/user_dic/user_dic_check_kj.h"
#include "engine/kj/user_dic/user_dic_functions_kj.h"
#include "engine/user_dic/order_steps.h"

namespace qvt::kj {
namespace {

using engine::DicRecord_KJ;

// The list must be the headword's run as the index holds it (entry by
// entry, by IndexPos) with its record numbers rearranged: numbers from
// elsewhere would put a record under another headword's key, lost to every
// search.
int reorder_user(const UserDicContext_KJ& ctx, int slot_number, const std::string& key, UserDicEntry_KJ* list,
                 int count) {
  SlotLock lock(ctx.host, static_cast<char>('0' + slot_number));
  const std::string& stem = ctx.host.dic_path_locked(slot_number);
  if (stem.empty()) return 0;
  if (!CheckUserDic_KJ(stem, "r+b").ok()) return -1;
  engine::UserDic_KJ dic;
  if (dic.OpenUserDic(stem, "r+b") != 0) return -1;

  dic.Record() = DicRecord_KJ{};
  SetTextField(dic.Record().Headword, key);
  std::int32_t rc = dic.FindFirst(engine::kFindEqual);
  std::vector<std::int32_t> stored, wanted;
  for (int i = 0; i < count; ++i) {
    if (rc <= 0 || dic.Record().headword() != key || dic.EntryPosition() != list[i].IndexPos) return -1;
    list[i].RewriteFlag = rc != list[i].RecordNo ? 1 : 0;
    stored.push_back(rc);
    wanted.push_back(list[i].RecordNo);
    rc = dic.NextLive();
  }
  std::vector<std::int32_t> stored_set = stored, wanted_set = wanted;
  std::sort(stored_set.begin(), stored_set.end());
  std::sort(wanted_set.begin(), wanted_set.end());
  if (stored_set != wanted_set) {
    for (int i = 0; i < count; ++i) list[i].RewriteFlag = 0;
    return -1;
  }

  for (int i = 0; i < count; ++i) {
    if (list[i].RewriteFlag == 0) continue;
    if (dic.SetEntryRecord(list[i].IndexPos, list[i].RecordNo) != 0) {
      // Put back what was written, so the index keeps one entry per record.
      for (int j = 0; j <= i; ++j) {
        if (list[j].RewriteFlag != 0) dic.SetEntryRecord(list[j].IndexPos, stored[static_cast<std::size_t>(j)]);
        list[j].RewriteFlag = 0;
      }
      return -1;
    }
  }
  for (int i = 0; i < count; ++i) list[i].RewriteFlag = 0;
  return 0;
}

int reorder_system(const UserDicContext_KJ& ctx, const std::string& key, const UserDicEntry_KJ* list, int count) {
  std::lock_guard lock(ctx.host.order_file_lock());
  const frame::EngineFolders& folders = ctx.host.folders();
  engine::OrderIndex_KJ index(folders.order_file.parent_path().string(), folders.dictionary.string());
  std::vector<std::int32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(list[i].RecordNo);
  return user_dic::StoreOrderRun(index, key, values);
}

}  // namespace

int DicOrderChange(const UserDicContext_KJ& ctx, char slot, UserDicEntry_KJ* list, int count) {
  if (list == nullptr || count <= 0) return -1;
  const std::string key(engine::field_text(list[0].Headword));
  if (const int n = UserSlotNumber(slot); n >= 0) return reorder_user(ctx, n, key, list, count);
  if (slot == '4') return reorder_system(ctx, key, list, count);
  return 0;
}

}  // namespace qvt::kj
