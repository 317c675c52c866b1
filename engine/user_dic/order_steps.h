#pragma once
// The translation-order file as both engines' look-up and order change use
// it: reading the runs of a word's keys, putting the look-up's entries in
// that order, and storing a new order for a key.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/common/order_index.h"

namespace qvt::user_dic {

// Bits of the look-up's order flags.
inline constexpr int kOrderConsulted = 1;
inline constexpr int kOrderFileExists = 2;
inline constexpr int kOrderApplied = 4;

// The values the order file holds under each non-empty key of `keys`, in
// order, appended to `order`. Read-only and without the order-file lock:
// the look-up writes nothing. The flags it adds (0 when the file does not
// exist, kOrderFileExists, with kOrderApplied when a key has a run), or the
// negative code of a failure (OrderIndex::ErrorMessage of the engine's file
// gives its text).
std::int32_t ReadOrderRuns(engine::OrderIndex& index, std::span<const std::string> keys, std::vector<std::int32_t>& order);

// Moves the entries the order names (by RecordNo) to the front, in its
// order, each number taking the first entry not yet placed; the others
// follow in their order.
template <typename Entry>
void ApplyOrder(Entry* entries, int hits, const std::vector<std::int32_t>& order) {
  const std::vector<Entry> before(entries, entries + hits);
  std::vector<bool> placed(before.size(), false);
  int next = 0;
  for (std::int32_t number : order) {
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (placed[i] || before[i].RecordNo != number) continue;
      placed[i] = true;
      entries[next++] = before[i];
      break;
    }
  }
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!placed[i]) entries[next++] = before[i];
}

// Stores `values` as the run of `key`, creating the file when it is missing:
// a key with a run has it rewritten in place, which needs a run at least as
// long as `values` (checked before anything is written, so a run out of
// step with the list is left whole); a key without one gets a new run. The
// caller holds the order-file lock. 0 or -1.
int StoreOrderRun(engine::OrderIndex& index, const std::string& key, std::span<const std::int32_t> values);

}  // namespace qvt::user_dic
