/*
 * Checks that what the writer stores is what the engine reads back, by writing small dictionaries,
 * opening them and dumping a direction. Other tests work on the writer alone: the fixed order of
 * keys, repeatable bytes and the sources it refuses. The samples mix keys that collate equal,
 * entries with several keys and an entry with several records.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "lookup/dict/collation.h"
#include "lookup/dict/dict_dump.h"
#include "lookup/dict/dict_test_support.h"

namespace qvt::lookup {
namespace {

using test::OpenedDictionary;

// Entry 1 has two records, so ids and entry numbers drift apart: the entries start at ids 0, 1, 3
// and 4. The key 가다 appears twice, leading to different entries.
DictSource KoreanSample() {
  DictSource s;
  s.direction = kKoreanDirection;
  s.entries = {{u"공부\uE100 勉強"}, {u"가다", u"行く", u"去る"}, {u"ㅂ 비읍"}, {u"바다"}};
  s.keys = {{u"공부", u"공부【工夫】", 0}, {u"가다", u"가다", 1}, {u"ㅂ", u"ㅂ", 2},
            {u"바다", u"바다", 3},         {u"맣다", u"맣다", 3}, {u"가다", u"가다 (2)", 0}};
  return s;
}

DictSource JapaneseSample() {
  DictSource s;
  s.direction = kJapaneseDirection;
  s.entries = {{u"柿【かき】\uE100 감"}, {u"牡蠣【かき】\uE100 굴"}, {u"読む【よむ】\uE100 읽다"}};
  s.keys = {{u"柿", u"柿【かき】", 0}, {u"かき", u"かき【柿】", 0}, {u"カキ", u"カキ【牡蠣】", 1},
            {u"かき", u"かき【牡蠣】", 1}, {u"読む", u"読む【よむ】", 2}, {u"よむ", u"よむ【読む】", 2}};
  return s;
}

// The dump, key by key, equals the source sorted by the direction's order.
TEST(DictRoundTripTest, DumpEqualsSortedSource) {
  for (const DictSource& source : {KoreanSample(), JapaneseSample()}) {
    auto dict = OpenedDictionary(source);
    std::vector<DumpedKey> expected;
    std::vector<std::int32_t> first_id;
    // Adds up the record counts of the entries before e, the same numbering the writer gives.
    for (std::size_t e = 0, id = 0; e < source.entries.size(); id += source.entries[e].size(), ++e)
      first_id.push_back(static_cast<std::int32_t>(id));
    // The expected order comes from the function the writer itself sorts with, so equality alone
    // would not prove the collation right. The loop after the comparison tests that separately.
    for (std::size_t i : StoredKeyOrder(source)) {
      const DictSourceKey& k = source.keys[i];
      expected.push_back({k.key, k.headword, first_id[k.entry], source.entries[k.entry]});
    }
    std::vector<DumpedKey> dumped = DumpDirection(dict->set, source.direction);
    EXPECT_EQ(dumped, expected);
    // Neighbours may compare equal, as the two 가다 keys do, hence not strictly less.
    for (std::size_t i = 1; i < dumped.size(); ++i)
      EXPECT_LE(CompareKey(source.direction, false, dumped[i - 1].key, dumped[i].key), 0);
  }
}

TEST(DictRoundTripTest, EqualKeysHaveFixedPlaces) {
  DictSource s = JapaneseSample();
  std::vector<std::u16string> keys;
  for (std::size_t i : StoredKeyOrder(s)) keys.push_back(s.keys[i].key);
  // カキ and かき collate equal: code units decide, then the entry.
  EXPECT_EQ(keys, (std::vector<std::u16string>{u"かき", u"かき", u"カキ", u"よむ", u"柿", u"読む"}));
  // Only the keys are reversed. Entries keep their places, so each key's entry number still points
  // to the same bodies.
  std::reverse(s.keys.begin(), s.keys.end());
  DictSource again = JapaneseSample();
  // Headwords are compared because the two かき keys have the same text and would hide a swap.
  std::vector<std::u16string> headwords_a, headwords_b;
  for (std::size_t i : StoredKeyOrder(s)) headwords_a.push_back(s.keys[i].headword);
  for (std::size_t i : StoredKeyOrder(again)) headwords_b.push_back(again.keys[i].headword);
  EXPECT_EQ(headwords_a, headwords_b);  // the input order does not matter
}

TEST(DictRoundTripTest, WritingTwiceGivesTheSameBytes) {
  DictWriteResult a = WriteDictionary(KoreanSample());
  DictWriteResult b = WriteDictionary(KoreanSample());
  ASSERT_TRUE(a.ok());
  EXPECT_EQ(a.files, b.files);
  EXPECT_EQ(a.files.size(), 7u);
}

// Each refused key stands alone beside one valid entry, so the message can come from no other key.
// Entry number 5 must be reported at the key, before the writer notices that entry 0 has no key.
TEST(DictRoundTripTest, WriterRefusesWhatTheFilesCannotHold) {
  const struct {
    DictSourceKey key;
    const char* error;
  } kCases[] = {
      {{u"", u"h", 0}, "key 0 is empty"},
      {{std::u16string(64, u'a'), u"h", 0}, "key 0 is longer than 63 units"},
      {{u"a", std::u16string(256, u'h'), 0}, "key 0: headword longer than 255 units"},
      {{u"a", u"h", 5}, "key 0 names no entry"},
  };
  for (const auto& c : kCases) {
    DictSource s;
    s.entries = {{u"body"}};
    s.keys = {c.key};
    EXPECT_EQ(WriteDictionary(s).error, c.error);
  }
  DictSource orphan;
  orphan.entries = {{u"a"}, {u"b"}};
  orphan.keys = {{u"a", u"a", 0}};
  EXPECT_EQ(WriteDictionary(orphan).error, "entry 1 has no key");
  // The limits are inclusive: 63 and 255 units are accepted, one more is refused above.
  EXPECT_TRUE(WriteDictionary([] {
                DictSource s;
                s.entries = {{u"b"}};
                s.keys = {{std::u16string(63, u'a'), std::u16string(255, u'h'), 0}};
                return s;
              }())
                  .ok());
}

}  // namespace
}  // namespace qvt::lookup
