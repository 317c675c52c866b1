/*
 * Ranks candidates by their place in the ordered list, then swaps the ranked ones among the places
 * they hold. Records 10, 20, 30 with the list 30, 10 get ranks 2, 0, 1 and the arrangement 2, 1,
 * 0.
 */
#include "engine/analysis/translation_order.h"

#include <numeric>

namespace qvt::engine {

std::vector<std::size_t> TranslationOrder(std::span<const std::int32_t> record_numbers,
                                          std::span<const std::int32_t> ordered_ids) {
  const std::size_t n = record_numbers.size();
  std::vector<std::size_t> arrangement(n);
  std::iota(arrangement.begin(), arrangement.end(), std::size_t{0});
  // rank[c]: 1-based place of candidate c in the file's list, 0 when unranked.
  std::vector<std::size_t> rank(n, 0);
  std::size_t last_rank = 0;
  for (std::size_t k = 0; k < ordered_ids.size(); ++k) {
    for (std::size_t c = 0; c < n; ++c) {
      if (record_numbers[c] != ordered_ids[k]) continue;
      // Of candidates with equal numbers only the first is ranked; a number listed twice leaves it
      // the later rank.
      rank[c] = k + 1;
      last_rank = k + 1;
      break;
    }
  }
  std::vector<bool> used(last_rank + 1, false);
  for (std::size_t k = 1; k <= last_rank; ++k) {
    std::size_t d = n, b = n;
    for (std::size_t place = 0; place < n; ++place) {
      const std::size_t r = rank[arrangement[place]];
      if (r == 0) continue;
      if (d == n && !used[r]) d = place;
      if (r == k) b = place;
    }
    // No candidate holds rank k, so no place is used up.
    if (b == n) continue;
    used[k] = true;
    if (d != n && d != b) std::swap(arrangement[d], arrangement[b]);
  }
  return arrangement;
}

}  // namespace qvt::engine
