// A long random run of inserts, deletes and searches checked against a plain
// in-memory model, for the sizes of both engines' user dictionaries, and for
// the record groups of the Korean-to-Japanese one.
#include "engine/common/indexed_dic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>

#include "engine/common/dic_layouts.h"
#include "engine/common/dic_test_support.h"
#include "engine/common/user_dic_kj.h"

namespace qvt::engine {
namespace {

using test::MemoryStorage;

// The four id bytes at 50 to 53 lie behind the longest key of 45 bytes and inside the 60 bytes
// SameId compares, so records with equal keys still differ.
constexpr std::size_t kIdOffset = 50;

bool SameId(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  return std::memcmp(a.data(), b.data(), 60) == 0;
}

struct ModelCase {
  const char* name;
  DicLayout layout;
  std::size_t max_key;
};

const ModelCase kCases[] = {
    {"Japanese-to-Korean word files", {kWordDataLayout_JK, kWordIndexLayout_JK, kWordHeadwordWidth_JK, SameId}, 41},
    {"Korean-to-Japanese files", {kUserDataLayout_KJ, kUserIndexLayout_KJ, kUserHeadwordWidth_KJ, SameId}, 45},
};

// Deleted numbers stay in `order`, just as the index keeps their entries, and are filtered out
// only when the model is asked for live records.
struct Model {
  std::vector<std::pair<std::string, std::int32_t>> order;  // index order
  std::set<std::int32_t> deleted;

  std::int32_t first_live(const std::string& key, bool equal) const {
    for (const auto& [k, n] : order) {
      if (k < key || deleted.count(n)) continue;
      // `order` is sorted, so the first live key not less than the wanted one decides both modes:
      // if it is greater, an equal search has failed.
      return (!equal || k == key) ? n : 0;
    }
    return 0;
  }
  std::vector<std::int32_t> live() const {
    std::vector<std::int32_t> out;
    for (const auto& [k, n] : order)
      if (!deleted.count(n)) out.push_back(n);
    return out;
  }
};

std::string RandomKey(std::mt19937& rng, std::size_t max_len) {
  // Few letters and short keys give long runs of equal keys across pages.
  std::uniform_int_distribution<int> letter(0, 3);
  std::uniform_int_distribution<std::size_t> len(1, 3);
  std::string key;
  for (std::size_t i = len(rng); i > 0; --i) key += static_cast<char>('a' + letter(rng));
  // The padding needs max_len to be at least the three letters a key may already have, or the
  // subtraction would wrap. With "ab" and 41, 39 letters are added.
  if (rng() % 16 == 0) key.append(max_len - key.size(), 'z');  // now and then a key of full length
  return key;
}

// Each step draws an insert half of the time, a deletion in two cases of ten and a search
// otherwise. The seed is fixed, so a failing step comes back on the next run.
TEST(IndexedDicModel, RandomOperationsMatchTheModel) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    MemoryStorage index, data;
    ASSERT_TRUE(BTreeIndex::format(index, c.layout.index, {}));
    ASSERT_EQ(RecordFile::format(data, c.layout.data, 0), 0);
    IndexedDic dic(c.layout, index, data);
    ASSERT_EQ(dic.data().load_header(), 0);
    std::mt19937 rng(20261217);
    Model model;
    std::int32_t count = 0;

