/*
 * Matches user slots 0 to 2 with the dictionary paths configured in them. GetUserDicInfo works on
 * snapshots of the paths and leaves the counting to the engine's count_words. ClearSlotsOf
 * compares and clears the locked values themselves.
 */
#include "engine/user_dic/slot_functions.h"

#include <algorithm>
#include <cstring>

#include "engine/frame/config_options.h"

namespace qvt::user_dic {

std::string_view PathArgument(const char* path) { return {path, strnlen(path, frame::kDicPathField)}; }

int GetUserDicInfo(DicHost& host, char* slot, char* path, int* count, const CountWords& count_words) {
  if (path == nullptr || slot == nullptr || count == nullptr) return -1;
  *count = 0;
  if (const int n = UserSlotNumber(*slot); n >= 0) {
    const std::string configured = host.dic_path_snapshot(n);
    // Configured paths are at most 515 bytes, so they fit the caller's 516.
    const std::size_t length = std::min(configured.size(), frame::kDicPathField - 1);
    std::memcpy(path, configured.data(), length);
    path[length] = '\0';
    // A slot without a dictionary is no error: the caller gets an empty path, a count of 0 and the
    // answer 0.
    if (configured.empty()) return 0;
    return count_words(configured, count);
  }
  if (*slot != '\0' || path[0] == '\0') return -1;
  const std::string_view wanted = PathArgument(path);
  for (int n = 0; n < 3; ++n) {
    const std::string configured = host.dic_path_snapshot(n);
    if (configured.empty() || configured != wanted) continue;
    *slot = static_cast<char>('0' + n);
    return count_words(configured, count);
  }
  // An unknown path also answers 0; the slot still being '\0' tells the caller that nothing
  // matched.
  return 0;
}

void ClearSlotsOf(DicHost& host, const std::string& path) {
  for (int n = 0; n < 3; ++n)
    if (host.dic_path_locked(n) == path) host.ClearDicPathLocked(n);
}

}  // namespace qvt::user_dic
