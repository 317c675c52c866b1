#pragma once
// The slot-level steps both engines' dictionary functions take alike: which
// slot a path is configured in and how many words it holds, the steps of a
// list request, and the slots a merge empties.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/user_dic/dic_host.h"

namespace qvt::user_dic {

// The path argument as far as a slot path can reach: one byte more than the
// longest configured path, so that a longer argument never equals one.
std::string_view PathArgument(const char* path);

// Counts the live words of the dictionary `stem` into `count`: 0, or -1
// after reporting a failure.
using CountWords = std::function<int(const std::string& stem, int* count)>;

// nGetUserDicInfo: with `slot` '0'..'2', its path into `path` (516 bytes)
// and its word count; with `slot` '\0' and a path, the slot configured with
// that path into `slot` and its word count. 0, or -1 for bad arguments or a
// dictionary that does not open.
int GetUserDicInfo(DicHost& host, char* slot, char* path, int* count, const CountWords& count_words);

// Empties every user slot configured with `path`; the caller holds the three
// user-slot locks.
void ClearSlotsOf(DicHost& host, const std::string& path);

// Moves a list's start one live record on (`step` 2) or back (`step` -2)
// from the record `rc` a search found; other steps keep it.
template <typename Dic>
std::int32_t StepFromStart(Dic& dic, std::int32_t rc, int step) {
  if (rc > 0 && step == 2) return dic.NextLive();
  if (rc > 0 && step == -2) return dic.PrevLive();
  return rc;
}

// Fills up to `n` entries from the record `rc` on, stepping forward
// (`step` > 0) or back; `fill(entry, record number)` writes one entry from
// the dictionary's record buffer. The number filled, 0 when `rc` found
// nothing, -1 on an error.
template <typename Dic, typename Entry, typename Fill>
int FillList(Dic& dic, std::int32_t rc, int step, Entry* entries, int n, Fill fill) {
  if (rc <= 0) return rc < 0 ? -1 : 0;
  std::fill(entries, entries + n, Entry{});
  int filled = 0;
  while (filled < n && rc > 0) {
    fill(entries[filled++], rc);
    if (filled == n) break;
    rc = step > 0 ? dic.NextLive() : dic.PrevLive();
    if (rc < 0) return -1;
  }
  return filled;
}

}  // namespace qvt::user_dic
