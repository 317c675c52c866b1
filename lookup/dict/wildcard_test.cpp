/*
 * Runs whole searches over small generated dictionaries and compares the keys they deliver. Most
 * comparisons sort both sides, because the order of hits is a matter for one test only. Where the
 * route counts, the tests read use_list from the set's search state, which tells the position list
 * from the forward scan.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "lookup/dict/dict_test_support.h"
#include "lookup/dict/hit_cursor.h"

namespace qvt::lookup {
namespace {

using test::OpenedDictionary;
using test::PlainKeys;

// Forty units long, so its ending is found only if the whole key is read.
std::u16string LongSuruKey() { return std::u16string(38, u'あ') + u"する"; }

std::vector<std::u16string> JapaneseKeys() {
  return {u"かく", u"かき", u"かきごおり", u"がっこう", u"する", u"勉強する", LongSuruKey(),
          u"あ丂", u"カタカナ", u"あい", u"ひらく", u"読む", u"よむ"};
}

// Every hit of a search, as keys, in the order delivered.
std::vector<std::u16string> Hits(DictionarySet& set, int direction, std::u16string pattern) {
  HitCursor c;
  c.SetDirection(direction);
  std::vector<std::u16string> hits;
  if (!SearchPattern(set, c, pattern)) return hits;
  // SearchPattern has already placed the cursor on the first hit, so that one is recorded before
  // Next is asked. The limit ends a search that would keep delivering.
  do hits.push_back(set.Key(direction, false, c.key));
  while (c.Next(set) && hits.size() < 100000);
  return hits;
}

// Duplicates survive sorting, so a hit delivered twice still fails a comparison.
std::vector<std::u16string> Sorted(std::vector<std::u16string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(WildcardTest, PatternTable) {
  auto dict = OpenedDictionary(PlainKeys(kJapaneseDirection, JapaneseKeys()));
  // がっこう is missing from the hits for "カ*" because folding maps katakana to hiragana but keeps が
  // and か apart. する is among those for "*する" because the star may stand for nothing.
  const struct {
    std::u16string pattern;
    std::vector<std::u16string> expected;
  } kCases[] = {
      {u"**", {}},
      {u"??", {u"かく", u"かき", u"する", u"あ丂", u"あい", u"読む", u"よむ"}},
      {u"カ*", {u"かく", u"かき", u"かきごおり", u"カタカナ"}},  // katakana finds hiragana
      {u"か?", {u"かく", u"かき"}},
      {u"?き", {u"かき"}},
      {u"*する", {u"する", u"勉強する", LongSuruKey()}},
      {u"あ*", {u"あ丂", u"あい", LongSuruKey()}},
      {u"かき", {u"かき"}},
      {u"ヨム", {u"よむ"}},
      {u"*ごおり", {u"かきごおり"}},
      {u"ない*", {}},
  };
  for (const auto& c : kCases) {
    // Traces the pattern's length as dots, so "カ*" appears as "..".
    SCOPED_TRACE(std::string(c.pattern.size(), '.'));
    EXPECT_EQ(Sorted(Hits(dict->set, kJapaneseDirection, c.pattern)), Sorted(c.expected));
  }
  // A lone star has neither head nor tail, so the scan covers the whole forward list.
  EXPECT_EQ(Hits(dict->set, kJapaneseDirection, u"*").size(), JapaneseKeys().size());
}

TEST(WildcardTest, suffix_pattern_matches_long_key) {
  auto dict = OpenedDictionary(PlainKeys(kJapaneseDirection, {LongSuruKey(), u"する", u"くる"}));
  std::vector<std::u16string> hits = Hits(dict->set, kJapaneseDirection, u"*する");
  // Two of the three keys end in する, so the reverse range is shorter than the full forward list
  // and the position list serves the search.
  EXPECT_TRUE(dict->set.wildcard().use_list);
  EXPECT_EQ(Sorted(hits), Sorted({u"する", LongSuruKey()}));
  // The forward scan reads whole keys as well.
  EXPECT_EQ(Hits(dict->set, kJapaneseDirection, u"あ*る"), std::vector<std::u16string>{LongSuruKey()});
}

TEST(WildcardTest, PatternIsFoldedInPlaceAndListHitsComeInKeyOrder) {
  auto dict = OpenedDictionary(PlainKeys(kJapaneseDirection, JapaneseKeys()));
  HitCursor c;
  std::u16string pattern = u"*ク";
  ASSERT_EQ(SearchPattern(dict->set, c, pattern), 1);
  EXPECT_EQ(pattern, u"*く");
  EXPECT_TRUE(dict->set.wildcard().use_list);
  std::vector<std::int32_t> keys{c.key};
  while (c.Next(dict->set)) keys.push_back(c.key);
  // かく and ひらく are the two keys that end in く.
  EXPECT_EQ(keys.size(), 2u);
  // The reverse list orders keys by their endings, so rising indexes show that the collected
  // positions were sorted.
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

// Builds `n` distinct keys that share head and tail: "x", 3 and "る" give x0る, x1る and x2る.
std::vector<std::u16string> Numbered(const std::u16string& head, int n, const std::u16string& tail) {
  std::vector<std::u16string> keys;
  for (int i = 0; i < n; ++i) {
    std::string digits = std::to_string(i);
    keys.push_back(head + std::u16string(digits.begin(), digits.end()) + tail);
  }
  return keys;
}

TEST(WildcardTest, LargeReverseRangesUseTheForwardScan) {
  // 1500 is chosen to exceed the 1024 positions a list can hold.
  std::vector<std::u16string> keys = Numbered(u"x", 1500, u"る");
  std::vector<std::u16string> others = Numbered(u"y", 2000, u"た");
  keys.insert(keys.end(), others.begin(), others.end());
  auto dict = OpenedDictionary(PlainKeys(kJapaneseDirection, keys));
  // Tail only, 1,500 keys in the reverse range: the forward scan serves it.
  EXPECT_EQ(Hits(dict->set, kJapaneseDirection, u"*る").size(), 1500u);
  EXPECT_FALSE(dict->set.wildcard().use_list);
  // With a head, the reverse range is tried, overflows the list and gives way.
  EXPECT_EQ(Hits(dict->set, kJapaneseDirection, u"x*る").size(), 1500u);
  EXPECT_FALSE(dict->set.wildcard().use_list);
  // A narrower tail stays on the list.
  EXPECT_EQ(Hits(dict->set, kJapaneseDirection, u"*99る").size(), 15u);
  // The numbers below 1500 that end in 99 run from 99 to 1499 in steps of 100, which makes 15.
  EXPECT_TRUE(dict->set.wildcard().use_list);
}

TEST(WildcardTest, KoreanIsNotCaseFolded) {
  auto dict = OpenedDictionary(PlainKeys(kKoreanDirection, {u"abc", u"ABD", u"가방", u"가다"}));
  // ABD would be a second hit if case were folded.
  EXPECT_EQ(Hits(dict->set, kKoreanDirection, u"a*"), std::vector<std::u16string>{u"abc"});
  EXPECT_EQ(Sorted(Hits(dict->set, kKoreanDirection, u"가*")), Sorted({u"가방", u"가다"}));
  EXPECT_EQ(Hits(dict->set, kKoreanDirection, u"*다"), std::vector<std::u16string>{u"가다"});
}

}  // namespace
}  // namespace qvt::lookup
