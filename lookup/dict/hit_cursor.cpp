/*
 * Keeps a position in the dictionary and moves it by key or by id, filling in where the matching
 * body lies so that ReadBody can deliver it in pieces. Seek and the key steps go through Load,
 * which derives the id from the key; the id steps go through LoadById, which derives the key from
 * the id. Both loaders work on a copy and assign it at the end, so a failed load changes nothing.
 */
#include "lookup/dict/hit_cursor.h"

#include <algorithm>

#include "platform/binary_io.h"
#include "platform/code_page.h"
#include "platform/text_bounds.h"

namespace qvt::lookup {

// The value -1 marks nothing loaded. The direction flag is cleared as well, so set the direction
// after this call, not before; other flag bits survive.
void HitCursor::Reset() {
  key = id = body_offset = -1;
  body_length = read_position = reserved = 0;
  flags &= ~(kDirectionFlag | kContinuationFlag);
}

// Returns the whole former flags word, not just the direction. Position and body fields stay, so
// seek or load again before reading.
std::int32_t HitCursor::SetDirection(int new_direction) {
  std::int32_t before = flags;
  flags = (flags & ~kDirectionFlag) | (new_direction & kDirectionFlag);
  return before;
}

// In reverse mode `key` is an index into the reverse list, so Load, which reads the forward list,
// must not run on it. The result is 1 even if Load fails; `key` has then moved while the id and
// body fields keep their former values.
int HitCursor::Seek(DictionarySet& set, std::u16string_view probe) {
  key = FindKey(set, direction(), reverse(), probe);
  if (!reverse()) Load(set);
  return 1;
}

namespace {
// The body of id record `id` runs to the offset of the record after it.
bool body_span(DictionarySet& set, int direction, std::int32_t id, std::uint32_t body, HitCursor& c) {
  // For the last id this reads the sentinel. Offsets 120 and 150 give a body of 30 bytes, 15
  // units.
  std::optional<DictIdRecord> next = set.IdRecord(direction, id + 1);
  if (!next) return false;
  std::uint32_t begin = BodyOffset(body), end = BodyOffset(next->body);
  // Without this check the unsigned subtraction below would wrap.
  if (end < begin) return false;
  c.body_offset = static_cast<std::int32_t>(begin);
  c.body_length = static_cast<std::int32_t>(end - begin);
  c.read_position = 0;
  return true;
}

void set_continuation(HitCursor& c, bool continues) {
  c.flags = continues ? (c.flags | HitCursor::kContinuationFlag) : (c.flags & ~HitCursor::kContinuationFlag);
}
}  // namespace

int HitCursor::Load(DictionarySet& set) {
  if (key < 0 || key >= set.key_count(direction())) return 0;
  std::optional<DictKeyRecord> k = set.KeyRecord(direction(), key);
  if (!k) return 0;
  std::optional<DictIdRecord> r = set.IdRecord(direction(), k->first_id);
  if (!r) return 0;
  HitCursor loaded = *this;
  loaded.id = k->first_id;
  if (!body_span(set, direction(), loaded.id, r->body, loaded)) return 0;
  set_continuation(loaded, ContinuesEntryOnLoad(r->body));
  *this = loaded;
  return 1;
}

int HitCursor::LoadById(DictionarySet& set) {
  if (id < 0 || id >= set.id_count(direction())) return 0;
  std::optional<DictIdRecord> r = set.IdRecord(direction(), id);
  if (!r) return 0;
  HitCursor loaded = *this;
  loaded.key = r->key_index;
  if (!body_span(set, direction(), id, r->body, loaded)) return 0;
  set_continuation(loaded, ContinuesEntry(r->body));
  *this = loaded;
  return 1;
}

namespace {
// Moves one step and loads, or leaves the cursor as it was.
template <typename Loader>
int step(HitCursor& c, std::int32_t HitCursor::*field, std::int32_t to, Loader load) {
  HitCursor moved = c;
  moved.*field = to;
  if (!load(moved)) return 0;
  c = moved;
  return 1;
}
}  // namespace

int HitCursor::NextKey(DictionarySet& set) {
  // After Reset `key` is -1, which passes this check, so the first NextKey loads key 0. NextId
  // starts the same way from id -1.
  if (key >= set.key_count(direction()) - 1) return 0;
  return step(*this, &HitCursor::key, key + 1, [&](HitCursor& c) { return c.Load(set); });
}

int HitCursor::PrevKey(DictionarySet& set) {
  if (key <= 0 || key >= set.key_count(direction())) return 0;
  return step(*this, &HitCursor::key, key - 1, [&](HitCursor& c) { return c.Load(set); });
}

int HitCursor::NextId(DictionarySet& set) {
  if (id >= set.id_count(direction()) - 1) return 0;
  return step(*this, &HitCursor::id, id + 1, [&](HitCursor& c) { return c.LoadById(set); });
}

int HitCursor::PrevId(DictionarySet& set) {
  if (id <= 0 || id >= set.id_count(direction())) return 0;
  return step(*this, &HitCursor::id, id - 1, [&](HitCursor& c) { return c.LoadById(set); });
}

// Call repeatedly until it returns 0: a 30-byte body read into 10 units gives 10, 5, then 0. That
// 0 also rewinds, so the next call starts the body again. An empty `out` reads nothing and rewinds
// too.
int HitCursor::ReadBody(DictionarySet& set, std::span<char16_t> out) {
  if (body_offset < 0 || read_position >= body_length) {
    read_position = 0;
    return 0;
  }
  std::size_t remaining = static_cast<std::size_t>(body_length - read_position);
  std::size_t bytes = std::min(remaining, 2 * out.size());
  std::size_t units = set.ReadBodyUnits(direction(), std::uint64_t(body_offset) + std::uint64_t(read_position),
                                        bytes, out);
  if (units == 0) {
    read_position = 0;
    return 0;
  }
  read_position += static_cast<std::int32_t>(2 * units);
  return static_cast<int>(units);
}

int HitCursor::GetHeadword(DictionarySet& set, std::span<char> out) const {
  if (key < 0 || key >= set.key_count(direction()) || out.empty()) return 0;
  const bool japanese = direction() == kJapaneseDirection;
  std::u16string word = set.Headword(direction(), key);
  platform::Encoded e =
      platform::from_utf16(word, japanese ? platform::CodePage::Cp932 : platform::CodePage::Cp949);
  // Leaves one byte for the terminator; the empty check above keeps the subtraction from wrapping.
  // A 300-byte buffer gives 255 bytes of room for Japanese and 299 otherwise.
  std::size_t room = (japanese ? std::min<std::size_t>(out.size(), 256) : out.size()) - 1;
  std::size_t n = japanese ? platform::sjis_bounded_length(e.bytes, room) : platform::uhc_bounded_length(e.bytes, room);
  std::copy_n(e.bytes.begin(), n, out.begin());
  out[n] = '\0';
  return 1;
}

HitCursor ParseHitCursor(std::span<const std::uint8_t, kHitCursorSize> b) {
  HitCursor c;
  // The order fixes the stored layout, four bytes a field with `flags` at byte 20, and must match
  // StoreHitCursor. Values are not checked here; the loaders check the indexes.
  std::int32_t* fields[] = {&c.key, &c.id, &c.body_offset, &c.body_length, &c.read_position, &c.flags, &c.reserved};
  for (std::size_t i = 0; i < 7; ++i) *fields[i] = static_cast<std::int32_t>(platform::load_u32(b, 4 * i));
  return c;
}

void StoreHitCursor(const HitCursor& c, std::span<std::uint8_t, kHitCursorSize> out) {
  const std::int32_t fields[] = {c.key, c.id, c.body_offset, c.body_length, c.read_position, c.flags, c.reserved};
  for (std::size_t i = 0; i < 7; ++i) platform::store_u32(out, 4 * i, static_cast<std::uint32_t>(fields[i]));
}

}  // namespace qvt::lookup
