// Checking, creating and counting user dictionaries, and paging through one.

#include "engine/common/char_dic_jk.h"
#include "engine/common/word_dic_jk.h"
#include "engine/jk/trans_config.h"
#include "engine/jk/user_dic/user_dic_check.h"
#include "engine/jk/user_dic/user_dic_functions.h"
#include "engine/user_dic/slot_functions.h"

namespace qvt::jk {
namespace {

using user_dic::PathArgument;

// Opens the word files of `stem` and counts their live records; -1 after
// reporting a failure.
int count_words(const UserDicContext& ctx, const std::string& stem, int* count) {
  // Checked before opening, so that the caller's report carries the check's own message.
  if (const UserDicVerdict verdict = CheckUserDic(stem, "r+b"); !verdict.ok()) {
    ctx.Report(verdict.message);
    return -1;
  }
  engine::WordDic_JK words;
  if (std::int32_t rc = words.Open(stem, "r+b"); rc != 0) {
    ctx.Report(words.ErrorMessage(rc));
    return -1;
  }
  *count = words.LiveCount();
  return 0;
}

}  // namespace

// The check asks for "r+b", so a dictionary that can be read but not written gives 0 too.
int CheckIfUDicFile(const char* path) {
  if (path == nullptr) return 0;
  return CheckUserDic(path, "r+b").ok() ? 1 : 0;
}

// Makes the character pair first. If that fails, its code is returned and the word files are not
// begun; if the word files fail, nothing here removes the pair.
int CreateUserDic(const char* path) {
  if (path == nullptr) return -1;
  engine::CharDic_JK chars;
  if (std::int32_t rc = chars.Create(path, 0); rc != 0) return rc;
  engine::WordDic_JK words;
  return words.Create(path, 0);
}

int GetUserDicInfo(const UserDicContext& ctx, char* slot, char* path, int* count) {
  return user_dic::GetUserDicInfo(ctx.engine, slot, path, count,
                                  [&](const std::string& stem, int* n) { return count_words(ctx, stem, n); });
}

// The record number in `entries[0]` is an input: -1 starts at the first index entry, another value
// at that record. The results then overwrite it.
int ListUserDic(const UserDicContext& ctx, const char* path, char slot, int step, UserDicEntry_JK* entries, int n) {
  const int slot_number = UserSlotNumber(slot);
  if (path == nullptr || entries == nullptr || n <= 0 || slot_number < 0) return -1;
  // Taken before the path is read, because `configured` is a reference into the engine's state.
  SlotLock lock(ctx.engine, slot);
  const std::string& configured = ctx.engine.dic_path_locked(slot_number);
  if (configured.empty() || configured != PathArgument(path)) return -1;
  if (!CheckUserDic(configured, "r+b").ok()) return -1;
  engine::WordDic_JK words;
  if (words.Open(configured, "r+b") != 0) return -1;

  std::int32_t rc = 0;
  const std::int32_t start = entries[0].RecordNo;
  if (start == -1) {
    rc = words.First();
  } else {
    // An unknown record number gives an empty list, not an error. Loading comes first because
    // FindExact searches for the loaded content to reach the index entry that paging steps from.
    if (words.LoadRecord(start) != 0) return 0;
    rc = user_dic::StepFromStart(words, words.FindExact(), step);
  }
  return user_dic::FillList(words, rc, step, entries, n, [&](UserDicEntry_JK& e, std::int32_t number) {
    FillEntryFromWord(e, words.Record(), ctx.language, EntryFill::kList);
    e.DicNo = slot_number;
    e.RecordNo = number;
    e.IndexPos = words.EntryPosition();
  });
}

}  // namespace qvt::jk
