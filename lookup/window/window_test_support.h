/*
 * Puts a real CLookupDlg on top of fakes, so tests can drive it with events and inspect what it
 * did. The constructor writes the given dictionaries into the memory files and then lets Make
 * build the dialog and attach its panes. The helpers change the fake view or send events through
 * OnEvent, and the results are read from the view, the panes and the recorders. OnInitDialog is
 * not called here; that is left to the test.
 */
#pragma once
// A look-up window on a fake view over a small dictionary written into
// memory, with everything around it recorded.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "lookup/dict/dict_writer.h"
#include "lookup/dict/memory_files.h"
#include "lookup/pages/recording_pane.h"
#include "lookup/window/lookup_dlg.h"
#include "platform/code_page.h"
#include "platform/fake_dialog_view.h"

namespace qvt::lookup::test {

// Serves both as the path the dictionaries are stored under and as the folder given to the dialog,
// so the two must stay the same.
inline constexpr const char* kProgramFolder = "/prog";

// Notes each request without carrying it out: counters where the call alone matters, lists where
// order or arguments do.
struct RecordingHost final : LookupHost {
  int loads = 0, saves = 0, registers = 0, deletes = 0, fonts = 0, inputs = 0, speeches = 0, abouts = 0;
  std::vector<int> printed, keyboards;
  std::vector<std::int32_t> history;
  std::vector<std::pair<int, std::string>> input_history;
  void LoadLists() override { ++loads; }
  void SaveAll() override { ++saves; }
  // Keeps the entry id alone; the direction is dropped, so equal ids of both directions look
  // alike.
  void AddToHistory(int, const HitCursor& hit) override { history.push_back(hit.id); }
  void AddToInputHistory(int direction, const std::string& word) override { input_history.emplace_back(direction, word); }
  void RegisterWord(int) override { ++registers; }
  void DeleteWord(int) override { ++deletes; }
  void FontDialog() override { ++fonts; }
  void InputDialog() override { ++inputs; }
  void SpeechDialog() override { ++speeches; }
  void About() override { ++abouts; }
  void PrintPane(int pane) override { printed.push_back(pane); }
  void ActivateKeyboard(int direction) override { keyboards.push_back(direction); }
};

// One object fills both the speech and the help port, which is why Make passes it twice. Tests can
// clear `is_loaded` to imitate missing speech.
struct RecordingSpeech final : SpeechPort, HelpPort {
  bool is_loaded = true;
  std::vector<int> help;
  bool loaded() const override { return is_loaded; }
  bool Speak(std::string_view) override { return true; }
  void OpenHelp(int context) override { help.push_back(context); }
};

// Keys of one direction, each its own entry with a headword "[key]".
inline DictSource Keys(int direction, const std::vector<std::u16string>& keys) {
  DictSource s;
  s.direction = direction;
  for (const auto& k : keys) {
    // entries.size() is read before the entry is added, so it is the index that entry is about to
    // get: 0 for the first key, 1 for the second. Swapping the two lines would make every key
    // point one too far.
    s.keys.push_back({k, u"[" + k + u"]", s.entries.size()});
    s.entries.push_back({u"body of " + k});
  }
  return s;
}

inline std::string Utf8(std::u16string_view text) {
  return platform::from_utf16(text, platform::CodePage::Utf8).bytes;
}

// Member order matters: `set` is built from `files` and `clock`, so they come first, and `dlg`
// comes last so that it is destroyed before the objects handed to it.
struct Window {
  MemoryFiles files;
  FakeClock clock;
  DictionarySet set{files, clock};
  platform::FakeDialogView view;
  platform::RecordingNotifier notifier;
  RecordingHost host;
  RecordingSpeech speech;
  std::array<RecordingPane, kAllPanes.size()> panes;
  std::unique_ptr<CLookupDlg> dlg;

  Window(const DictSource& japanese, const DictSource& korean, LookupStart start = {},
         CLookupDlg::Screen screen = {196, 14}) {
    for (const DictSource* source : {&japanese, &korean}) {
      DictWriteResult r = WriteDictionary(*source);
      // A dictionary that cannot be written throws, so the test stops here instead of failing
      // later on missing data.
      if (!r.ok()) throw std::runtime_error(r.error);
      for (auto& [name, bytes] : r.files)
        files.Put(std::string(kProgramFolder) + "/LXDICDATA/" +
                      std::string(DirectionFolder(source->direction)) + "/" + name,
                  bytes);
    }
    Make(start, screen);
  }
  explicit Window(LookupStart start = {}) { Make(start, {196, 14}); }  // no data

  // Can be called again for a fresh dialog: the files, the view and everything recorded so far are
  // kept.
  void Make(const LookupStart& start, CLookupDlg::Screen screen) {
    dlg = std::make_unique<CLookupDlg>(
        CLookupDlg::Ports{set, view, notifier, host, speech, speech, files, clock}, kProgramFolder, start, screen);
    for (std::size_t i = 0; i < panes.size(); ++i) {
      // Each pane has finished loading before the dialog gets it. The position in kAllPanes is
      // also the index into `panes`, which Pane relies on.
      panes[i].FinishLoading();
      dlg->SetPane(kAllPanes[i], &panes[i]);
    }
  }

  bool Event(platform::DialogEventKind kind, int id, int key = 0, bool repeat = false) {
    return dlg->OnEvent({kind, id, key, repeat});
  }
  void Type(int box, std::u16string_view text) {
    // The text is placed in the control before the event goes out, so it is already there when the
    // dialog handles the change.
    view.control(box).text = Utf8(text);
    Event(platform::DialogEventKind::TextChanged, box);
  }
  void Enter(int focus) { Event(platform::DialogEventKind::Enter, focus); }
  std::vector<std::string> Items(int list) { return view.control(list).items; }
  std::string Selected(int list) {
    // A negative selection means none and gives an empty string, which avoids a bad index.
    int s = view.selection(list);
    return s < 0 ? std::string() : view.control(list).items[static_cast<std::size_t>(s)];
  }
  RecordingPane& Pane(int pane_id) {
    for (std::size_t i = 0; i < kAllPanes.size(); ++i)
      if (kAllPanes[i] == pane_id) return panes[i];
    // An id outside kAllPanes throws instead of returning some other pane.
    throw std::out_of_range("pane");
  }
  // Sums over all panes, so a page written to a pane the test did not expect still shows in the
  // total.
  std::size_t PagesWritten() {
    std::size_t n = 0;
    for (auto& p : panes) n += p.written().size();
    return n;
  }
};

}  // namespace qvt::lookup::test
