#include "generate/korean/code_set.h"

#include <algorithm>
#include <cstddef>

namespace qvt::kgen {

bool InCodeSet(std::string_view set, std::string_view code) {
  if (code.empty() || code.size() > 28) return false;
  // "|code|" looked for byte by byte: rules ask this for every morpheme,
  // and a library search for it calls out at every bar of the set.
  const std::size_t n = code.size();
  for (std::size_t bar = 0; bar + n + 1 < set.size(); ++bar) {
    if (set[bar] != '|' || set[bar + n + 1] != '|') continue;
    if (std::equal(code.begin(), code.end(), set.begin() + static_cast<std::ptrdiff_t>(bar) + 1)) return true;
  }
  return false;
}

}  // namespace qvt::kgen
