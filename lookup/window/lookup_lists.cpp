// The look-up window's user lists: the word book and the entry history of
// each direction, the input history of both boxes, and their files.
#include <algorithm>
#include <array>

#include "lookup/controls/control_text.h"
#include "lookup/window/lookup_dlg.h"
#include "lookup/window/user_lists.h"

namespace qvt::lookup {
namespace {

// The two directions use the same file names in different folders. Any kind other than the word
// book gets the history name.
std::string ListFileName(int direction, int kind) {
  return std::string(DirectionFolder(direction)) + (kind == kWordBookKind ? "/wordbook.dat" : "/history.dat");
}

// This has the same name as the entry histories but no direction folder, so it is a separate file
// holding the words of both boxes.
constexpr const char* kInputHistoryName = "history.dat";

}  // namespace

// Erases the item from hits, items and the control together, since an index has to mean the same
// entry in all three. The index must be valid, and tab.selected is left for the caller to correct.
void CLookupDlg::RemoveItem(TabState& tab, int list, int index) {
  tab.hits.erase(tab.hits.begin() + index);
  tab.items.erase(tab.items.begin() + index);
  ports_.view.delete_item(list, index);
}

// Takes the entry last shown in the current tab and reads it afresh by its id; a negative id or a
// failed load ends it without a message. The duplicate test comes before the capacity test, so an
// entry already in a full book is reported as registered, not as refused. New entries go to the
// front.
void CLookupDlg::OnRegisterWord() {
  const std::int32_t id = current_tab().last_shown_id;
  if (id < 0) return;
  HitCursor hit;
  hit.SetDirection(direction_);
  hit.id = id;
  if (hit.LoadById(ports_.set) == 0) return;
  TabState& book = state(direction_).tab(kWordBookKind);
  if (HasId(book, id)) {
    ports_.notifier.message_box(text::kWordBookTitle, text::kAlreadyRegistered, platform::NotifyIcon::Warning);
    return;
  }
  if (book.hits.size() >= kWordBookCapacity) {
    ports_.notifier.message_box(text::kWordBookTitle, text::kWordBookFull, platform::NotifyIcon::Warning);
    return;
  }
  AppendItem(book, ListOf(direction_, kWordBookKind), hit, true);
  ports_.notifier.message_box(text::kWordBookTitle, text::kRegistered, platform::NotifyIcon::Information);
}

void CLookupDlg::OnDeleteWord() {
  const int list = ListOf(direction_, kWordBookKind);
  TabState& book = state(direction_).tab(kWordBookKind);
  const int selected = ports_.view.selection(list);
  // Covers a list without a selection as well as an index beyond the loaded hits, before the user
  // is asked anything.
  if (selected < 0 || static_cast<std::size_t>(selected) >= book.hits.size()) return;
  if (ports_.notifier.message_box(text::kWordBookTitle, text::kAskDelete, platform::NotifyIcon::Question,
                                  platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
    return;
  RemoveItem(book, list, selected);
  // With nothing left to select, the button is switched off and an empty page replaces the deleted
  // entry in the pane.
  if (book.hits.empty()) {
    book.selected = -1;
    ports_.view.enable(id::kRegister, false);
    buffer_.BeginPage(PaneFor(direction_, kWordBookKind));
    buffer_.FinishPage();
    return;
  }
  // The same index now holds the entry that followed the deleted one. After deleting index 999 of
  // 1000 items, min(999, 998) selects 998, the new last item.
  const int next = std::min(selected, static_cast<int>(book.hits.size()) - 1);
  ports_.view.set_selection(list, next);
  book.selected = next;
  if (!repeat_.repeating && state(direction_).kind == kWordBookKind) ShowEntry(next);
}

// Copies the direction and id out of the argument before the list changes, so the argument may
// even refer to an item that is erased below. An entry that cannot be loaded leaves the history
// untouched.
void CLookupDlg::AddToHistory(const HitCursor& shown) {
  HitCursor hit;
  hit.SetDirection(shown.direction());
  hit.id = shown.id;
  if (hit.LoadById(ports_.set) == 0) return;
  const int direction = hit.direction();
  const int list = ListOf(direction, kHistoryKind);
  TabState& history = state(direction).tab(kHistoryKind);
  // Runs from the end so that an erase does not shift the indexes still to be visited.
  for (std::size_t i = history.hits.size(); i-- > 0;)
    if (history.hits[i].id == hit.id) RemoveItem(history, list, static_cast<int>(i));
  // Makes room before the insertion. New entries enter at the front, so the last item is the
  // oldest.
  if (history.hits.size() >= kHistoryCapacity) RemoveItem(history, list, static_cast<int>(history.hits.size()) - 1);
  AppendItem(history, list, hit, true);
}

// Moves a word to the top by deleting its equal and inserting it anew, which also takes over the
// new spelling. Items past the limit are then deleted from the first surplus index until the count
// fits. An empty word is ignored.
void CLookupDlg::AddToInputHistory(int direction, const std::string& word) {
  if (word.empty()) return;
  const int box = BoxOf(direction);
  const int code_page = CodePageOf(direction);
  const int found = FindComboStringExactCP(combos_, box, code_page, -1, word);
  if (found != ComboEditPort::kError) DeleteComboString(combos_, box, found);
  InsertComboStringCP(combos_, box, code_page, 0, word);
  SendComboSetCurSel(combos_, box, 0);
  while (GetComboCount(combos_, box) > static_cast<int>(kInputHistoryWords))
    DeleteComboString(combos_, box, static_cast<int>(kInputHistoryWords));
}

// Appends the decoded records in their order, newest first; a missing file adds nothing. The hits
// get just a direction and an id, and the list shows the text stored in the file, so filling it
// needs no entry from the dictionary.
void CLookupDlg::LoadList(int direction, int kind, const std::string& name, std::size_t capacity) {
  std::optional<std::string> bytes = ports_.user_files.Read(name);
  if (!bytes) return;
  TabState& tab = state(direction).tab(kind);
  const int list = ListOf(direction, kind);
  for (const ListRecord& record : DecodeListFile(*bytes, direction, ports_.set.id_count(direction), capacity)) {
    HitCursor hit;
    hit.SetDirection(direction);
    hit.id = record.id;
    tab.hits.push_back(hit);
    tab.items.push_back(record.text);
    // The tab keeps the text in the direction's code page, as it is saved, while the view is given
    // UTF-8.
    std::string shown = platform::convert(record.text,
                                          direction == 1 ? platform::CodePage::Cp949 : platform::CodePage::Cp932,
                                          platform::CodePage::Utf8)
                            .bytes;
    ports_.view.insert_item(list, platform::DialogView::kNone, shown);
  }
}

// Adds to what the lists and boxes already hold without clearing them, so a second call on the
// same window would double the items.
void CLookupDlg::LoadLists() {
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    LoadList(direction, kWordBookKind, ListFileName(direction, kWordBookKind), kWordBookCapacity);
    LoadList(direction, kHistoryKind, ListFileName(direction, kHistoryKind), kHistoryCapacity);
  }
  std::optional<std::string> bytes = ports_.user_files.Read(kInputHistoryName);
  if (!bytes) return;
  InputHistory words = DecodeInputHistory(*bytes);
  for (int direction = 0; direction < kDirectionCount; ++direction)
    for (const std::string& word : words[static_cast<std::size_t>(direction)])
      AddComboStringCP(combos_, BoxOf(direction), CodePageOf(direction), word);
}

// Pairs hits[i] with items[i], relying on both having the same length and order. Returns the error
// text of the write, empty on success.
std::string CLookupDlg::SaveList(int direction, int kind, const std::string& name) {
  const TabState& tab = state(direction).tab(kind);
  std::vector<ListRecord> records;
  for (std::size_t i = 0; i < tab.hits.size(); ++i) records.push_back({tab.hits[i].id, tab.items[i]});
  return ports_.user_files.Write(name, EncodeListFile(records, direction));
}

// A failed write is reported and the remaining files are still written, so one bad file does not
// cost the others. The result is false if any of them failed.
bool CLookupDlg::SaveLists() {
  bool ok = true;
  InputHistory words;
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    const int box = BoxOf(direction);
    for (int i = 0; i < GetComboCount(combos_, box) && i < static_cast<int>(kInputHistoryWords); ++i) {
      std::array<char, kListTextBytes + 1> buffer{};
      // A negative result means the item's text could not be read; that word is left out and the
      // rest are kept.
      if (GetComboItemTextCP(combos_, box, CodePageOf(direction), i, buffer) >= 0)
        words[static_cast<std::size_t>(direction)].push_back(buffer.data());
    }
  }
  if (!ports_.user_files.Write(kInputHistoryName, EncodeInputHistory(words)).empty()) {
    ports_.notifier.message_box(text::kMessageTitle, text::kInputHistoryNotSaved, platform::NotifyIcon::Warning);
    ok = false;
  }
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    for (int kind : {kWordBookKind, kHistoryKind}) {
      std::string error = SaveList(direction, kind, ListFileName(direction, kind));
      if (error.empty()) continue;
      std::string message(kind == kWordBookKind ? text::kWordBookNotSaved : text::kHistoryNotSaved);
      ports_.notifier.message_box(text::kWordBookTitle, message + "\n" + error, platform::NotifyIcon::Warning);
      ok = false;
    }
  }
  return ok;
}

}  // namespace qvt::lookup
