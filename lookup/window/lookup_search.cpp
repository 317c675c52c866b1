// The searches of the look-up window: text, wildcard and id searches into a
// tab's hit list, and the paging that extends the list at either end.
#include <algorithm>
#include <new>

#include "lookup/window/lookup_dlg.h"
#include "platform/code_page.h"
#include "platform/text_bounds.h"

namespace qvt::lookup {
namespace {

platform::CodePage PageOf(int direction) {
  return direction == 1 ? platform::CodePage::Cp949 : platform::CodePage::Cp932;
}

bool IsWildcard(std::u16string_view text) { return text.find_first_of(u"*?") != std::u16string_view::npos; }

}  // namespace

// The added 1 counts a partly visible last row: 768 / 14 gives 54, so 55 items. An item height of
// zero or less skips the division and takes the minimum.
int PageSizeFor(int screen_height, int item_height) {
  int size = item_height > 0 ? screen_height / item_height + 1 : kMinPageSize;
  return std::clamp(size, kMinPageSize, kFirstFillItems);
}

// The limit counts bytes of the direction's code page, not characters. A word within the limit
// comes back untouched, control bytes included; a longer one is cut and then also ends at its
// first control byte.
std::string CutSearchWord(const std::string& word, int direction) {
  if (word.size() <= kSearchCutBytes) return word;
  // Whole characters of the direction's own code page: a Korean word cut by
  // the Japanese lead bytes could lose half a syllable.
  auto is_lead = direction == 1 ? platform::is_uhc_lead : platform::is_sjis_lead;
  // A length one short of the limit can mean that a two-byte character straddles it. That
  // character is then kept whole, so the result may be one byte over the limit: with a limit of
  // 50, one ASCII letter followed by two-byte characters gives 49 and then 51.
  std::size_t n = platform::bounded_length(word, kSearchCutBytes, is_lead);
  if (n == kSearchCutBytes - 1 && is_lead(static_cast<unsigned char>(word[n])) && word.size() > kSearchCutBytes)
    n = kSearchCutBytes + 1;
  std::string cut = word.substr(0, n);
  auto control = std::find_if(cut.begin(), cut.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  cut.erase(control, cut.end());
  return cut;
}

// Returns nullopt when memory runs out, after telling the user. An empty string is an ordinary
// result, and Search gives up on both.
std::optional<std::u16string> CLookupDlg::SearchText(const std::string& word) {
  try {
    std::u16string text = platform::to_utf16(word, PageOf(direction_)).text;
    if (text.size() > kSearchUnits) {
      std::size_t n = kSearchUnits;
      if (n > 0 && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;  // no lone high surrogate
      text.resize(n);
    }
    return text;
  } catch (const std::bad_alloc&) {
    ports_.notifier.message_box(text::kMessageTitle, text::kNoMemory, platform::NotifyIcon::Warning);
    return std::nullopt;
  }
}

bool CLookupDlg::HasId(const TabState& tab, std::int32_t id) const {
  return std::any_of(tab.hits.begin(), tab.hits.end(), [id](const HitCursor& h) { return h.id == id; });
}

// Keeps tab.hits, tab.items and the list control in step, so one index means the same entry in all
// three. Any insertion has to go through all of them at the same end.
void CLookupDlg::AppendItem(TabState& tab, int list, const HitCursor& hit, bool at_front) {
  std::array<char, 1024> buffer{};
  hit.GetHeadword(ports_.set, buffer);
  std::string headword(buffer.data());
  // The cut comes before the conversion because this limit counts code page 949 bytes: a Hangul
  // syllable takes two there but three in UTF-8.
  if (hit.direction() == 1)
    headword.resize(platform::uhc_bounded_length(headword, kKoreanItemBytes - 1));
  std::string shown = platform::convert(headword, PageOf(hit.direction()), platform::CodePage::Utf8).bytes;
  if (at_front) {
    tab.hits.insert(tab.hits.begin(), hit);
    tab.items.insert(tab.items.begin(), headword);
    ports_.view.insert_item(list, 0, shown);
  } else {
    tab.hits.push_back(hit);
    tab.items.push_back(headword);
    ports_.view.insert_item(list, platform::DialogView::kNone, shown);
  }
}

// A null word repeats current_word_, and an id of 0 or more searches by id instead of text. With
// committed false, as while typing, the list is filled but nothing is selected. False means that
// no search was made or nothing was found.
bool CLookupDlg::Search(const std::string* word, std::int32_t id, bool committed) {
  DirectionState& d = state(direction_);
  if (!committed && d.kind != kDictionaryKind) return false;
  // This must run before d.kind picks the tab below, since it can change the kind. A null word on
  // the examples tab stays there and rewrites the examples.
  if (word != nullptr || d.kind == kHistoryKind || d.kind == kWordBookKind) SelectTab(direction_, kDictionaryKind);

  std::string used = word != nullptr ? *word : current_word_;
  std::u16string text;
  if (id < 0) {
    used = CutSearchWord(used, direction_);
    if (word == nullptr) current_word_ = used;
    std::optional<std::u16string> converted = SearchText(used);
    if (!converted || converted->empty()) return false;
    text = std::move(*converted);
  }

  TabState& tab = d.tab(d.kind);
  tab.word = used;
  // A committed word enters the input history at once. A typed one is marked pending, so that
  // half-typed words stay out until the user picks a hit.
  if (committed) {
    tab.history_pending = false;
    if (!used.empty()) ports_.host.AddToInputHistory(direction_, used);
  } else {
    tab.history_pending = true;
  }
  if (d.kind == kExamplesKind) {
    WriteExamples(true);
    return true;
  }

  // The text cannot be empty here, as an empty one returned above, so back() and front() are
  // valid. Method 1 turns 사 into 사*, method 2 turns 람 into *람, and an asterisk already there is
  // not doubled.
  if (id < 0 && method_ == 1 && text.back() != u'*') text.push_back(u'*');
  if (id < 0 && method_ == 2 && text.front() != u'*') text.insert(text.begin(), u'*');
  bool wild = id < 0 && IsWildcard(text);
  if (wild && !committed) return false;

  HitCursor cursor;
  cursor.SetDirection(direction_);
  bool found = true;
  if (id >= 0) {
    cursor.id = id;
    found = cursor.LoadById(ports_.set) != 0;
  } else if (wild) {
    found = SearchPattern(ports_.set, cursor, text) != 0;
  } else {
    cursor.flags &= ~(HitCursor::kReverseFlag | HitCursor::kReverseFlag2);
    cursor.Seek(ports_.set, text);
  }
  wildcard_ = wild;

  const int list = ListOf(direction_, kDictionaryKind);
  tab.hits.clear();
  tab.items.clear();
  tab.selected = -1;
  // The list is emptied with the hits: items left from the search before
  // would show nothing when selected.
  ports_.view.clear_items(list);
  ports_.view.enable(id::kRegister, false);
  if (!found) {
    if (wild)
      ports_.notifier.message_box(text::kMessageTitle, text::kNoMatch, platform::NotifyIcon::Information);
    return false;
  }

  // These mark the ends of the range of keys walked, not of the items listed. The last one
  // advances even over a key whose entry is already listed, so LoadForward continues behind it.
  tab.first = tab.last = cursor;
  std::vector<HitCursor> hits{cursor};
  for (HitCursor next = cursor; static_cast<int>(hits.size()) < page_size_;) {
    if ((wild ? next.Next(ports_.set) : next.NextKey(ports_.set)) == 0) break;
    tab.last = next;
    if (std::none_of(hits.begin(), hits.end(), [&](const HitCursor& h) { return h.id == next.id; }))
      hits.push_back(next);
  }
  for (std::size_t i = 0; i < hits.size() && i < static_cast<std::size_t>(kFirstFillItems); ++i)
    AppendItem(tab, list, hits[i], false);

  if (committed && !wild) {
    ports_.view.set_selection(list, 0);
    ShowEntry(0);
  }
  return true;
}

// Returns the number of entries added, which can be less than count when the keys or the list
// limit run out. A repeated entry moves tab.first but is not counted. Each new hit goes in at
// index 0, so loading 499 and then 498 leaves 498 on top.
int CLookupDlg::LoadBackward(int count) {
  DirectionState& d = state(direction_);
  TabState& tab = d.tab(kDictionaryKind);
  if (d.kind != kDictionaryKind || wildcard_ || tab.hits.empty()) return 0;
  const int list = ListOf(direction_, kDictionaryKind);
  int loaded = 0;
  HitCursor cursor = tab.first;
  while (loaded < std::max(count, 1) && static_cast<int>(tab.hits.size()) < kMaxListItems) {
    if (cursor.PrevKey(ports_.set) == 0) break;
    tab.first = cursor;
    if (HasId(tab, cursor.id)) continue;
    AppendItem(tab, list, cursor, true);
    ++loaded;
  }
  return loaded;
}

int CLookupDlg::LoadForward(int count) {
  DirectionState& d = state(direction_);
  TabState& tab = d.tab(kDictionaryKind);
  if (d.kind != kDictionaryKind || tab.hits.empty()) return 0;
  const int list = ListOf(direction_, kDictionaryKind);
  int loaded = 0;
  HitCursor cursor = tab.last;
  while (loaded < std::max(count, 1) && static_cast<int>(tab.hits.size()) < kMaxListItems) {
    // The step must match the search that filled the list: Next stays with the wildcard pattern,
    // NextKey walks on through the keys.
    if ((wildcard_ ? cursor.Next(ports_.set) : cursor.NextKey(ports_.set)) == 0) break;
    tab.last = cursor;
    if (HasId(tab, cursor.id)) continue;
    AppendItem(tab, list, cursor, false);
    ++loaded;
  }
  return loaded;
}

void CLookupDlg::OnLineScroll(int list, bool down) {
  if (list != current_list() || state(direction_).kind != kDictionaryKind) return;
  const int top = ports_.view.top_index(list);
  if (!down && top == 0) LoadBackward(1);
  if (down && top + ports_.view.visible_rows(list) >= ports_.view.item_count(list)) LoadForward(1);
}

bool CLookupDlg::OnListKey(int list, int key, bool repeat) {
  // Stored before the early returns, so the flag is current even when the key needs no paging.
  repeat_.repeating = repeat;
  if (list != current_list() || state(direction_).kind != kDictionaryKind) return false;
  const int caret = ports_.view.selection(list);
  // At least two rows are assumed, so a page step of rows - 1 is never zero.
  const int rows = std::max(ports_.view.visible_rows(list), 2);
  const int count = ports_.view.item_count(list);
  if (caret < 0) return false;
  // After a backward load the old entry has moved down by the number loaded, so keeping the same
  // index moves the selection up by that many. After a forward load the index itself grows by n.
  // If nothing was loaded, select stays -1 and the key is left unconsumed.
  int select = -1;
  if (key == platform::kKeyUp && caret == 0) {
    if (LoadBackward(1) > 0) select = caret;
  } else if (key == platform::kKeyPageUp && caret < rows - 1) {
    if (LoadBackward(rows - 1) > 0) select = caret;
  } else if (key == platform::kKeyDown && caret == count - 1) {
    if (int n = LoadForward(1); n > 0) select = caret + n;
  } else if (key == platform::kKeyPageDown && caret + rows - 1 >= count) {
    if (int n = LoadForward(rows - 1); n > 0) select = caret + n;
  }
  if (select < 0) return false;
  ports_.view.set_selection(list, select);
  OnListSelection(list);
  return true;
}

void CLookupDlg::OnListKeyUp(int list) {
  if (!repeat_.repeating) return;
  repeat_.repeating = false;
  OnListSelection(list);
}

}  // namespace qvt::lookup
