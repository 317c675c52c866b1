#pragma once
// CLookupDlg is the look-up window's model: the state of both directions and
// their four tabs, the searches that fill the hit lists page by page, the
// commands of the window and the entry shown in each pane. It drives the
// controls through a DialogView and takes the user's actions as
// DialogEvents; the dictionary, the panes and the program around it are
// ports it does not own, and must outlive it. One object per window, for
// the window's thread.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lookup/controls/dialog_combo_port.h"
#include "lookup/dict/dictionary_set.h"
#include "lookup/dict/hit_cursor.h"
#include "lookup/pages/entry_page.h"
#include "lookup/pages/examples_page.h"
#include "lookup/pages/help_viewer.h"
#include "lookup/pages/html_pane.h"
#include "lookup/pages/pane_actions.h"
#include "lookup/window/lookup_host.h"
#include "lookup/window/lookup_ids.h"
#include "platform/command_router.h"
#include "platform/dialog_view.h"
#include "platform/notifier.h"

namespace qvt::lookup {

// One tab of one direction. `hits` and the list's items correspond one to
// one; `items` holds each item's text in the direction's code page (Korean
// items at most 63 bytes).
struct TabState : EntryTab {
  std::vector<std::string> items;
  HitCursor first;  // the first and last hit loaded, for paging
  HitCursor last;
  int selected = -1;
  std::string word;             // the search word of the tab
  bool history_pending = false; // `word` still goes to the input history
};

struct DirectionState {
  std::array<TabState, kKindCount> tabs;
  int kind = kDictionaryKind;
  KeptLines examples{kKeptEnd};
  TabState& tab(int kind_number) { return tabs[static_cast<std::size_t>(kind_number - 1)]; }
};

// What the command line asks of the window at start.
struct LookupStart {
  int direction = 1;
  int method = 0;
  std::string encoded_word;  // percent-encoded; empty for none
};

// The screen's height and a list item's, in pixels.
struct LookupScreen {
  int height = 768;
  int item_height = 14;
};

// The number of hits read per search: a screenful of list items.
int PageSizeFor(int screen_height, int item_height);

// The search word cut to 50 bytes (51 when the 50th begins a double-byte
// character of the direction's code page), ending before a control byte.
std::string CutSearchWord(const std::string& word, int direction);

// Marks the single flag every hit list shares: set while a held-down key
// repeats, so entries are shown once the key is released.
struct KeyRepeatFlag {
  bool repeating = false;
};

class CLookupDlg final : public LookupDialogPort, public EntryHistory {
 public:
  struct Ports {
    DictionarySet& set;
    platform::DialogView& view;
    platform::Notifier& notifier;
    LookupHost& host;
    HelpPort& help;
    SpeechPort& speech;
    FileSystem& files;
    Clock& clock;
  };
  using Screen = LookupScreen;

  CLookupDlg(Ports ports, std::string program_folder, LookupStart start, Screen screen = {});

  // The pane shown for each pane id; null until the view made it.
  void SetPane(int pane_id, HtmlPane* pane);

  // Opens the data and fills the controls. False when the data is missing:
  // the user was told and the window ended with Cancel.
  bool OnInitDialog();
  // Everything the user does to the window.
  bool OnEvent(const platform::DialogEvent& event);

  // Word given (the box text) or none (the current word); id -1 for a text
  // search. False when nothing was searched.
  bool Search(const std::string* word, std::int32_t id, bool committed);
  bool SelectTab(int direction, int kind);
  // A hand-over or start-up word: shown in the direction's box and searched.
  void ReceiveLookup(int direction, int method, std::string_view encoded_word);
  void OnClose();

  // LookupDialogPort, for the panes' links.
  bool SearchById(std::int32_t id) override;
  void FocusHitList() override;
  void LookUpStartupWord(int direction, std::string encoded_word) override;
  // EntryHistory: entries shown in the dictionary tab.
  void AddToHistory(const HitCursor& hit) override;

  const platform::CommandTarget& commands() const { return commands_; }
  const std::string& data_folder() const { return data_folder_; }
  int direction() const { return direction_; }
  int method() const { return method_; }
  int page_size() const { return page_size_; }
  bool wildcard() const { return wildcard_; }
  const std::string& current_word() const { return current_word_; }
  DirectionState& state(int direction) { return dirs_[static_cast<std::size_t>(direction & 1)]; }
  TabState& current_tab() { return state(direction_).tab(state(direction_).kind); }
  int current_list() const;
  const KeyRepeatFlag& key_repeat() const { return repeat_; }
  PageStyle& style() { return style_; }

  // Paging of the dictionary tab: hits loaded before the first or after the
  // last, at least one, at most `count`; the number loaded.
  int LoadBackward(int count);
  int LoadForward(int count);

 private:
  void BuildCommands();
  void OnCommand(int id);
  void OnEnter(int focus);
  void CommittedSearchOfBox(int direction);
  void OnBoxTextChanged(int box);
  void OnDirectionTab();
  void OnKindTab();
  void ShowKind();
  void OnListSelection(int list);
  bool OnListKey(int list, int key, bool repeat);
  void OnListKeyUp(int list);
  void OnLineScroll(int list, bool down);
  void ShowEntry(int index);
  void OnRegisterButton();

  std::optional<std::u16string> SearchText(const std::string& word);
  void FillList(TabState& tab, int list);
  void AppendItem(TabState& tab, int list, const HitCursor& hit, bool at_front);
  bool HasId(const TabState& tab, std::int32_t id) const;
  HtmlPane* PaneFor(int direction, int kind) const;
  void WriteExamples(bool new_search);

  Ports ports_;
  DialogComboPort combos_;
  std::string program_folder_;
  std::string data_folder_;
  LookupStart start_;
  Screen screen_;
  std::array<DirectionState, kDirectionCount> dirs_;
  std::array<HtmlPane*, kAllPanes.size()> panes_{};
  int direction_ = 1;
  int method_ = 0;
  int page_size_ = kMinPageSize;
  bool wildcard_ = false;
  std::string current_word_;
  HitCursor current_;  // the entry last drawn
  PageBuffer buffer_;
  PageStyle style_;
  KeyRepeatFlag repeat_;
  platform::CommandTarget commands_;
};

}  // namespace qvt::lookup
