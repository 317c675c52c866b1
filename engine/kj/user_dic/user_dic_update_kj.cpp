// Adding, changing, deleting and reading one word of a Korean-to-Japanese
// user dictionary. Groups are the file layer's: a rewrite carries the
// translation into the group, a delete of a main record takes the group.
#include "engine/common/indexed_dic.h"
#include "engine/common/user_dic_kj.h"
#include "engine/kj/user_dic/record_group_kj.h"
#include "engine/kj/user_dic/user_dic_check_kj.h"
#include "engine/kj/user_dic/user_dic_functions_kj.h"
#include "engine/kj/user_dic/user_dic_store_kj.h"
#include "engine/user_dic/slot_functions.h"

namespace qvt::kj {
namespace {

using engine::DicRecord_KJ;
using engine::UserDic_KJ;

constexpr int kRefusedEqual = -2;
constexpr int kFileFailure = -3;
constexpr int kDeleteFailure = -4;

// -2 when an equal record exists, -3 when the search fails, else 0.
int refuse_equal(UserDic_KJ& dic, const DicRecord_KJ& record) {
  dic.Record() = record;
  const std::int32_t rc = dic.FindExact();
  return rc > 0 ? kRefusedEqual : rc < 0 ? kFileFailure : 0;
}

int add_word(UserDic_KJ& dic, const DicRecord_KJ& record) {
  if (int rc = refuse_equal(dic, record); rc != 0) return rc;
  dic.Record() = record;
  return dic.Insert(engine::kPlaceBefore) > 0 ? 0 : kFileFailure;
}

// A change of the headword. The index keeps the key a record was entered
// with, so the record cannot be overwritten in place: its group is entered
// afresh (consecutively, so that the links hold; the others keep their own
// headwords and take the new translation) and the old group deleted. A
// failure takes the new records out again.
int reenter_word(UserDic_KJ& dic, UserDicEntry_KJ& entry, const DicRecord_KJ& old, const DicRecord_KJ& changed) {
  const RecordReader_KJ read = ReaderOf(dic);
  const std::int32_t main = MainOfGroup_KJ(read, dic.RecordCount(), entry.RecordNo, old);
  if (main < 0) return kFileFailure;
  DicRecord_KJ main_record{};
  if (read(main, main_record) != 0) return kFileFailure;
  std::vector<GroupMember_KJ> group;
  if (ReadGroup_KJ(read, dic.RecordCount(), main, main_record, group) != 0) return kFileFailure;

  std::vector<DicRecord_KJ> fresh;
  std::size_t changed_at = group.size();
  for (std::size_t i = 0; i < group.size(); ++i)
    if (group[i].number == entry.RecordNo) changed_at = i;
  if (changed_at == group.size()) return kFileFailure;
  DicRecord_KJ own = changed;
  own.Mark = old.Mark;
  own.GroupLink = old.GroupLink;
  for (std::size_t i = 0; i < group.size(); ++i) {
    DicRecord_KJ r = group[i].record;
    if (i == changed_at) r = own;
    else CopyGroupShared(r, own);
    fresh.push_back(r);
  }
  std::vector<std::int32_t> entered;
  if (InsertConsecutive(dic, fresh, engine::kPlaceBefore, entered) != 0 || dic.Delete(main) != 0) {
    UndoInserts(dic, entered);
    return kFileFailure;
  }
  entry.RecordNo = entered[changed_at];
  dic.Record() = own;
  entry.IndexPos = dic.FindExact() == entry.RecordNo ? dic.EntryPosition() : 0;
  return 0;
}

int change_word(UserDic_KJ& dic, UserDicEntry_KJ& entry, const DicRecord_KJ& changed) {
  // Unlike a plain rewrite after a failed search, a search error stops the
  // change: the record could be made equal to another.
  if (int rc = refuse_equal(dic, changed); rc != 0) return rc;
  if (dic.LoadRecord(entry.RecordNo) != 0) return kFileFailure;
  const DicRecord_KJ old = dic.Record();
  // Overwriting a deleted record would bring it back without its index
  // entry or the deleted count; it is no word to change.
  if (!old.live()) return kFileFailure;
  if (old.headword() != changed.headword()) return reenter_word(dic, entry, old, changed);
  // The record keeps its stored mark and link (UserDic_KJ::Rewrite).
  dic.Record() = changed;
  return dic.Rewrite(entry.RecordNo) == 0 ? 0 : kFileFailure;
}

int read_word(UserDic_KJ& dic, UserDicEntry_KJ& entry) {
  if (dic.LoadRecord(entry.RecordNo) != 0) return kDeleteFailure;
  FillEntryFromRecord(entry, dic.Record());
  return 0;
}

}  // namespace

int UpdateUserDic(const UserDicContext_KJ& ctx, const char* path, char slot, UserDicEntry_KJ* entry, int op) {
  const int slot_number = UserSlotNumber(slot);
  if (path == nullptr || entry == nullptr || slot_number < 0) return -1;
  SlotLock lock(ctx.host, slot);
  const std::string& stem = ctx.host.dic_path_locked(slot_number);
  if (stem.empty() || stem != user_dic::PathArgument(path)) return -1;
  // A dictionary that fails the check is neither read nor written: a word
  // added to it could be lost or never found.
  if (!CheckUserDic_KJ(stem, "r+b").ok()) return -1;
  // A word no look-up would find is refused as a bad entry rather than
  // stored out of reach.
  if ((op == kOpAdd || op == kOpChange) && !IsFindableEntry(*entry)) return -1;
  UserDic_KJ dic;
  if (dic.OpenUserDic(stem, "r+b") != 0) return -1;
  switch (op) {
    case kOpAdd: return add_word(dic, RecordFromEntry(*entry));
    case kOpChange: return change_word(dic, *entry, RecordFromEntry(*entry));
    case kOpDelete: return dic.Delete(entry->RecordNo) == 0 ? 0 : kDeleteFailure;
    case kOpRead: return read_word(dic, *entry);
    default: return 0;
  }
}

}  // namespace qvt::kj
