/*
 * Checks the prefix search against a brute-force scan, and checks when a search stops. Search
 * flattens the visits into (length, record) pairs, so one comparison covers which headwords match,
 * in what order and with which records. The random generator has a fixed seed, so a failing round,
 * printed by its number, fails again on the next run.
 */
#include "engine/common/sysdic_prefix_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

namespace qvt::engine {
namespace {

using Found = std::vector<std::pair<std::size_t, std::int32_t>>;  // (length, record)

Found Search(const SysDicPrefixIndex& index, std::string_view text) {
  Found found;
  index.ForEachPrefix(text, [&](std::span<const std::int32_t> records, std::size_t length) {
    for (std::int32_t r : records) found.emplace_back(length, r);
    return 0;
  });
  return found;
}

// Against every headword tried in turn, over random keys whose bytes sit on
// both sides of 0x80 (so that a signed byte order would show), repeated
// headwords and texts that run past, stop inside or miss the keys.
TEST(SysDicPrefixIndex, FindsWhatAScanOfEveryHeadwordFinds) {
  std::mt19937 random(7);
  const char alphabet[] = {'\x01', 'a', 'b', '\x7f', '\x80', '\x81', '\x82', '\xfe', '\xff'};
  auto word = [&](std::size_t max) {
    std::string w(1 + random() % max, ' ');
    for (char& c : w) c = alphabet[random() % sizeof alphabet];
    return w;
  };
  std::vector<std::string> headwords;
  for (int i = 0; i < 600; ++i) headwords.push_back(word(6));
  for (int i = 0; i < 50; ++i) headwords.push_back(headwords[random() % headwords.size()]);
  std::vector<std::vector<std::int32_t>> records(headwords.size());
  std::vector<SysDicPrefixIndex::Entry> entries;
  // Entry i holds records 2i + 1 and 2i + 2 (entry 3 holds 7 and 8), so a record number tells
  // which entry it came from. Entries are views: both vectors have their final size before the
  // first view is taken.
  for (std::size_t i = 0; i < headwords.size(); ++i) {
    records[i] = {static_cast<std::int32_t>(2 * i + 1), static_cast<std::int32_t>(2 * i + 2)};
    entries.push_back({headwords[i], records[i]});
  }
  entries.push_back({"", records[0]});  // never a match
  SysDicPrefixIndex index;
  index.Build(entries);

  for (int t = 0; t < 2000; ++t) {
    const std::string text = t % 2 ? word(9) : headwords[random() % headwords.size()] + word(3);
    Found expected;
    for (std::size_t length = 1; length <= text.size(); ++length)
      for (std::size_t i = 0; i < headwords.size(); ++i)
        if (headwords[i] == std::string_view(text).substr(0, length))
          for (std::int32_t r : records[i]) expected.emplace_back(length, r);
    ASSERT_EQ(Search(index, text), expected) << t;
  }
}

TEST(SysDicPrefixIndex, AVisitThatAnswersEndsTheSearch) {
  const std::vector<std::int32_t> one{1}, two{2};
  SysDicPrefixIndex index;
  EXPECT_TRUE(Search(index, "ab").empty());  // nothing built yet
  const std::vector<SysDicPrefixIndex::Entry> entries{{"a", one}, {"ab", two}};
  index.Build(entries);
  int calls = 0;
  EXPECT_EQ(index.ForEachPrefix("abc", [&](std::span<const std::int32_t>, std::size_t) { return ++calls == 1 ? 5 : 0; }),
            5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Search(index, "").empty());
  // The root and the state of "a" both get base 159 here, so byte 'b' (98) leads from the root to
  // unit 257, which belongs to "ab". Its parent is 256, not 0, so the search refuses it.
  EXPECT_EQ(Search(index, "b"), Found{});
}

}  // namespace
}  // namespace qvt::engine
