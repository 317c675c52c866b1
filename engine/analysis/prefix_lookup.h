#pragma once
// The user-dictionary look-up both analyses share: the records whose key is
// a prefix of the text at a position, found with the prefixes of
// `shortest`, shortest + 2, ... bytes up to `longest`; as soon as no key
// begins with a prefix, longer ones are not tried. `Dic` is a typed user
// dictionary (FindFirst, NextLive, Record), `take(record)` receives each
// record whose key equals a prefix. One thread, as the dictionary.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/common/fixed_field.h"

namespace qvt::engine {

// 0, or the dictionary's negative error.
template <typename Dic, typename Take>
std::int32_t TakePrefixMatches(Dic& dic, std::string_view rest, std::size_t shortest, std::size_t longest,
                               Take&& take) {
  using Record = std::remove_reference_t<decltype(dic.Record())>;
  std::int32_t rc = 0;
  for (std::size_t length = shortest; length <= longest && rc >= 0; length += 2) {
    const std::string_view prefix = rest.substr(0, length);
    dic.Record() = Record{};
    set_field_text(dic.Record().Headword, prefix);
    rc = dic.FindFirst(1);
    // No key begins with this prefix, so none begins with a longer one.
    if (rc <= 0 || !dic.Record().headword().starts_with(prefix)) break;
    for (; rc > 0 && dic.Record().headword() == prefix; rc = dic.NextLive()) take(dic.Record());
  }
  return rc < 0 ? rc : 0;
}

}  // namespace qvt::engine
