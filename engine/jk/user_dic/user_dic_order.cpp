// Moving a translation up or down among those of one word, and the
// conjugation endings the editor infers conjugation types from.
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/common/char_dic_jk.h"
#include "engine/common/order_index.h"
#include "engine/common/word_dic_jk.h"
#include "engine/jk/user_dic/user_dic_check.h"
#include "engine/jk/user_dic/user_dic_functions.h"
#include "engine/user_dic/order_steps.h"

namespace qvt::jk {
namespace {

using engine::DicRecord_JK;

constexpr int kIrregularMismatch = -11;
constexpr int kVerbalMismatch = -12;

// カ変動詞, カ変動詞来, サ変動詞, ザ変動詞.
bool irregular(const DicRecord_JK& r) { return r.ConjType >= 14 && r.ConjType <= 17; }
// Verbs and adjectives.
bool verbal(const DicRecord_JK& r) { return r.PosGroup == 2 || r.PosGroup == 3; }

// Stores `values` as the run of `key` in the order file.
int store_system_order(const UserDicContext& ctx, const std::string& key, const std::vector<std::int32_t>& values) {
  std::lock_guard lock(ctx.engine.order_file_lock());
  const EngineFolders& folders = ctx.engine.folders();
  engine::OrderIndex_JK index(folders.order_file.parent_path().string(), folders.dictionary.string());
  return user_dic::StoreOrderRun(index, key, values);
}

// True when the index entry at `position` still names record `number`
// under `key`: the list came from an earlier look-up, and a change of the
// dictionary since may have moved the entries.
bool entry_holds(engine::WordDic_JK& words, std::int32_t position, std::int32_t number, std::string_view key) {
  std::int32_t found = 0;
  std::string found_key;
  return words.EntryAt(position, found, found_key) == 0 && found == number && found_key == key;
}

int swap_user_order(const UserDicContext& ctx, int slot_number, UserDicEntry_JK& a_entry, UserDicEntry_JK& b_entry) {
  if (ctx.engine.dic_path_snapshot(slot_number).empty()) return -1;
  SlotLock lock(ctx.engine, static_cast<char>('0' + slot_number));
  const std::string& stem = ctx.engine.dic_path_locked(slot_number);
  if (stem.empty() || !CheckUserDic(stem, "r+b").ok()) return -1;
  engine::WordDic_JK words;
  if (words.Open(stem, "r+b") != 0) return -1;
  if (words.LoadRecord(a_entry.RecordNo) != 0) return -1;
  const DicRecord_JK a = words.Record();
  if (words.LoadRecord(b_entry.RecordNo) != 0) return -1;
  const DicRecord_JK b = words.Record();
  if (irregular(a) != irregular(b)) return kIrregularMismatch;
  if (verbal(a) != verbal(b) || (verbal(a) && a.PosGroup != b.PosGroup)) return kVerbalMismatch;
  // Entries of different headwords cannot trade places: each index entry
  // keeps its key, and a record under another headword's key is lost to
  // every search.
  if (!a.live() || !b.live() || a.headword() != b.headword()) return -1;
  if (!entry_holds(words, a_entry.IndexPos, a_entry.RecordNo, a.headword()) ||
      !entry_holds(words, b_entry.IndexPos, b_entry.RecordNo, b.headword()))
    return -1;

  engine::CharDic_JK chars;
  std::int32_t a_char = 0, b_char = 0, a_char_pos = 0, b_char_pos = 0;
  const bool in_pair = a.headword().size() <= 2;
  if (in_pair) {
    if (chars.Open(stem) != 0) return -1;
    chars.Record() = MirrorCharRecord(a);
    a_char = chars.FindExact();
    a_char_pos = chars.EntryPosition();
    if (a_char <= 0) return -1;
    chars.Record() = MirrorCharRecord(b);
    b_char = chars.FindExact();
    b_char_pos = chars.EntryPosition();
    if (b_char <= 0) return -1;
    if (chars.SetEntryRecord(a_char_pos, b_char) != 0) return -1;
    if (chars.SetEntryRecord(b_char_pos, a_char) != 0) {
      chars.SetEntryRecord(a_char_pos, a_char);
      return -1;
    }
  }
  auto undo_pair = [&] {
    if (!in_pair) return;
    chars.SetEntryRecord(a_char_pos, a_char);
    chars.SetEntryRecord(b_char_pos, b_char);
  };
  if (words.SetEntryRecord(b_entry.IndexPos, a_entry.RecordNo) != 0) {
    undo_pair();
    return -1;
  }
  if (words.SetEntryRecord(a_entry.IndexPos, b_entry.RecordNo) != 0) {
    words.SetEntryRecord(b_entry.IndexPos, b_entry.RecordNo);
    undo_pair();
    return -1;
  }
  std::swap(a_entry.IndexPos, b_entry.IndexPos);
  return 0;
}

}  // namespace

int DicOrderChange(const UserDicContext& ctx, char slot, UserDicEntry_JK* list, int count, int from, int to) {
  if (list == nullptr || count <= 0 || from < 0 || from >= count || to < 0 || to >= count) return -1;
  if (from == to) return 0;
  int rc = -1;
  if (slot == '4') {
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(list[i].RecordNo);
    std::swap(values[static_cast<std::size_t>(from)], values[static_cast<std::size_t>(to)]);
    rc = store_system_order(ctx, std::string(engine::field_text(list[0].DictionaryForm)), values);
  } else if (const int n = UserSlotNumber(slot); n >= 0) {
    rc = swap_user_order(ctx, n, list[from], list[to]);
  }
  if (rc == 0) std::swap(list[from], list[to]);
  return rc;
}

int GetKatsuFormGobi(const DicLanguage_JK& language, int type, int form, char* ending) {
  constexpr int kLastCell = 49;
  if (type < 0 || type > kLastCell || form < 0 || form > kLastCell || ending == nullptr) return -1;
  // Table endings are at most 21 bytes; the caller's buffer holds 22.
  char field[22];
  SetTextField(field, language.Ending(type, form));
  std::memcpy(ending, field, std::strlen(field) + 1);
  return 0;
}

}  // namespace qvt::jk
