#pragma once
// Puts the candidates of one word into the order the user chose for the
// translations of a system-dictionary word. The candidates named by the
// translation-order file take, in the file's order, the places that such
// candidates held; every other candidate keeps its place.
//
// Stateless; any thread.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qvt::engine {

// `record_numbers` gives the record number of each candidate in table order,
// `ordered_ids` the record numbers of the order file in its order. Returns
// the new arrangement: element i is the index of the candidate that goes to
// place i.
std::vector<std::size_t> TranslationOrder(std::span<const std::int32_t> record_numbers,
                                          std::span<const std::int32_t> ordered_ids);

}  // namespace qvt::engine
