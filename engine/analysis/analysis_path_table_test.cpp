#include "engine/analysis/analysis_path_table.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/analysis/segmentation_walk.h"
#include "engine/analysis/translation_order.h"
#include "engine/exchange/morpheme_line_writer.h"

namespace qvt::engine {
namespace {

// Entry 0 is the sentence start; every later entry is added with `preds`.
std::int32_t add(PathTable& t, std::int32_t start, std::int32_t end, std::vector<std::int32_t> preds,
                 std::int64_t cost = 0) {
  const std::int32_t e = t.Add({.node = 0, .start = start, .end = end, .cost = cost});
  t.SetPredecessors(e, preds);
  return e;
}

std::vector<std::int32_t> Group(const SegmentationWalk& walk, std::size_t g) {
  return {walk.group(g).begin(), walk.group(g).end()};
}

TEST(PathTable, PredecessorListsKeepAtMost499) {
  PathTable t;
  t.Reset(4);
  t.Add({});
  for (int i = 0; i < 600; ++i) add(t, 0, 2, {0});
  ConnectionCache cache;
  const auto reaching = t.CollectPredecessors(2);
  ASSERT_EQ(reaching.size(), 600u);
  const std::int32_t e = t.Link(cache, reaching, {.node = 1, .position = 2, .length = 2, .word_cost = 5, .cache_key = 3},
                                [](std::size_t) { return 1; });
  ASSERT_GE(e, 0);
  EXPECT_EQ(t.predecessors(e).size(), kMaxPredecessors);
  EXPECT_EQ(t.best_predecessor(e), reaching.front());
  EXPECT_EQ(t[e].cost, ConnectionWeight + 5);
  // A second node of the same class shares the search.
  const std::int32_t again = t.Link(cache, reaching, {.node = 2, .position = 2, .length = 4, .word_cost = 7, .cache_key = 3},
                                    [](std::size_t) -> std::int64_t { ADD_FAILURE() << "searched again"; return 1; });
  EXPECT_EQ(t[again].cost, ConnectionWeight + 7);
  EXPECT_EQ(t.predecessors(again).size(), kMaxPredecessors);
}

TEST(PathTable, LinkKeepsTheFirstOfEqualTotalsAndSkipsWhatCannotConnect) {
  PathTable t;
  t.Reset(6);
  t.Add({});
  const std::int32_t a = add(t, 0, 2, {0}, 100), b = add(t, 0, 2, {0}, 60), c = add(t, 0, 2, {0}, 140);
  ConnectionCache cache;
  const auto reaching = t.CollectPredecessors(2);
  // Totals: a 100+40, b 60+80 (equal), c cannot connect.
  const std::int32_t e = t.Link(cache, reaching, {.node = 1, .position = 2, .length = 2, .cache_key = 1},
                                [&](std::size_t i) { return reaching[i] == a ? 1 : reaching[i] == b ? 2 : 0; });
  EXPECT_EQ(std::vector<std::int32_t>(t.predecessors(e).begin(), t.predecessors(e).end()),
            (std::vector<std::int32_t>{a, b}));
  EXPECT_EQ(t.Link(cache, reaching, {.node = 2, .position = 2, .length = 2, .cache_key = 2},
                   [](std::size_t) { return 0; }),
            -1);
  (void)c;
}

TEST(ConnectionCache, HitsOnlyTheSameKeyPositionAndTag) {
  ConnectionCache cache;
  EXPECT_EQ(cache.Find(3, 2, 0), nullptr);
  cache.Store(3, 2, 7, 100, 0);
  cache.Store(4, 2, 8, 200, 1);
  ASSERT_NE(cache.Find(3, 2, 0), nullptr);
  EXPECT_EQ(cache.Find(3, 2, 0)->path, 7);
  EXPECT_EQ(cache.Find(4, 2, 1)->cost, 200);
  EXPECT_EQ(cache.Find(4, 2, 0), nullptr);  // another tag
  EXPECT_EQ(cache.Find(5, 2, 0), nullptr);
  cache.Store(3, 2, 9, 50, 0);  // a later search of the key replaces the first
  EXPECT_EQ(cache.Find(3, 2, 0)->path, 9);
  // The next position's searches start afresh.
  cache.Store(5, 4, 10, 10, 0);
  EXPECT_EQ(cache.Find(3, 4, 0), nullptr);
  EXPECT_EQ(cache.Find(3, 2, 0), nullptr);
  EXPECT_EQ(cache.Find(5, 4, 0)->path, 10);
  cache.Store(static_cast<std::int32_t>(ConnectionCache::kSize), 4, 11, 0, 0);
  EXPECT_EQ(cache.Find(static_cast<std::int32_t>(ConnectionCache::kSize), 4, 0), nullptr);
  cache.Clear();
  EXPECT_EQ(cache.Find(5, 4, 0), nullptr);
  // The next sentence's search at the same position does not revive the
  // entries of the sentence before.
  cache.Store(6, 4, 12, 0, 0);
  EXPECT_EQ(cache.Find(5, 4, 0), nullptr);
  EXPECT_EQ(cache.Find(6, 4, 0)->path, 12);
}

TEST(PathTable, MergeKeepsOnlyTheCheapestPredecessors) {
  PathTable t;
  t.Reset(6);
  t.Add({});
  const std::int32_t a = add(t, 0, 2, {0}, 50), b = add(t, 0, 2, {0}, 30);
  const std::int32_t x = add(t, 2, 4, {a});
  EXPECT_EQ(t.MergePredecessor(x, b, 0), 30);
  EXPECT_EQ(std::vector<std::int32_t>(t.predecessors(x).begin(), t.predecessors(x).end()),
            (std::vector<std::int32_t>{b}));
}

// Regression: the walk over a text of many thousand words must not recurse.
TEST(SegmentationWalk, WalksAVeryLongChainWithoutRecursion) {
  constexpr int kWords = 200000;
  PathTable t;
  t.Reset(2 * kWords);
  t.Add({});
  std::int32_t previous = 0;
  for (int i = 0; i < kWords; ++i) previous = add(t, 2 * i, 2 * i + 2, {previous});
  const std::int32_t end = add(t, 2 * kWords, 2 * kWords, {previous});
  SegmentationWalk walk;
  ASSERT_TRUE(walk.Walk(t, end));
  ASSERT_EQ(walk.group_count(), static_cast<std::size_t>(kWords));
  EXPECT_EQ(Group(walk, 0), std::vector<std::int32_t>{1});
}

// The walker is kept from table to table, as an analysis keeps it from
// sentence to sentence: marks of an earlier walk never hide an entry.
TEST(SegmentationWalk, GroupsGatherEveryReadingOfOneStretch) {
  PathTable t;
  SegmentationWalk walk;
  for (int round = 0; round < 3; ++round) {
    t.Reset(8);
    t.Add({});
    const std::int32_t a = add(t, 0, 4, {0}), b = add(t, 0, 4, {0}), c = add(t, 4, 6, {a, b});
    const std::int32_t end = add(t, 6, 6, {c});
    ASSERT_TRUE(walk.Walk(t, end));
    ASSERT_EQ(walk.group_count(), 2u);
    EXPECT_EQ(Group(walk, 0), (std::vector<std::int32_t>{a, b}));
    EXPECT_EQ(Group(walk, 1), (std::vector<std::int32_t>{c}));
  }
  EXPECT_FALSE(walk.Walk(t, -1));
  EXPECT_EQ(walk.group_count(), 0u);
}

TEST(TranslationOrder, RankedCandidatesTakeTheRankedPlacesInFileOrder) {
  struct Case {
    std::vector<std::int32_t> records, ids;
    std::vector<std::size_t> arrangement;
  };
  const Case cases[] = {
      {{5, 0, 7, 9}, {9, 5}, {3, 1, 2, 0}},       // 7 is not in the file and keeps its place
      {{5, 7}, {}, {0, 1}},                       // nothing in the file: dictionary order
      {{-1, 5, 7}, {7, 11, 5}, {0, 2, 1}},        // an id without a candidate is skipped
      {{5, 5, 7}, {7, 5}, {2, 1, 0}},             // only the first candidate of a record is ranked
  };
  for (const Case& c : cases) EXPECT_EQ(TranslationOrder(c.records, c.ids), c.arrangement);
}

TEST(MorphemeLineWriter, WritesEightFieldsThatTheReaderTakesBack) {
  std::string text;
  AppendMorphemeLine_JK(text, {false, "yomu", "yomu", {2, 1, 9, 2}, "ilgda", "7", "U", "12100"});
  AppendMorphemeLine_JK(text, {true, "yomu", "yomu", {2, 1, 9, 2}, "bogi", "", "", ""});
  EXPECT_EQ(text, "\tyomu\tyomu\t02010902\tilgda\t7\tU\t12100\nD\tyomu\tyomu\t02010902\tbogi\t\t\t\n");
  text += "E\n";
  const MorphemeText read = read_morpheme_words(text);
  ASSERT_EQ(read.error, MorphemeLineError::None);
  ASSERT_EQ(read.words.size(), 1u);
  EXPECT_EQ(read.words[0].line.korean, "ilgda");
  EXPECT_EQ(read.words[0].line.codes.conj_form, 2);
  EXPECT_EQ(FormatCodes({99, 0, 0, 0}), "99000000");
}

}  // namespace
}  // namespace qvt::engine
