// Paging of the dictionary hit list and the held-down key, over 1,100 keys.
#include <gtest/gtest.h>

#include <cstdio>

#include "lookup/window/window_test_support.h"

namespace qvt::lookup {
namespace {

using platform::DialogEventKind;
using test::Window;

// Zero padding makes text order agree with number order, so k0499 sorts right before k0500. Five
// characters are copied whatever n is, so n must stay within 0 to 9999.
std::u16string KeyName(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "k%04d", n);
  return std::u16string(text, text + 5);
}

std::string Item(int n) { return "[" + test::Utf8(KeyName(n)) + "]"; }

DictSource ManyKeys() {
  std::vector<std::u16string> keys;
  for (int i = 0; i < 1100; ++i) keys.push_back(KeyName(i));
  return test::Keys(1, keys);
}

// Each test starts from a committed search for k0500, which lists k0500 to k0514 with the first
// selected. That leaves 500 earlier and 585 later keys to page into.
struct PagingTest : ::testing::Test {
  Window w{test::Keys(0, {u"x"}), ManyKeys()};
  const int list = ListOf(1, kDictionaryKind);
  void SetUp() override {
    ASSERT_TRUE(w.dlg->OnInitDialog());
    ASSERT_EQ(w.dlg->page_size(), 15);
    w.view.control(id::kKoreanBox).text = "k0500";
    w.Enter(id::kKoreanBox);
    ASSERT_EQ(w.view.item_count(list), 15);
    ASSERT_EQ(w.Selected(list), Item(500));
  }
  void Select(int index) {
    w.view.set_selection(list, index);
    w.Event(DialogEventKind::SelectionChanged, list);
  }
};

// The expected numbers follow from 15 items and 10 visible rows. Page Up at index 3 loads 10 - 1 =
// 9 earlier entries: the count becomes 24, the first key 491, and index 3 now holds k0494. Page
// Down at index 10 loads 9 later ones and moves to index 19, k0519.
TEST_F(PagingTest, EachTriggerLoadsItsHitsAndSetsTheSelection) {
  struct Case {
    const char* name;
    int select;  // before the trigger
    int top;
    DialogEventKind kind;
    int key;
    int count_after;
    int first_after, last_after;  // key numbers at both ends
    int selected_after;           // key number; -1: the selection is left alone
    bool consumed;
  } cases[] = {
      {"line-up at the top", 0, 0, DialogEventKind::LineUp, 0, 16, 499, 514, -1, false},
      {"line-down with the last item shown", 0, 5, DialogEventKind::LineDown, 0, 16, 500, 515, -1, false},
      {"line-down with the last item hidden", 0, 0, DialogEventKind::LineDown, 0, 15, 500, 514, -1, false},
      {"Up on the first item", 0, 0, DialogEventKind::KeyDown, platform::kKeyUp, 16, 499, 514, 499, true},
      {"Up below the first item", 1, 0, DialogEventKind::KeyDown, platform::kKeyUp, 15, 500, 514, -1, false},
      {"Page Up within the first rows", 3, 0, DialogEventKind::KeyDown, platform::kKeyPageUp, 24, 491, 514, 494,
       true},
      {"Down on the last item", 14, 5, DialogEventKind::KeyDown, platform::kKeyDown, 16, 500, 515, 515, true},
      {"Page Down near the end", 10, 5, DialogEventKind::KeyDown, platform::kKeyPageDown, 24, 500, 523, 519, true},
      {"Page Down far from the end", 2, 0, DialogEventKind::KeyDown, platform::kKeyPageDown, 15, 500, 514, -1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Select(c.select);
    w.view.control(list).top = c.top;
    // Counted after Select, which can write a page of its own, so the difference below belongs to
    // the trigger alone.
    std::size_t pages = w.Pane(PaneOf(1, 1)).written().size();
    bool consumed = w.Event(c.kind, list, c.key);
    EXPECT_EQ(consumed, c.consumed);
    ASSERT_EQ(w.view.item_count(list), c.count_after);
    EXPECT_EQ(w.Items(list).front(), Item(c.first_after));
    EXPECT_EQ(w.Items(list).back(), Item(c.last_after));
    EXPECT_EQ(w.dlg->current_tab().hits.size(), static_cast<std::size_t>(c.count_after));
    if (c.selected_after >= 0) {
      EXPECT_EQ(w.Selected(list), Item(c.selected_after));
      EXPECT_EQ(w.Pane(PaneOf(1, 1)).written().size(), pages + 1) << "the new selection's entry is shown";
    }
  }
}

// Starting at k0050 leaves keys on both sides, so the limit is what stops loading in either
// direction. With 10 rows visible, a top of the limit less 10 shows the last item, so LineDown
// does ask for more and gets nothing.
TEST_F(PagingTest, NothingIsLoadedPastTheListLimit) {
  w.view.control(id::kKoreanBox).text = "k0050";
  w.Enter(id::kKoreanBox);
  EXPECT_EQ(w.dlg->LoadForward(2000), kMaxListItems - 15);
  EXPECT_EQ(w.view.item_count(list), kMaxListItems);
  w.view.control(list).top = kMaxListItems - 10;
  w.Event(DialogEventKind::LineDown, list);
  EXPECT_EQ(w.view.item_count(list), kMaxListItems);
  Select(kMaxListItems - 1);
  EXPECT_FALSE(w.Event(DialogEventKind::KeyDown, list, platform::kKeyDown));
  EXPECT_EQ(w.dlg->LoadBackward(5), 0);
  EXPECT_EQ(w.Items(list).front(), Item(50));
}

// The pattern lists k0500 to k0514 first. Scrolling up would reach k0499, which does not match, so
// LoadBackward returns 0 here, while scrolling down adds the next match, k0515.
TEST_F(PagingTest, NoBackwardPagingAfterAWildcardSearch) {
  w.view.control(id::kKoreanBox).text = "k05*";
  w.Enter(id::kKoreanBox);
  ASSERT_TRUE(w.dlg->wildcard());
  ASSERT_EQ(w.Items(list).front(), Item(500));
  w.Event(DialogEventKind::LineUp, list);
  EXPECT_EQ(w.Items(list).front(), Item(500));
  w.view.control(list).top = 5;
  w.Event(DialogEventKind::LineDown, list);
  EXPECT_EQ(w.Items(list).back(), Item(515)) << "forward paging continues the wildcard search";
}

// The first press comes without the repeat flag, so its entry is written; the four repeats move
// the selection on to index 5 without writing. The release shows that index, k0505, and clears the
// flag.
TEST_F(PagingTest, HeldDownKeyShowsTheEntryOnceOnRelease) {
  RecordingPane& pane = w.Pane(PaneOf(1, 1));
  std::size_t pages = pane.written().size();
  for (int i = 1; i <= 5; ++i) {
    w.Event(DialogEventKind::KeyDown, list, platform::kKeyDown, /*repeat=*/i > 1);
    Select(i);
  }
  EXPECT_EQ(pane.written().size(), pages + 1) << "only the first press, before the key repeats";
  w.Event(DialogEventKind::KeyUp, list, platform::kKeyDown);
  ASSERT_EQ(pane.written().size(), pages + 2);
  EXPECT_NE(pane.last().find(u"body of k0505"), std::u16string::npos);
  w.Event(DialogEventKind::KeyUp, list, platform::kKeyDown);
  EXPECT_EQ(pane.written().size(), pages + 2) << "a second release shows nothing";
}

}  // namespace
}  // namespace qvt::lookup
