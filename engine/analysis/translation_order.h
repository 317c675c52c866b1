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
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qvt::engine {

// `record_numbers` gives the record number of each candidate in table order,
// `ordered_ids` the record numbers of the order file in its order. Returns
// the new arrangement: element i is the index of the candidate that goes to
// place i.
std::vector<std::size_t> TranslationOrder(std::span<const std::int32_t> record_numbers,
                                          std::span<const std::int32_t> ordered_ids);

// Orders the candidates of one word in place: for each distinct order key
// (`key_of(candidate)`, a key equal to the one before is read once), the
// list `read_list(key, ids)` gives (false: a file error; the rest of the
// word keeps its order) rearranges the candidates by their record numbers
// (`record_of(candidate)`).
template <typename Candidate, typename KeyOf, typename RecordOf, typename ReadList>
void OrderCandidates(std::vector<Candidate>& candidates, KeyOf&& key_of, RecordOf&& record_of,
                     ReadList&& read_list) {
  std::string last;
  bool ordered_one = false;
  std::vector<std::int32_t> ids, record_numbers;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::string_view key = key_of(candidates[i]);
    if (ordered_one && key == last) continue;
    last.assign(key);
    ordered_one = true;
    if (!read_list(std::string_view(last), ids)) return;
    if (ids.empty()) continue;
    record_numbers.clear();
    for (const Candidate& c : candidates) record_numbers.push_back(record_of(c));
    const std::vector<std::size_t> arrangement = TranslationOrder(record_numbers, ids);
    std::vector<Candidate> arranged;
    arranged.reserve(candidates.size());
    for (std::size_t from : arrangement) arranged.push_back(std::move(candidates[from]));
    candidates.swap(arranged);
  }
}

}  // namespace qvt::engine
