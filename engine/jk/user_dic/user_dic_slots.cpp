// Checking, creating and counting user dictionaries, and paging through one.
#include <algorithm>
#include <cstring>

#include "engine/common/char_dic_jk.h"
#include "engine/common/word_dic_jk.h"
#include "engine/jk/trans_config.h"
#include "engine/jk/user_dic/user_dic_functions.h"

namespace qvt::jk {
namespace {

// The path argument as far as a slot path can reach: one byte more than the
// longest configured path, so that a longer argument never equals one.
std::string_view path_argument(const char* path) { return {path, strnlen(path, kDicPathField)}; }

// Opens the word files of `stem` and counts their live records; -1 after
// reporting a failure.
int count_words(const UserDicContext& ctx, const std::string& stem, int* count) {
  engine::WordDic_JK words;
  if (std::int32_t rc = words.Open(stem, "r+b"); rc != 0) {
    ctx.Report(words.ErrorMessage(rc));
    return -1;
  }
  *count = words.LiveCount();
  return 0;
}

}  // namespace

int CheckIfUDicFile(const char* path) {
  if (path == nullptr) return 0;
  engine::CharDic_JK chars;
  if (chars.Open(path) != 0 || chars.CheckMagic() != 0 || chars.CheckVersion() != 0 || chars.Kind() != 0) return 0;
  engine::WordDic_JK words;
  if (words.Open(path, "r+b") != 0 || words.CheckMagic() != 0 || words.CheckVersion() != 0 || words.Kind() != 0)
    return 0;
  return 1;
}

int CreateUserDic(const char* path) {
  if (path == nullptr) return -1;
  engine::CharDic_JK chars;
  if (std::int32_t rc = chars.Create(path, 0); rc != 0) return rc;
  engine::WordDic_JK words;
  return words.Create(path, 0);
}

int GetUserDicInfo(const UserDicContext& ctx, char* slot, char* path, int* count) {
  if (path == nullptr || slot == nullptr || count == nullptr) return -1;
  *count = 0;
  if (const int n = UserSlotNumber(*slot); n >= 0) {
    const std::string configured = ctx.engine.dic_path_snapshot(n);
    // Configured paths are at most 515 bytes, so they fit the caller's 516.
    const std::size_t length = std::min(configured.size(), kDicPathField - 1);
    std::memcpy(path, configured.data(), length);
    path[length] = '\0';
    if (configured.empty()) return 0;
    return count_words(ctx, configured, count);
  }
  if (*slot != '\0' || path[0] == '\0') return -1;
  const std::string_view wanted = path_argument(path);
  for (int n = 0; n < 3; ++n) {
    const std::string configured = ctx.engine.dic_path_snapshot(n);
    if (configured.empty() || configured != wanted) continue;
    *slot = static_cast<char>('0' + n);
    return count_words(ctx, configured, count);
  }
  return 0;
}

int ListUserDic(const UserDicContext& ctx, const char* path, char slot, int step, UserDicEntry_JK* entries, int n) {
  const int slot_number = UserSlotNumber(slot);
  if (path == nullptr || entries == nullptr || n <= 0 || slot_number < 0) return -1;
  SlotLock lock(ctx.engine, slot);
  const std::string& configured = ctx.engine.dic_path_locked(slot_number);
  if (configured.empty() || configured != path_argument(path)) return -1;
  engine::WordDic_JK words;
  if (words.Open(configured, "r+b") != 0) return -1;

  std::int32_t rc = 0;
  const std::int32_t start = entries[0].RecordNo;
  if (start == -1) {
    rc = words.First();
  } else {
    if (words.LoadRecord(start) != 0) return 0;
    rc = words.FindExact();
    if (rc > 0 && step == 2) rc = words.NextLive();
    if (rc > 0 && step == -2) rc = words.PrevLive();
  }
  if (rc <= 0) return rc < 0 ? -1 : 0;

  std::fill(entries, entries + n, UserDicEntry_JK{});
  int filled = 0;
  while (filled < n && rc > 0) {
    UserDicEntry_JK& e = entries[filled++];
    FillEntryFromWord(e, words.Record(), ctx.language, EntryFill::kList);
    e.DicNo = slot_number;
    e.RecordNo = rc;
    e.IndexPos = words.EntryPosition();
    if (filled == n) break;
    rc = step > 0 ? words.NextLive() : words.PrevLive();
    if (rc < 0) return -1;
  }
  return filled;
}

}  // namespace qvt::jk