    for (int step = 0; step < 1500; ++step) {
      const int op = static_cast<int>(rng() % 10);
      if (op < 5) {
        std::string key = RandomKey(rng, c.max_key);
        std::vector<std::uint8_t> rec(c.layout.data.record_length, 0);
        std::memcpy(rec.data(), key.data(), key.size());
        rec[c.layout.data.status_offset] = ' ';
        // The id equals the number the record is about to get, which makes each record unique and
        // lets find_exact at the end return one number only.
        platform::store_u32(rec, kIdOffset, static_cast<std::uint32_t>(count + 1));
        const int placement = static_cast<int>(rng() % 2);
        // Record numbers must run on from 1 without gaps, because the model uses its own count as
        // the number of the new record.
        ASSERT_EQ(dic.insert(rec, placement), ++count);
        auto cmp = [](const auto& e, const std::string& k) { return e.first < k; };
        // The two bounds mirror the two placements. With a1, b2, b3 in order, a new b4 placed
        // before gives a1, b4, b2, b3, and placed behind gives a1, b2, b3, b4.
        auto pos = placement == kPlaceBefore
                       ? std::lower_bound(model.order.begin(), model.order.end(), key, cmp)
                       : std::upper_bound(model.order.begin(), model.order.end(), key,
                                          [](const std::string& k, const auto& e) { return k < e.first; });
        model.order.insert(pos, {key, count});
      } else if (op < 7 && count > 0) {
        // The draw runs from 1 to count and may hit a record deleted earlier. The set ignores the
        // repeat, so the live count below must then stay unchanged.
        const auto n = static_cast<std::int32_t>(rng() % static_cast<unsigned>(count)) + 1;
        ASSERT_EQ(dic.mark_deleted(n), 0);
        model.deleted.insert(n);
        ASSERT_EQ(dic.data().header().LiveCount(), count - static_cast<std::int32_t>(model.deleted.size()));
      } else {
        std::string key = RandomKey(rng, c.max_key);
        const bool equal = rng() % 2 == 0;
        ASSERT_EQ(dic.find_first(key, equal ? kFindEqual : kFindNotLess), model.first_live(key, equal))
            << "step " << step << " key " << key;
      }
      if (step % 250 == 249) {
        std::vector<std::int32_t> forward;
        for (std::int32_t n = dic.first(); n > 0; n = dic.next_live()) forward.push_back(n);
        ASSERT_EQ(forward, model.live());
        std::vector<std::int32_t> backward;
        // This key sorts after each key made of the letters used here, so the search finds nothing
        // and leaves the index behind its last entry, from where prev_live walks the whole order
        // backwards.
        ASSERT_EQ(dic.find_first("\xff", kFindNotLess), 0);
        for (std::int32_t n = dic.prev_live(); n > 0; n = dic.prev_live()) backward.push_back(n);
        std::reverse(backward.begin(), backward.end());
        ASSERT_EQ(backward, model.live());
        auto shape = test::ShapeOf(dic.index());
        // Deleted records count here too: the tree must still hold one leaf value for each insert.
        ASSERT_EQ(shape.leaf_values.size(), model.order.size());
      }
    }
    // A record found again by its whole contents.
    std::vector<std::uint8_t> rec(c.layout.data.record_length, 0);
    ASSERT_EQ(dic.read_record(model.live().front()), 0);
    // The copy is needed because find_exact overwrites the buffer behind found() with each record
    // it reads.
    std::copy(dic.found().begin(), dic.found().end(), rec.begin());
    EXPECT_EQ(dic.find_exact(rec), model.live().front());
  }
}


// The Korean-to-Japanese dictionary's groups as a plain model: records by
// number with their key, mark, link, translation tag and mark of deletion.
struct GroupModel {
  struct Rec {
    std::string key;
    std::int16_t mark;
    // The distance in record numbers to the next member of the group: 1 is the following record,
    // -1 the one before, 2 skips one, and 0 ends the walk.
    std::int16_t link;
    int tag;
    bool deleted = false;
  };
  std::vector<Rec> recs;  // record n at n - 1
  std::int32_t deleted_count = 0;

  Rec& at(std::int32_t n) { return recs[static_cast<std::size_t>(n - 1)]; }
  std::int16_t link_of(std::int32_t n) const {
    // Outside the file the answer is 99, a link that no shape uses, so the neighbour tests in
    // erase simply fail at either end.
    return n >= 1 && n <= static_cast<std::int32_t>(recs.size()) ? recs[static_cast<std::size_t>(n - 1)].link : 99;
  }
  void mark(std::int32_t n) {
    if (!at(n).deleted) ++deleted_count;
    at(n).deleted = true;
  }
  // Deleting a record of mark 0 takes the members its links reach with it. Deleting another member
  // removes that one alone and mends the links of those left.
  void erase(std::int32_t n) {
    Rec& r = at(n);
    if (r.mark == 0) {
      // In the four-link shape stored as records 10, 11 and 12, the walk starts at 11, goes back
      // to 10, jumps by 2 to 12 and stops there.
      for (std::int32_t m = n;; m += at(m).link) {
        mark(m);
        if (at(m).link == 0) break;
      }
      return;
    }
    // A second deletion must not mend links again, since the first one has already routed the
    // group around this record.
    if (r.deleted) return;
    mark(n);
    // With records 10, 11 and 12 as above, deleting 10 points 11 straight at 12. Deleting 12
    // instead ends the chain at 10. The two cases between cut the link of a two-record group, from
    // the record behind or the one in front. The order matters: the neighbour behind is tested
    // first, because the record in front may belong to another group.
    if (r.link == 2) at(n + 1).link = 1;
    else if (link_of(n + 1) == -1) at(n + 1).link = 0;
    else if (link_of(n - 1) == 1) at(n - 1).link = 0;
    else if (link_of(n - 1) == -1) at(n - 2).link = 0;
  }
  // The walk starts at n, not at the head of the group: from record 10 of a three-record group it
  // tags 10 and 12 but not 11.
  void rewrite(std::int32_t n, int tag) {
    for (std::int32_t m = n;; m += at(m).link) {
      at(m).tag = tag;
      if (at(m).link == 0) break;
    }
  }
};

