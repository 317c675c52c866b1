/*
 * Searches a list for an equal text, byte by byte after tolower, reading the items through a
 * callback so that different stores can share it.
 */
#include <algorithm>
#include <cctype>

#include "lookup/controls/combo_edit_port.h"

namespace qvt::lookup {

int FindExactItem(int count, int start, std::string_view text,
                  const std::function<std::optional<std::string>(int)>& item_at) {
  if (count <= 0) return ComboEditPort::kError;
  // With count 3 and start 1 the order is 2, 0, 1, so the start item is tried last; a start out of
  // range begins at 0.
  int first = start >= 0 && start < count ? start + 1 : 0;
  for (int k = 0; k < count; ++k) {
    int i = (first + k) % count;
    std::optional<std::string> item = item_at(i);
    if (item && item->size() == text.size() &&
        std::equal(item->begin(), item->end(), text.begin(), [](char x, char y) {
          return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        }))
      return i;
  }
  return ComboEditPort::kError;
}

}  // namespace qvt::lookup
