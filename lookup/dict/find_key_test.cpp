#include <gtest/gtest.h>

#include <bit>
#include <cstdio>

#include "lookup/dict/dict_test_support.h"
#include "lookup/dict/hit_cursor.h"

namespace qvt::lookup {
namespace {

using test::OpenedDictionary;
using test::PlainKeys;

TEST(FindKeyTest, ForwardAndReverseLists) {
  // Stored order: 가, 나, 나, 나, 나무, 다리, 하늘
  auto dict = OpenedDictionary(PlainKeys(kKoreanDirection, {u"나", u"가", u"나무", u"나", u"다리", u"나", u"하늘"}));
  DictionarySet& set = dict->set;
  const struct {
    std::u16string probe;
    std::int32_t expected;
  } kForward[] = {
      {u"나", 1},       // present three times: the first
      {u"나물", 4},     // between 나무 and 다리: 나무 shares "나", 다리 nothing
      {u"다른", 5},     // between 나무 and 다리: 다리 shares "다"
      {u"라", 5},       // shares nothing: the key below
      {u"", 0},         // below every key
      {u"ㄱ", 0},       // ㄱ stands just before 가
      {u"힣", 6},       // above every key: the last
      {u"하늘", 6},
  };
  for (const auto& c : kForward) EXPECT_EQ(FindKey(set, kKoreanDirection, false, c.probe), c.expected) << c.probe.size();
  // Reverse list (back to front, by code units): 가, 나, 나, 나, 늘하, 리다, 무나.
  EXPECT_EQ(FindKey(set, kKoreanDirection, true, u"나"), 1);
  EXPECT_EQ(FindKey(set, kKoreanDirection, true, u"리"), 4);  // not found: hi, the key below
  EXPECT_EQ(FindKey(set, kKoreanDirection, true, u"\u1100"), 0);  // hi < 0 gives 0
  EXPECT_EQ(FindKey(set, kKoreanDirection, true, u"\uFFFF"), 6);
}

TEST(FindKeyTest, KatakanaProbeFindsHiraganaKey) {
  auto dict = OpenedDictionary(PlainKeys(kJapaneseDirection, {u"あお", u"かき", u"さけ"}));
  EXPECT_EQ(FindKey(dict->set, kJapaneseDirection, false, u"カキ"), 1);
  EXPECT_EQ(FindKey(dict->set, kJapaneseDirection, false, u"ｶｷ"), 1);
}

// A plain look-up reads O(log n) keys: the binary search, the step back over
// equal keys and the two neighbours.
TEST(FindKeyTest, PlainLookUpReadsLogarithmicallyManyKeys) {
  constexpr int kKeys = 200000;
  std::vector<std::u16string> keys;
  keys.reserve(kKeys);
  for (int i = 0; i < kKeys; ++i) {
    char16_t k[8];
    for (int d = 0; d < 6; ++d) k[d] = static_cast<char16_t>(u'가' + (i >> (3 * (5 - d)) & 7) * 28 + (d == 5 ? i % 3 : 0));
    keys.emplace_back(k, 6);
  }
  DictSource s;
  s.direction = kKoreanDirection;
  s.entries = {{u"shared body"}};
  for (const auto& k : keys) s.keys.push_back({k, k, 0});
  auto dict = OpenedDictionary(s);
  const std::uint64_t bound = 2 * std::bit_width(static_cast<unsigned>(kKeys - 1)) + 4;
  for (const std::u16string& probe : {keys[0], keys[kKeys / 2], keys[kKeys - 1], std::u16string(u"나나"),
                                      keys[12345] + u"가", std::u16string(u"힣")}) {
    std::uint64_t before = dict->set.keys_read();
    HitCursor c;
    c.SetDirection(kKoreanDirection);
    c.Seek(dict->set, probe);
    EXPECT_LE(dict->set.keys_read() - before, bound);
  }
}

}  // namespace
}  // namespace qvt::lookup
