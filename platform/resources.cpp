/*
 * Looks up embedded data by a linear scan of the table; the first entry matching both type and
 * name wins.
 */
#include "platform/resources.h"

#include <algorithm>
#include <cctype>

namespace qvt::platform {
namespace {

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

std::optional<std::span<const std::uint8_t>> ResourceTable::find(std::string_view type,
                                                                 std::string_view name) const {
  for (const ResourceEntry& e : entries_) {
    if (equals_ignoring_case(e.type, type) && equals_ignoring_case(e.name, name)) return e.bytes;
  }
  return std::nullopt;
}

}  // namespace qvt::platform
