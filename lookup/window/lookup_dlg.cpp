/*
 * Holds the state of the look-up dialog and decides what its controls do, reaching widgets,
 * dictionaries and the host through the ports. OnEvent receives the view's events and leads them
 * to searches, tab changes, list handling or commands. The current direction and the kind
 * remembered for each direction choose the list and pane in view, and ShowKind brings the controls
 * in line with them. Typed words are kept as bytes in the code page of their direction, 949 for
 * Korean and 932 for Japanese. OnInitDialog must succeed before events are useful.
 */
#include "lookup/window/lookup_dlg.h"

#include <array>

#include "lookup/controls/control_text.h"
#include "lookup/dict/url_codec.h"
#include "platform/code_page.h"

namespace qvt::lookup {
namespace {

using platform::DialogEventKind;

// Any other control also gives 0, so callers check with IsBox first.
int DirectionOfBox(int box) { return box == id::kKoreanBox ? 1 : 0; }
bool IsBox(int control) { return control == id::kKoreanBox || control == id::kJapaneseBox; }

// The list's direction and kind, or {-1, 0} for a control that is no list.
std::pair<int, int> ListPlace(int list) {
  // Directions count from 0 and kinds from 1. The examples kind is passed over because it has a
  // pane but no list.
  for (int direction = 0; direction < kDirectionCount; ++direction)
    for (int kind = 1; kind <= kKindCount; ++kind)
      if (kind != kExamplesKind && ListOf(direction, kind) == list) return {direction, kind};
  return {-1, 0};
}

// The tabs draw the selected caption bold in blue, the others lighter in
// dark grey at the bottom of their tab.
constexpr platform::TabLook kTabLook{600, {0x00, 0x00, 0xFF}, 500, {0x32, 0x32, 0x32}, true};

}  // namespace

CLookupDlg::CLookupDlg(Ports ports, std::string program_folder, LookupStart start, Screen screen)
    : ports_(ports), combos_(ports.view), program_folder_(std::move(program_folder)), start_(std::move(start)),
      screen_(screen) {
  // The command handlers capture this, so the object must stay at the same address for its whole
  // life. No control is touched yet; that waits for OnInitDialog.
  BuildCommands();
}

// Stores the pointer without taking ownership. An id outside kAllPanes is ignored.
void CLookupDlg::SetPane(int pane_id, HtmlPane* pane) {
  for (std::size_t i = 0; i < kAllPanes.size(); ++i)
    if (kAllPanes[i] == pane_id) panes_[i] = pane;
}

// Gives null for a pane that was never set, as well as for an unknown one.
HtmlPane* CLookupDlg::PaneFor(int direction, int kind) const {
  const int pane_id = PaneOf(direction, kind);
  for (std::size_t i = 0; i < kAllPanes.size(); ++i)
    if (kAllPanes[i] == pane_id) return panes_[i];
  return nullptr;
}

int CLookupDlg::current_list() const {
  const DirectionState& d = dirs_[static_cast<std::size_t>(direction_)];
  // 0 stands for "no list". ShowKind then hides all the lists and disables the register button.
  return d.kind == kExamplesKind ? 0 : ListOf(direction_, d.kind);
}

void CLookupDlg::BuildCommands() {
  // Direction and kind are read when the command runs, so the pane in view at that moment is
  // printed.
  commands_.on_command(id::kPrint, [this] { ports_.host.PrintPane(PaneOf(direction_, state(direction_).kind)); });
  commands_.on_command(id::kExit, [this] { OnClose(); });
  commands_.on_command(id::kOk, [this] { OnClose(); });
  commands_.on_command(id::kFontSettings, [this] { ports_.host.FontDialog(); });
  commands_.on_command(id::kInputSettings, [this] { ports_.host.InputDialog(); });
  commands_.on_command(id::kSpeechSettings, [this] { ports_.host.SpeechDialog(); });
  // Asked again at each command, so the item follows the speech port if its state changes.
  commands_.on_update(id::kSpeechSettings, [this](platform::CommandUi& ui) { ui.enable(ports_.speech.loaded()); });
  commands_.on_command(id::kHelpTopics, [this] { ports_.help.OpenHelp(kHelpContext); });
  commands_.on_command(id::kAbout, [this] { ports_.host.About(); });
}

// Prepares the controls in an order that matters: dictionaries are opened before the lists are
// loaded, and the lists are filled before a tab is selected. On failure the view is already ended
// when false is returned.
bool CLookupDlg::OnInitDialog() {
  platform::DialogView& view = ports_.view;
  view.set_caption(text::kCaption);
  view.clear_items(id::kMethodBox);
  for (std::string_view m : text::kMethods) view.insert_item(id::kMethodBox, platform::DialogView::kNone, m);
  // A method outside 0 to 2 falls back to the first one, so the selection in the box is valid.
  method_ = start_.method >= 0 && start_.method <= 2 ? start_.method : 0;
  view.set_selection(id::kMethodBox, method_);
  direction_ = 1;
  for (DirectionState& d : dirs_) d.kind = kDictionaryKind;
  page_size_ = PageSizeFor(screen_.height, screen_.item_height);

  data_folder_ = program_folder_ + "/LXDICDATA";
  // The result 0 means that no dictionary could be used. One usable dictionary is enough to go on.
  if (OpenDictionaryFiles(ports_.set, data_folder_) == 0) {
    ports_.notifier.message_box(text::kMessageTitle, text::kLoadFailed, platform::NotifyIcon::Warning);
    view.end(platform::kDialogCancel);
    return false;
  }

  view.clear_items(id::kDirectionTab);
  for (std::string_view t : text::kDirectionTabs) view.insert_item(id::kDirectionTab, platform::DialogView::kNone, t);
  view.set_text(id::kKoreanSearch, text::kSearch);
  view.set_text(id::kJapaneseSearch, text::kSearch);
  for (int list : kAllLists) view.clear_items(list);
  // Comes after the lists are cleared, since clearing later would throw away what the host has
  // just loaded.
  ports_.host.LoadLists();
  view.set_tab_look(id::kDirectionTab, kTabLook);
  view.set_tab_look(id::kKindTab, kTabLook);
  // The default view is set up first, and a startup word may then replace it with its own
  // direction.
  SelectTab(1, kDictionaryKind);
  if (!start_.encoded_word.empty()) ReceiveLookup(start_.direction, start_.method, start_.encoded_word);
  // Uses direction_ and not 1, because the startup word may have changed it. Keyboard and focus
  // then belong to the same box.
  ports_.host.ActivateKeyboard(direction_);
  view.set_focus(BoxOf(direction_));
  return true;
}

// An invalid kind is refused before anything changes. The direction is cut to its lowest bit, so 2
// becomes 0 and 3 becomes 1.
bool CLookupDlg::SelectTab(int direction, int kind) {
  if (kind < 1 || kind > kKindCount) return false;
  direction_ = direction & 1;
  // The Korean tab comes first although its direction is 1, so the tab index is the reverse of the
  // direction. OnDirectionTab turns it back.
  ports_.view.set_selection(id::kDirectionTab, direction_ == 1 ? 0 : 1);
  state(direction_).kind = kind;
  ShowKind();
  return true;
}

void CLookupDlg::ShowKind() {
  platform::DialogView& view = ports_.view;
  // The kind tabs are filled only when their number is wrong, which avoids rebuilding them at each
  // change of tab.
  if (view.item_count(id::kKindTab) != kKindCount) {
    view.clear_items(id::kKindTab);
    for (std::string_view t : text::kKindTabs) view.insert_item(id::kKindTab, platform::DialogView::kNone, t);
  }
  const int kind = state(direction_).kind;
  view.set_selection(id::kKindTab, kind - 1);
  const int list = current_list();
  const int pane = PaneOf(direction_, kind);
  for (int l : kAllLists) view.show(l, l == list);
  for (int p : kAllPanes) view.show(p, p == pane);
  view.set_text(id::kRegister, kind == kWordBookKind ? text::kDelete : text::kRegister);
  // The button needs a selected row, both for registering and for deleting. ShowEntry enables it
  // once an entry is shown.
  view.enable(id::kRegister, list != 0 && view.selection(list) >= 0);
}

void CLookupDlg::OnDirectionTab() {
  direction_ = ports_.view.selection(id::kDirectionTab) == 0 ? 1 : 0;
  ShowKind();
}

void CLookupDlg::OnKindTab() {
  int index = ports_.view.selection(id::kKindTab);
  // No selection gives a negative index, and the old kind is then kept.
  if (index < 0 || index >= kKindCount) return;
  state(direction_).kind = index + 1;
  ShowKind();
}

// True means the event is dealt with, and false leaves it to the widget. Ids without a meaning for
// a given kind of event are mostly taken without any effect.
bool CLookupDlg::OnEvent(const platform::DialogEvent& event) {
  const int control = event.id;
  switch (event.kind) {
    case DialogEventKind::Clicked:
      if (control == id::kKoreanSearch || control == id::kJapaneseSearch)
        CommittedSearchOfBox(control == id::kKoreanSearch ? 1 : 0);
      else if (control == id::kRegister)
        OnRegisterButton();
      return true;
    case DialogEventKind::Enter:
      OnEnter(control);
      return true;
    case DialogEventKind::Escape:
      // Taken without doing anything, so the dialog does not close on Escape.
      return true;
    case DialogEventKind::TextChanged:
      if (IsBox(control)) OnBoxTextChanged(control);
      return true;
    case DialogEventKind::SelectionChanged:
      if (IsBox(control)) {
        // Choosing a row in a box brings its direction forward but keeps the kind that direction
        // last showed.
        SelectTab(DirectionOfBox(control), state(DirectionOfBox(control)).kind);
      } else if (control == id::kMethodBox) {
        int m = ports_.view.selection(id::kMethodBox);
        if (m >= 0 && m <= 2) method_ = m;
      } else if (control == id::kDirectionTab) {
        OnDirectionTab();
      } else if (control == id::kKindTab) {
        OnKindTab();
      } else if (ListPlace(control).first >= 0) {
        OnListSelection(control);
      }
      return true;
    case DialogEventKind::FocusIn:
      if (IsBox(control)) ports_.host.ActivateKeyboard(DirectionOfBox(control));
      return true;
    case DialogEventKind::FocusOut:
      if (IsBox(control)) {
        // Leaving a box saves its text as the word of the tab now chosen for that direction.
        // WriteExamples later reads the word from there.
        std::array<char, kBoxTextBytes> buffer{};
        int direction = DirectionOfBox(control);
        GetWindowTextCP(combos_, control, CodePageOf(direction), buffer);
        DirectionState& d = state(direction);
        d.tab(d.kind).word = buffer.data();
      }
      return true;
    case DialogEventKind::KeyDown:
      // The result of OnListKey is passed on, so keys it does not use keep their usual effect in
      // the list.
      return ListPlace(control).first >= 0 && OnListKey(control, event.key, event.repeat);
    case DialogEventKind::KeyUp:
      if (ListPlace(control).first >= 0) OnListKeyUp(control);
      return true;
    case DialogEventKind::LineUp:
    case DialogEventKind::LineDown:
      OnLineScroll(control, event.kind == DialogEventKind::LineDown);
      return false;  // the list scrolls as usual
    case DialogEventKind::Command:
      OnCommand(control);
      return true;
    case DialogEventKind::Close:
      OnClose();
      return true;
  }
  return false;
}

void CLookupDlg::OnCommand(int command) {
  if (!commands_.handles(static_cast<platform::CommandId>(command))) return;
  platform::CommandUi ui(static_cast<platform::CommandId>(command));
  // The state is worked out at this moment, so a disabled command does not run even if it is sent
  // directly. Speech settings without loaded speech end here.
  if (commands_.update(ui) && !ui.state().enabled) return;
  commands_.run(static_cast<platform::CommandId>(command));
}

// Enter works the same in a box and on the search button beside it. On the register button it
// counts only while the button is enabled.
void CLookupDlg::OnEnter(int focus) {
  if (focus == id::kKoreanBox || focus == id::kKoreanSearch)
    CommittedSearchOfBox(1);
  else if (focus == id::kJapaneseBox || focus == id::kJapaneseSearch)
    CommittedSearchOfBox(0);
  else if (focus == id::kRegister && ports_.view.enabled(id::kRegister))
    OnRegisterButton();
}

// Runs the search that a button or Enter asks for. The direction is set first because the current
// list and tab depend on it, and the old selection is dropped so that it can't carry over to the
// new hits.
void CLookupDlg::CommittedSearchOfBox(int direction) {
  direction_ = direction;
  std::array<char, kBoxTextBytes> buffer{};
  GetWindowTextCP(combos_, BoxOf(direction), CodePageOf(direction), buffer);
  current_word_ = buffer.data();
  state(direction).tab(kDictionaryKind).selected = -1;
  // Search gets a pointer to a copy, so current_word_ keeps the text as it was entered.
  std::string word = current_word_;
  if (Search(&word, -1, true)) FocusHitList();
}

void CLookupDlg::OnBoxTextChanged(int box) {
  const int direction = DirectionOfBox(box);
  // Typing in the other box switches to that direction and to its dictionary tab, so the results
  // appear where the user is looking.
  if (direction != direction_) SelectTab(direction, kDictionaryKind);
  std::array<char, kBoxTextBytes> buffer{};
  GetWindowTextCP(combos_, box, CodePageOf(direction), buffer);
  // On the examples tab typing alone starts no search.
  if (state(direction).kind == kExamplesKind) return;
  std::string word = buffer.data();
  // The false marks a search made while typing. Focus stays in the box, and current_word_ is left
  // alone.
  Search(&word, -1, false);
}

void CLookupDlg::OnListSelection(int list) {
  // While a key is held down, selections rush past and no page is written for them. Changes in a
  // list that is not in view are ignored too.
  if (repeat_.repeating || list != current_list()) return;
  ShowEntry(ports_.view.selection(list));
}

void CLookupDlg::ShowEntry(int index) {
  TabState& tab = current_tab();
  // The negative check comes first, because -1 turned into size_t would be a huge number.
  if (index < 0 || static_cast<std::size_t>(index) >= tab.hits.size()) return;
  // The typed word enters the input history only once an entry has been shown for it. The flag is
  // cleared at once, so moving through the hits does not add it again.
  if (tab.history_pending) {
    tab.history_pending = false;
    if (!tab.word.empty()) ports_.host.AddToInputHistory(direction_, tab.word);
  }
  ports_.view.enable(id::kRegister, true);
  tab.selected = index;
  const int kind = state(direction_).kind;
  EntryPageContext context{ports_.set, buffer_, PaneFor(direction_, kind), style_, data_folder_, this, kind};
  WriteEntryHtml(context, tab, current_, index);
}

// The direction comes from the hit itself and not from the tab in view.
void CLookupDlg::AddToHistory(const HitCursor& hit) { ports_.host.AddToHistory(hit.direction(), hit); }

void CLookupDlg::OnRegisterButton() {
  // One button has two tasks, and this test is the same one that ShowKind uses to choose its
  // caption.
  if (state(direction_).kind == kWordBookKind)
    ports_.host.DeleteWord(direction_);
  else
    ports_.host.RegisterWord(direction_);
}

void CLookupDlg::WriteExamples(bool new_search) {
  DirectionState& d = state(direction_);
  ExamplesPageContext context{ports_.files,
                              ports_.clock,
                              ports_.notifier,
                              buffer_,
                              PaneFor(direction_, kExamplesKind),
                              data_folder_,
                              style_,
                              direction_,
                              platform::to_utf16(d.tab(kExamplesKind).word, direction_ == 1
                                                                                ? platform::CodePage::Cp949
                                                                                : platform::CodePage::Cp932)
                                  .text};
  WriteResultHtml(context, d.examples, new_search);
}

// Searches by number instead of by word: the word is null, whereas the word searches pass -1 as
// the id.
bool CLookupDlg::SearchById(std::int32_t id) {
  current_tab().selected = -1;
  return Search(nullptr, id, true);
}

void CLookupDlg::FocusHitList() {
  int list = ListOf(direction_, kDictionaryKind);
  ports_.view.set_focus(list);
}

void CLookupDlg::LookUpStartupWord(int direction, std::string encoded_word) {
  // Passing the current method means that the method box is left as it is.
  ReceiveLookup(direction, method_, encoded_word);
}

void CLookupDlg::ReceiveLookup(int direction, int method, std::string_view encoded_word) {
  direction_ = direction & 1;
  // An unknown method is ignored and the current one stays. The box is updated only for a real
  // change.
  if (method != method_ && method >= 0 && method <= 2) {
    method_ = method;
    ports_.view.set_selection(id::kMethodBox, method_);
  }
  // The decoder may fill kHandOverUnits units, and the extra one stays zero as an end mark. For
  // example, %u672C decodes to the single unit 0x672C, the character 本.
  std::array<char16_t, kHandOverUnits + 1> decoded{};
  int units = UrlDecodeWide(decoded.data(), kHandOverUnits, encoded_word.data(),
                            static_cast<int>(encoded_word.size()));
  if (units <= 0) return;
  std::u16string_view word(decoded.data(), static_cast<std::size_t>(units));
  std::string bytes =
      platform::from_utf16(word, direction_ == 1 ? platform::CodePage::Cp949 : platform::CodePage::Cp932).bytes;
  // A word that yields no bytes in the direction's code page leaves the box and the hits
  // untouched.
  if (bytes.empty()) return;
  SetWindowTextCP(combos_, BoxOf(direction_), CodePageOf(direction_), bytes);
  // The dictionary tab is selected before the search, so the results of a handed-over word are in
  // view whatever tab was open.
  SelectTab(direction_, kDictionaryKind);
  current_word_ = bytes;
  state(direction_).tab(kDictionaryKind).selected = -1;
  Search(&bytes, -1, true);
}

void CLookupDlg::OnClose() {
  // Saving comes before the end, because ending the view makes the window quit its loop. The exit
  // and OK commands and the window's close message all pass through here.
  ports_.host.SaveAll();
  ports_.view.end(platform::kDialogOk);
}

}  // namespace qvt::lookup
