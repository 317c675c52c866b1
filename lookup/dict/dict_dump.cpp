/*
 * Walks a direction's keys by index and, for each, follows the cursor through the records of its
 * entry, joining each body from pieces. Keys that share an entry each get a full copy of its
 * bodies.
 */
#include "lookup/dict/dict_dump.h"

#include <array>

#include "lookup/dict/hit_cursor.h"

namespace qvt::lookup {

std::u16string ReadWholeBody(DictionarySet& set, HitCursor& cursor) {
  std::u16string body;
  // ReadBody is called again until it returns 0, so a body may be longer than this buffer.
  std::array<char16_t, 1023> piece{};
  while (int n = cursor.ReadBody(set, piece)) body.append(piece.data(), static_cast<std::size_t>(n));
  return body;
}

std::vector<DumpedKey> DumpDirection(DictionarySet& set, int direction) {
  std::vector<DumpedKey> out;
  for (std::int32_t k = 0; k < set.key_count(direction); ++k) {
    HitCursor c;
    c.SetDirection(direction);
    c.key = k;
    // A failed load ends the dump early without an error; callers see fewer keys than key_count.
    if (!c.Load(set)) break;
    DumpedKey d{set.Key(direction, false, k), set.Headword(direction, k), c.id, {}};
    // The first id is already copied into d, because NextId moves the cursor on.
    do {
      d.bodies.push_back(ReadWholeBody(set, c));
    } while (c.NextId(set) && c.continuation());
    out.push_back(std::move(d));
  }
  return out;
}

}  // namespace qvt::lookup