TEST(IndexedDicModel, KoreanToJapaneseGroupsMatchTheModel) {
  // The four shapes as (mark, link) in record order.
  const std::vector<std::vector<std::pair<std::int16_t, std::int16_t>>> kShapes = {
      {{0, 0}}, {{0, 1}, {1, 0}}, {{1, 0}, {0, -1}}, {{1, 2}, {0, -1}, {1, 0}}};
  auto index = std::make_unique<MemoryStorage>();
  auto data = std::make_unique<MemoryStorage>();
  ASSERT_TRUE(BTreeIndex::format(*index, kUserIndexLayout_KJ, {}));
  ASSERT_EQ(RecordFile::format(*data, kUserDataLayout_KJ, 0), 0);
  UserDic_KJ dic;
  ASSERT_EQ(dic.OpenStorage("model", std::move(index), std::move(data)), 0);
  std::mt19937 rng(20261218);
  GroupModel model;

  for (int step = 0; step < 1200; ++step) {
    const int op = static_cast<int>(rng() % 10);
    const auto count = static_cast<std::int32_t>(model.recs.size());
    // The test for zero makes the first step an insertion, so the draws below never take a
    // remainder by zero.
    if (op < 4 || count == 0) {
      // A group goes in as consecutive records, which its relative links depend on; the members
      // get keys of their own.
      for (const auto& [mark, link] : kShapes[rng() % kShapes.size()]) {
        DicRecord_KJ r{};
        const std::string key = RandomKey(rng, 200);
        set_field_text(r.Headword, key);
        r.Mark = mark;
        r.GroupLink = link;
        r.Status = ' ';
        dic.Record() = r;
        ASSERT_EQ(dic.Insert(kPlaceBehind), static_cast<std::int32_t>(model.recs.size() + 1));
        model.recs.push_back({key, mark, link, 0});
      }
    } else if (op < 7) {
      const auto n = static_cast<std::int32_t>(rng() % static_cast<unsigned>(count)) + 1;
      ASSERT_EQ(dic.Delete(n), 0) << "step " << step << " record " << n;
      model.erase(n);
    } else if (op < 8) {
      const auto n = static_cast<std::int32_t>(rng() % static_cast<unsigned>(count)) + 1;
      ASSERT_EQ(dic.LoadRecord(n), 0);
      // The step number serves as a tag that differs for each rewrite, so a record missed by the
      // group update shows up in the later comparison. New records start at 0 in both places.
      dic.Record().Weight = static_cast<std::int16_t>(step);
      ASSERT_EQ(dic.Rewrite(n), 0) << "step " << step << " record " << n;
      model.rewrite(n, step);
    } else {
      dic.Record() = DicRecord_KJ{};
      const std::string key = RandomKey(rng, 200);
      set_field_text(dic.Record().Headword, key);
      std::int32_t want = 0;
      for (std::int32_t n = 1; n <= count; ++n) {
        const auto& r = model.at(n);
        if (!r.deleted && r.key == key) {
          want = n;
          break;
        }
      }
      const std::int32_t got = dic.FindFirst(kFindEqual);
      // Only hit or miss is compared: `want` is the lowest matching number, while the index may
      // lead to another live record with the same key.
      ASSERT_EQ(got > 0, want > 0) << "step " << step << " key " << key;
      if (got > 0) {
        EXPECT_EQ(dic.Record().headword(), key);
        EXPECT_FALSE(model.at(got).deleted);
      }
    }
    ASSERT_EQ(dic.RecordCount() - dic.LiveCount(), model.deleted_count) << "step " << step;
    if (step % 200 == 199) {
      for (std::int32_t n = 1; n <= static_cast<std::int32_t>(model.recs.size()); ++n) {
        // The loop visits deleted records too, so a status above zero passes here and their links
        // and weights are compared as well.
        ASSERT_GE(dic.ReadRecord(n), 0);
        const auto& r = dic.ReadBuffer();
        const auto& m = model.at(n);
        ASSERT_EQ(r.GroupLink, m.link) << "record " << n;
        ASSERT_EQ(r.live(), !m.deleted) << "record " << n;
        ASSERT_EQ(r.Weight, m.tag) << "record " << n;
      }
    }
  }
}

}  // namespace
}  // namespace qvt::engine
