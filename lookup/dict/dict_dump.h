#pragma once
// Reads a whole direction back through the engine, key by key in stored
// order: for round-trip tests and for checking a built dictionary.
#include <cstdint>
#include <string>
#include <vector>

#include "lookup/dict/dictionary_set.h"
#include "lookup/dict/hit_cursor.h"

namespace qvt::lookup {

struct DumpedKey {
  std::u16string key;
  std::u16string headword;
  std::int32_t first_id = -1;
  std::vector<std::u16string> bodies;  // the entry's records, first to last
  bool operator==(const DumpedKey&) const = default;
};

// The body of the record the cursor is on, read whole.
std::u16string ReadWholeBody(DictionarySet& set, HitCursor& cursor);

std::vector<DumpedKey> DumpDirection(DictionarySet& set, int direction);

}  // namespace qvt::lookup
