/*
 * Runs wildcard searches in two stages. SearchPattern splits the pattern at its wildcards and
 * prepares either a sorted list of key indexes, found through the reverse list, or a range of the
 * forward list to scan; Next then takes one match at a time from whichever was prepared. The state
 * lives in the DictionarySet, not in the cursor, so a new search on the same set replaces the one
 * before, and copies of a cursor share its progress.
 */
#include <algorithm>
#include <string>

#include "lookup/dict/collation.h"
#include "lookup/dict/hit_cursor.h"
#include "lookup/dict/kana_text.h"

namespace qvt::lookup {
namespace {

constexpr char16_t kStar = u'*';
constexpr char16_t kAnyUnit = u'?';

// The text must be at least as long as the pattern; key_matches checks that before calling.
bool units_match(std::u16string_view pattern, std::u16string_view text) {
  for (std::size_t i = 0; i < pattern.size(); ++i)
    if (pattern[i] != kAnyUnit && pattern[i] != text[i]) return false;
  return true;
}

// The whole key is tested: the prefix against its beginning, the suffix
// against its end, the length against the pattern's.
bool key_matches(const WildcardSearch& w, std::u16string key) {
  if (w.direction == kJapaneseDirection) KatakanaToHiragana(key);
  // The length test keeps prefix and suffix from sharing units: for "か*か" the key "か" fits both
  // ends but is shorter than the required 2.
  if (w.exact_length ? key.size() != w.length : key.size() < w.length) return false;
  if (key.size() < w.prefix.size() || key.size() < w.suffix.size()) return false;
  return units_match(w.prefix, key) && units_match(w.suffix, std::u16string_view(key).substr(key.size() - w.suffix.size()));
}

// Both ends belong to the range, so an empty key list gives 0 to -1 and size 0.
struct KeyRange {
  std::int32_t lo;
  std::int32_t hi;
  std::int64_t size() const { return hi < lo ? 0 : std::int64_t{hi} - lo + 1; }
};

// Brackets the keys that begin with `low`, in the list chosen by the cursor's reverse flag, and
// moves the cursor. Seek settles for a near key when none is equal, so the ends may not match and
// each key is still tested later.
KeyRange seek_range(DictionarySet& set, HitCursor& cursor, const std::u16string& low, char16_t upper) {
  cursor.Seek(set, low);
  std::int32_t lo = cursor.key;
  cursor.Seek(set, low + upper);
  return {lo, cursor.key};
}

// Collects the forward indexes of the matching keys of a reverse range;
// nothing when more than the list holds match.
std::optional<std::vector<std::int32_t>> collect_reverse(DictionarySet& set, const WildcardSearch& w, KeyRange r) {
  std::vector<std::int32_t> list;
  for (std::int32_t i = r.lo; i <= r.hi; ++i) {
    std::u16string key = set.Key(w.direction, true, i);
    // Reverse-list keys are spelled backwards; turned round, they can be tested like forward ones.
    std::reverse(key.begin(), key.end());
    if (!key_matches(w, std::move(key))) continue;
    // Checked only when a further match turns up, so exactly 1024 matches still fit.
    if (list.size() == kPositionListSize) return std::nullopt;
    std::optional<ReverseKeyRecord> rec = set.ReverseRecord(w.direction, i);
    if (rec) list.push_back(rec->key_index);
  }
  // The range is ordered by word ending; sorting by index delivers hits in the order a forward
  // scan would.
  std::sort(list.begin(), list.end());
  return list;
}

}  // namespace

int SearchPattern(DictionarySet& set, HitCursor& cursor, std::u16string& pattern) {
  KatakanaToHiragana(pattern);
  const auto stars = std::count(pattern.begin(), pattern.end(), kStar);
  // Returns before the set's search is touched, though the pattern is already folded.
  if (stars > 1) return 0;

  WildcardSearch& w = set.wildcard();
  w = WildcardSearch{};
  w.direction = cursor.direction();
  const std::size_t star = pattern.find(kStar);
  w.prefix = pattern.substr(0, star);
  // For "か*き?く" the prefix is "か", the suffix "き?く" and the length 4.
  w.suffix = star == std::u16string::npos ? std::u16string() : pattern.substr(star + 1);
  w.length = pattern.size() - static_cast<std::size_t>(stars);
  w.exact_length = stars == 0;

  // Binary search needs literal text, so head and tail stop at the outermost wildcards: "か*き?く"
  // gives "か" and "く", although its suffix is longer.
  const std::size_t first_wild = pattern.find_first_of(u"*?");
  const std::size_t last_wild = pattern.find_last_of(u"*?");
  const std::u16string head = pattern.substr(0, first_wild);
  const std::u16string tail = last_wild == std::u16string::npos ? std::u16string() : pattern.substr(last_wild + 1);

  KeyRange forward{0, set.key_count(w.direction) - 1};
  if (!head.empty()) {
    cursor.flags &= ~(HitCursor::kReverseFlag | HitCursor::kReverseFlag2);
    forward = seek_range(set, cursor, head, UpperProbeUnit(w.direction));
  }
  if (!tail.empty()) {
    cursor.flags |= HitCursor::kReverseFlag | HitCursor::kReverseFlag2;
    std::u16string reversed_tail(tail.rbegin(), tail.rend());
    KeyRange reverse = seek_range(set, cursor, reversed_tail, u'\uFFFF');
    cursor.flags &= ~(HitCursor::kReverseFlag | HitCursor::kReverseFlag2);
    const bool only_wildcards_before =
        std::all_of(pattern.begin(), pattern.begin() + static_cast<std::ptrdiff_t>(last_wild + 1),
                    [](char16_t c) { return c == kStar || c == kAnyUnit; });
    // Collecting reads every key of the reverse range, so it must be the shorter one. With only
    // wildcards before the tail nearly every key there would match, and a range of 1024 or more
    // goes straight to the scan.
    if (reverse.size() < forward.size() &&
        (!only_wildcards_before || reverse.size() < static_cast<std::int64_t>(kPositionListSize))) {
      std::optional<std::vector<std::int32_t>> list = collect_reverse(set, w, reverse);
      // No list means too many matches, and the forward scan takes over; an empty list means that
      // nothing matches.
      if (list) {
        if (list->empty()) return 0;
        w.positions = std::move(*list);
        w.use_list = true;
      }
    }
  }
  w.scan_next = forward.lo;
  w.scan_end = forward.hi;
  w.active = true;
  return cursor.Next(set);
}

int HitCursor::Next(DictionarySet& set) {
  WildcardSearch& w = set.wildcard();
  if (!w.active || w.direction != direction()) return 0;
  // List entries and scan positions are both forward indexes, so Load must not take the key for a
  // reverse one.
  flags &= ~(kReverseFlag | kReverseFlag2);
  if (w.use_list) {
    while (w.next_position < w.positions.size()) {
      // Works on a copy: a key that does not load is skipped, and the cursor stays on the last
      // good hit.
      HitCursor moved = *this;
      moved.key = w.positions[w.next_position++];
      if (moved.Load(set)) {
        *this = moved;
        return 1;
      }
    }
    return 0;
  }
  while (w.scan_next <= w.scan_end) {
    // Advanced before the tests, so the next call resumes after this key whether or not it was a
    // hit.
    std::int32_t k = w.scan_next++;
    if (!key_matches(w, set.Key(w.direction, false, k))) continue;
    HitCursor moved = *this;
    moved.key = k;
    if (moved.Load(set)) {
      *this = moved;
      return 1;
    }
  }
  return 0;
}

}  // namespace qvt::lookup
