/*
 * Tells whether two nouns written together are one established word, by binary search in a sorted
 * list kept as one text with an array of start offsets.
 */
#include "generate/korean/established_compounds.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "generate/korean/established_compounds_table.h"  // made by tools/korean_compounds.py

namespace qvt::kgen {
namespace {

std::string_view WordAt(std::size_t k) {
  const std::uint32_t from = established::kCompoundStarts[k];
  // Each word ends with the newline before the next one starts.
  return {established::kCompoundWords + from, established::kCompoundStarts[k + 1] - from - 1};
}

}  // namespace

bool IsEstablishedCompound(std::string_view first, std::string_view second) {
  if (first.empty() || second.empty()) return false;
  std::string joined(first);
  joined += second;
  // The last start only marks the end of the text, so it is no word; WordAt relies on it when
  // reading k + 1.
  std::size_t lo = 0, hi = std::size(established::kCompoundStarts) - 1;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (WordAt(mid) < joined) lo = mid + 1;
    else hi = mid;
  }
  return lo < std::size(established::kCompoundStarts) - 1 && WordAt(lo) == joined;
}

}  // namespace qvt::kgen
