/*
 * Finds a probe in a sorted key list by binary search, reading keys from the files as it goes. A
 * miss still gives an index, so callers cannot tell it from a hit; an empty list gives 0, which
 * they must check against the count.
 */
#include <string>

#include "lookup/dict/collation.h"
#include "lookup/dict/hit_cursor.h"

namespace qvt::lookup {

std::int32_t FindKey(DictionarySet& set, int direction, bool reverse, std::u16string_view probe) {
  const std::int32_t count = set.key_count(direction);
  auto compare = [&](std::u16string_view a, std::u16string_view b) { return CompareKey(direction, reverse, a, b); };
  std::int32_t lo = 0, hi = count - 1;
  while (hi >= lo) {
    std::int32_t mid = lo + (hi - lo) / 2;
    std::u16string key = set.Key(direction, reverse, mid);
    int c = compare(probe, key);
    if (c < 0) {
      hi = mid - 1;
    } else if (c > 0) {
      lo = mid + 1;
    } else {
      // The first of equal keys.
      while (mid > 0) {
        std::u16string before = set.Key(direction, reverse, mid - 1);
        if (compare(key, before) != 0) break;
        key = std::move(before);
        --mid;
      }
      return mid;
    }
  }
  // After a miss `hi` is the last key below the probe, or -1 when there is none.
  if (reverse) return hi < 0 ? 0 : hi;
  if (hi < 0) return 0;
  if (hi >= count - 1) return hi;
  // Between two keys: the one sharing the longest beginning with the probe,
  // the lower one first.
  const std::u16string below = set.Key(direction, false, hi);
  const std::u16string above = set.Key(direction, false, hi + 1);
  auto first = [](std::u16string_view s, std::size_t n) { return s.substr(0, std::min(n, s.size())); };
  // Shortens the probe from its end: 나물 between 나무 and 다리 matches neither at 2 units, then 나무 at
  // 1.
  for (std::size_t n = probe.size(); n >= 1; --n) {
    if (compare(first(below, n), first(probe, n)) == 0) return hi;
    if (compare(first(above, n), first(probe, n)) == 0) return hi + 1;
  }
  return hi;
}

}  // namespace qvt::lookup
