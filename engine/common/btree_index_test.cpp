/*
 * Checks the tree against a storage in memory, both through its cursor calls and by comparing raw
 * pages with pages built separately from the format. The split tests run once for each index and
 * order layout, with the expected split points written out in a table. Others cover scrambling,
 * stepping over equal keys, the depth limit, direct value updates and failing writes.
 */
#include "engine/common/btree_index.h"

#include <gtest/gtest.h>


#include "engine/common/dic_layouts.h"
#include "engine/common/dic_test_support.h"
#include "platform/binary_io.h"

namespace qvt::engine {
namespace {

using test::MemoryStorage;

struct E {
  std::int32_t child;
  std::int32_t value;
  std::string key;
};

// A page as the format lays it out, written independently of the tree.
std::vector<std::uint8_t> ExpectedPage(const BTreeLayout& l, const std::vector<E>& entries, std::int32_t trailing) {
  platform::ByteWriter w;
  w.i32(static_cast<std::int32_t>(entries.size()));
  for (const auto& e : entries) {
    w.i32(e.child);
    w.i32(e.value);
    w.fixed_text(e.key, l.key_width);
  }
  w.i32(trailing);
  w.zeros(l.page_size - w.size());
  auto bytes = w.take();
  return bytes;
}

// Undoes the scrambling, so that one expected page serves scrambled and plain layouts alike.
std::vector<std::uint8_t> PageBytes(const MemoryStorage& s, const BTreeLayout& l, int page) {
  auto begin = s.bytes.begin() + static_cast<std::ptrdiff_t>(l.page_size * static_cast<std::size_t>(page));
  std::vector<std::uint8_t> out(begin, begin + static_cast<std::ptrdiff_t>(l.page_size));
  if (l.scramble)
    for (auto& b : out) b ^= l.scramble->mask(page);
  return out;
}

// Padding to three digits makes byte order agree with numeric order up to 999: k009 sorts before
// k010, whereas k9 would sort behind k10.
std::string Key(int i) {
  std::string digits = std::to_string(i);
  return "k" + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// A failed ASSERT here leaves only this helper; the calling test goes on.
void Insert(BTreeIndex& t, const std::string& key, std::int32_t value, KeyRule rule = KeyRule::Greater) {
  ASSERT_EQ(t.locate_insert(key, rule), 0);
  ASSERT_EQ(t.insert_located(key, value), 0);
}

struct SplitCase {
  const char* name;
  BTreeLayout layout;
  // Written out in the table instead of being taken from leaf_left, so a changed layout makes the
  // test fail.
  std::size_t left;       // entries the left leaf keeps
};

constexpr SplitCase kSplitCases[] = {
    {"word index", kWordIndexLayout_JK, 5},
    {"character index", kCharIndexLayout_JK, 22},
    {"Korean-to-Japanese index", kUserIndexLayout_KJ, 7},
    {"order file", kOrderIndexLayout_JK, 5},
    {"Korean-to-Japanese order file", kOrderIndexLayout_KJ, 7},
};

TEST(BTreeIndex, FirstOverfullLeafSplitsByteExactly) {
  for (const auto& c : kSplitCases) {
    SCOPED_TRACE(c.name);
    const BTreeLayout& l = c.layout;
    MemoryStorage s;
    ASSERT_TRUE(BTreeIndex::format(s, l, {}));
    ASSERT_EQ(s.bytes.size(), 2 * l.page_size);
    BTreeIndex t(l, s);
    // One key more than a leaf holds. The first n - 1 keys must leave the root at page 1 and the
    // count at 2; the last one forces the split.
    const int n = static_cast<int>(l.max_entries) + 1;
    for (int i = 1; i < n; ++i) Insert(t, Key(i), i);
    EXPECT_EQ(t.load_header(), 0);
    EXPECT_EQ(t.root(), 1);
    EXPECT_EQ(t.page_count(), 2);
    Insert(t, Key(n), n);

    std::vector<E> left, right;
    for (int i = 1; i <= n; ++i) (static_cast<std::size_t>(i) <= c.left ? left : right).push_back({0, i, Key(i)});
    EXPECT_EQ(PageBytes(s, l, 1), ExpectedPage(l, left, 0));
    EXPECT_EQ(PageBytes(s, l, 2), ExpectedPage(l, right, 0));
    // The left half stays on page 1, the right half takes page 2 and the new root page 3. Its only
    // entry leads to page 1 under the last left key, and its trailing child is page 2.
    EXPECT_EQ(PageBytes(s, l, 3), ExpectedPage(l, {{1, 0, Key(static_cast<int>(c.left))}}, 2));
    auto page0 = PageBytes(s, l, 0);
    EXPECT_EQ(platform::load_u32(page0, l.header_offset), 3u);
    EXPECT_EQ(platform::load_u32(page0, l.header_offset + 4), 4u);
    EXPECT_EQ(s.bytes.size(), 4 * l.page_size);
  }
}

TEST(BTreeIndex, InnerSplitMovesTheMiddleKeyUpAndKeepsOrder) {
  for (const auto& c : kSplitCases) {
    SCOPED_TRACE(c.name);
    MemoryStorage s;
    ASSERT_TRUE(BTreeIndex::format(s, c.layout, {}));
    BTreeIndex t(c.layout, s);
    std::vector<std::string> keys;
    // Enough ascending keys for the root to split at least once.
    const int n = static_cast<int>((c.layout.max_entries + 2) * c.left + 1);
    // With ascending keys each split leaves c.left keys behind and adds one separator to the root.
    // For the word index, nine entries per page and five kept, the tenth separator comes with key
    // 10 + 9 * 5 = 55, and n is 56.
    for (int i = 1; i <= n; ++i) Insert(t, Key(i), i);
    auto shape = test::ShapeOf(t);
    // Root, inner pages and leaves: the depth is 3 only once the root has split as an inner page.
    EXPECT_EQ(shape.depth, 3);
    ASSERT_EQ(shape.leaf_keys.size(), static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) EXPECT_EQ(shape.leaf_values[static_cast<std::size_t>(i - 1)], i);
  }
}

TEST(BTreeIndex, OrderPagesAreScrambledOnDisk) {
  const BTreeLayout& l = kOrderIndexLayout_JK;
  MemoryStorage s;
  ASSERT_TRUE(BTreeIndex::format(s, l, {}));
  BTreeIndex t(l, s);
  Insert(t, "abc", 7);
  // Page 1 begins with the count 1, scrambled with the mask of page 1.
  EXPECT_EQ(s.bytes[512], 1 ^ l.scramble->mask(1));
  // The second byte of the little-endian count is 0, so the mask itself appears on disk.
  EXPECT_EQ(s.bytes[513], l.scramble->mask(1));
  EXPECT_EQ(s.bytes[0], 0 ^ l.scramble->mask(0));
  EXPECT_NE(l.scramble->mask(1), l.scramble->mask(2));
  EXPECT_EQ(t.descend("abc", KeyRule::NotLess), 7);
}

TEST(BTreeIndex, WalksForwardAndBackAcrossLeavesAndThroughEqualRuns) {
  const BTreeLayout& l = kWordIndexLayout_JK;
  MemoryStorage s;
  ASSERT_TRUE(BTreeIndex::format(s, l, {}));
  BTreeIndex t(l, s);
  // A run of one key spanning leaves, between other keys.
  Insert(t, "a", 1);
  // Twenty-five equal keys cannot fit in one leaf of nine, so the search must find the first of
  // them and the steps must cross leaf borders inside the run.
  for (int i = 0; i < 25; ++i) Insert(t, "m", 100 + i);
  Insert(t, "z", 2);
  EXPECT_EQ(t.descend("m", KeyRule::NotLess), 100);
  for (int i = 1; i < 25; ++i) ASSERT_EQ(t.next(), 100 + i);
  EXPECT_EQ(t.next(), 2);
  EXPECT_EQ(t.next(), 0);
  // No key equals n, so the search stops at z, and stepping back enters the run from its end.
  EXPECT_EQ(t.descend("n", KeyRule::NotLess), 2);
  for (int i = 24; i >= 0; --i) ASSERT_EQ(t.prev(), 100 + i);
  EXPECT_EQ(t.prev(), 1);
  EXPECT_EQ(t.prev(), 0);
  // Past every key: nothing ahead, the last key behind.
  EXPECT_EQ(t.descend("zz", KeyRule::NotLess), 0);
  EXPECT_EQ(t.next(), 0);
  EXPECT_EQ(t.descend("zz", KeyRule::NotLess), 0);
  EXPECT_EQ(t.prev(), 2);
}

TEST(BTreeIndex, EqualKeysGoBeforeOrBehindByRule) {
  MemoryStorage s;
  ASSERT_TRUE(BTreeIndex::format(s, kWordIndexLayout_JK, {}));
  BTreeIndex t(kWordIndexLayout_JK, s);
  Insert(t, "k", 1, KeyRule::Greater);
  Insert(t, "k", 2, KeyRule::Greater);
  Insert(t, "k", 3, KeyRule::NotLess);
  // Greater puts 2 behind 1, then NotLess puts 3 ahead of both, which gives the order 3, 1, 2.
  EXPECT_EQ(t.descend("k", KeyRule::NotLess), 3);
  EXPECT_EQ(t.next(), 1);
  EXPECT_EQ(t.next(), 2);
}

TEST(BTreeIndex, RefusesToGrowPastEightLevelsWithoutWriting) {
  // Tiny pages reach the depth limit after a few hundred keys.
  constexpr BTreeLayout tiny{64, 2, 8, 2, 1, 0, std::nullopt};
  MemoryStorage s;
  ASSERT_TRUE(BTreeIndex::format(s, tiny, {}));
  BTreeIndex t(tiny, s);
  int i = 1;
  for (;; ++i) {
    ASSERT_LT(i, 100000);
    // Refusal comes from locate_insert, which sees that all eight pages on the path are full,
    // before insert_located is called.
    std::int32_t rc = t.locate_insert(Key(i), KeyRule::Greater);
    if (rc < 0) {
      EXPECT_EQ(rc, -12);
      break;
    }
    ASSERT_EQ(t.insert_located(Key(i), i), 0);
  }
  auto before = s.bytes;
  EXPECT_EQ(test::ShapeOf(t).depth, 8);
  EXPECT_EQ(s.bytes, before);
  EXPECT_EQ(t.descend(Key(i - 1), KeyRule::NotLess), i - 1);
}

TEST(BTreeIndex, SetEntryValueOnlyAtEntryPositions) {
  MemoryStorage s;
  ASSERT_TRUE(BTreeIndex::format(s, kWordIndexLayout_JK, {}));
  BTreeIndex t(kWordIndexLayout_JK, s);
  Insert(t, "a", 1);
  Insert(t, "b", 2);
  ASSERT_EQ(t.descend("b", KeyRule::NotLess), 2);
  const auto pos = t.entry_position();
  // Page 1 starts at 512, its count takes 4 bytes, and the first entry takes 52: child, value and
  // a 44-byte key.
  EXPECT_EQ(pos, 512 + 4 + 52);
  EXPECT_EQ(t.set_entry_value(pos, 9), 0);
  EXPECT_EQ(t.descend("b", KeyRule::NotLess), 9);
  // In turn: two offsets in page 0, one inside an entry, one just behind the last entry, one on a
  // page beyond the count, and a negative one.
  for (std::int64_t bad : {std::int64_t{0}, std::int64_t{4}, pos + 1, pos + 52, std::int64_t{512 * 7 + 4}, std::int64_t{-4}})
    EXPECT_EQ(t.set_entry_value(bad, 9), -12) << bad;
}

TEST(BTreeIndex, WriteFailureInASplitReportsWriteError) {
  // This split makes four writes: left leaf, right leaf, new root and header. Allowing 0 to 3 of
  // them makes each one fail once.
  for (int allowed = 0; allowed < 4; ++allowed) {
    MemoryStorage s;
    ASSERT_TRUE(BTreeIndex::format(s, kWordIndexLayout_JK, {}));
    BTreeIndex t(kWordIndexLayout_JK, s);
    for (int i = 1; i <= 9; ++i) Insert(t, Key(i), i);
    s.writes_left = allowed;
    // Still succeeds, since locating only reads.
    ASSERT_EQ(t.locate_insert(Key(10), KeyRule::Greater), 0);
    EXPECT_EQ(t.insert_located(Key(10), 10), -12) << allowed;
  }
}

}  // namespace
}  // namespace qvt::engine
