#include "generate/korean/code_set.h"

#include <cstddef>

namespace qvt::kgen {

bool InCodeSet(std::string_view set, std::string_view code) {
  if (code.empty() || code.size() > 28) return false;
  // "|code|" looked for byte by byte: rules ask this for every morpheme,
  // and a library search for it calls out at every bar of the set.
  const std::size_t n = code.size();
  for (std::size_t bar = 0; bar + n + 1 < set.size(); ++bar) {
    if (set[bar] != '|' || set[bar + n + 1] != '|') continue;
    if (set.compare(bar + 1, n, code) == 0) return true;
  }
  return false;
}

int CodeNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int value = 0;
  for (int digits = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 9; ++i, ++digits)
    value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

}  // namespace qvt::kgen
