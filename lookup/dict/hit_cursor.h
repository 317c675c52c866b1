#pragma once
// HitCursor names one hit of the look-up dictionary and carries its
// direction. It is a plain record of seven 32-bit fields so the dialog can
// keep copies of it (lists, word book, history); every operation reads the
// files through the DictionarySet it is given.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lookup/dict/dictionary_set.h"

namespace qvt::lookup {

struct HitCursor {
  static constexpr std::int32_t kDirectionFlag = 1;     // bit 0: direction
  static constexpr std::int32_t kContinuationFlag = 2;  // bit 1: the record continues an entry
  static constexpr std::int32_t kReverseFlag = 4;       // bit 2: keys come from the reverse list
  static constexpr std::int32_t kReverseFlag2 = 8;      // bit 3: set and cleared with bit 2

  std::int32_t key = -1;           // index in keylist.dat, -1 for none
  std::int32_t id = -1;            // index in idlist.dat, -1 for none
  std::int32_t body_offset = -1;   // in dicdata.dat, -1 while not loaded
  std::int32_t body_length = 0;    // in bytes
  std::int32_t read_position = 0;  // bytes of the body ReadBody delivered
  std::int32_t flags = 0;
  std::int32_t reserved = 0;

  int direction() const { return flags & kDirectionFlag; }
  bool reverse() const { return (flags & kReverseFlag) != 0; }
  bool continuation() const { return (flags & kContinuationFlag) != 0; }

  // Key, id and body offset to -1, the rest to 0; bits 2 and 3 stay.
  void Reset();
  // Sets the direction bit; returns the flags before.
  std::int32_t SetDirection(int direction);
  // Positions on the key nearest `probe` (FindKey) and loads it unless the
  // reverse list is in use. Returns 1.
  int Seek(DictionarySet& set, std::u16string_view probe);
  // From the key: its first id and that record's body. 0 for no key.
  int Load(DictionarySet& set);
  // From the id: its key and body. 0 for no id.
  int LoadById(DictionarySet& set);
  // One step along the keys or ids; 0 at either end, cursor unchanged.
  int NextKey(DictionarySet& set);
  int PrevKey(DictionarySet& set);
  int NextId(DictionarySet& set);
  int PrevId(DictionarySet& set);
  // The next piece of the body, at most out.size() units, not terminated.
  // 0 once the body is delivered, after which it starts again.
  int ReadBody(DictionarySet& set, std::span<char16_t> out);
  // The key's headword in the direction's code page, cut at a character and
  // terminated; Japanese uses at most 256 bytes of `out`. 0 without a key.
  int GetHeadword(DictionarySet& set, std::span<char> out) const;
  // The next match of the last SearchPattern; 0 at the end.
  int Next(DictionarySet& set);
};
static_assert(sizeof(HitCursor) == 28);
static_assert(offsetof(HitCursor, key) == 0);
static_assert(offsetof(HitCursor, id) == 4);
static_assert(offsetof(HitCursor, body_offset) == 8);
static_assert(offsetof(HitCursor, body_length) == 12);
static_assert(offsetof(HitCursor, read_position) == 16);
static_assert(offsetof(HitCursor, flags) == 20);
static_assert(offsetof(HitCursor, reserved) == 24);

inline constexpr std::size_t kHitCursorSize = sizeof(HitCursor);
HitCursor ParseHitCursor(std::span<const std::uint8_t, kHitCursorSize> bytes);
void StoreHitCursor(const HitCursor& cursor, std::span<std::uint8_t, kHitCursorSize> out);

// Binary search for `probe` in a direction's forward or reverse list: the
// first of equal keys; else, in the reverse list, the key below (0 when none);
// in the forward list the neighbour sharing the longest beginning with the
// probe, 0 below every key and the last key above them.
std::int32_t FindKey(DictionarySet& set, int direction, bool reverse, std::u16string_view probe);

// Starts a wildcard search ("*" any run, at most one; "?" any unit) in the
// cursor's direction and positions the cursor on the first match. The
// pattern's katakana are folded to hiragana in place. 0 when nothing matches
// or the pattern holds more than one "*".
int SearchPattern(DictionarySet& set, HitCursor& cursor, std::u16string& pattern);

// Hits come from the reverse list's position list when it holds at most this
// many; more make the search walk the forward range instead.
inline constexpr std::size_t kPositionListSize = 1024;

}  // namespace qvt::lookup
