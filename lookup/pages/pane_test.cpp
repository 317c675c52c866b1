/*
 * Tests the parts of a pane that need no web view: the waiting page, the page buffer, key and link
 * rules, and the actions behind links and selections. A recording pane collects the pages written
 * to it. A recorder takes the place of dialog, help and speech, so the tests compare the exact
 * calls and arguments that arrive.
 */
#include <gtest/gtest.h>

#include "lookup/pages/page_buffer.h"
#include "lookup/pages/pane_actions.h"
#include "lookup/pages/recording_pane.h"
#include "platform/code_page.h"

namespace qvt::lookup {
namespace {

TEST(PaneDocument, PageSetBeforeReadyAppearsOnceWhenReady) {
  RecordingPane pane;
  pane.SetHtml(u"first");
  pane.SetHtml(u"second");
  EXPECT_TRUE(pane.written().empty());
  pane.FinishLoading();
  // The second signal must add nothing, and "first" was replaced before anything was written.
  pane.FinishLoading();
  EXPECT_EQ(pane.written(), std::vector<std::u16string>{u"second"});
  pane.SetHtml(u"third");
  EXPECT_EQ(pane.written(), (std::vector<std::u16string>{u"second", u"third"}));
}

TEST(PageBuffer, PageGoesToThePaneFixedAtTheBeginning) {
  RecordingPane first, second;
  first.FinishLoading();
  second.FinishLoading();
  PageBuffer buffer;
  buffer.BeginPage(&first);
  buffer.AppendHtml(u"a");
  // Together with the "a" this is one unit too many, so the last "b" is dropped and the page is
  // exactly full.
  buffer.AppendHtml(std::u16string(kPageCapacity, u'b'));
  buffer.FinishPage();
  ASSERT_EQ(first.written().size(), 1u);
  EXPECT_EQ(first.last().size(), kPageCapacity);
  EXPECT_EQ(first.last()[0], u'a');
  EXPECT_TRUE(second.written().empty());
}

TEST(PaneKeys, BrowserKeysAreSwallowed) {
  EXPECT_TRUE(PaneSwallowsKey(PaneKey::F5, false));
  EXPECT_TRUE(PaneSwallowsKey(PaneKey::Backspace, false));
  EXPECT_TRUE(PaneSwallowsKey(PaneKey::O, true));
  EXPECT_TRUE(PaneSwallowsKey(PaneKey::N, true));
  EXPECT_FALSE(PaneSwallowsKey(PaneKey::O, false));
  EXPECT_FALSE(PaneSwallowsKey(PaneKey::Other, true));
}

TEST(PaneLinks, OnlyTheAppSchemeIsTakenInAnyCase) {
  EXPECT_EQ(AppCommandOf("app:0001234"), "0001234");
  EXPECT_EQ(AppCommandOf("APP:0000007"), "0000007");
  EXPECT_EQ(AppCommandOf("App:F_200"), "F_200");
  EXPECT_EQ(AppCommandOf("https://example.org/"), std::nullopt);
  // Shorter than the scheme itself, so it must be turned down before its characters are compared.
  EXPECT_EQ(AppCommandOf("ap"), std::nullopt);
}

// The two switches let a test play a missing speech engine and a failed search, the cases in which
// PaneActions stops early.
struct Recorder final : LookupDialogPort, HelpPort, SpeechPort {
  std::vector<std::int32_t> searched;
  int focused = 0;
  std::vector<int> help;
  std::vector<std::string> spoken;
  std::vector<std::pair<int, std::string>> startup;
  bool speech_loaded = true;
  bool search_succeeds = true;

  bool SearchById(std::int32_t id) override {
    searched.push_back(id);
    return search_succeeds;
  }
  void FocusHitList() override { ++focused; }
  void LookUpStartupWord(int direction, std::string word) override { startup.emplace_back(direction, word); }
  void OpenHelp(int context) override { help.push_back(context); }
  bool loaded() const override { return speech_loaded; }
  bool Speak(std::string_view text) override {
    spoken.emplace_back(text);
    return true;
  }
};

TEST(PaneActions, AppCommands) {
  Recorder r;
  PaneActions actions(r, r, r);
  actions.OnAppCommand("0001234");
  actions.OnAppCommand(*AppCommandOf("APP:0000007"));
  actions.OnAppCommand("F_200");
  actions.OnAppCommand("S_%uC77D%uB2E4");
  EXPECT_EQ(r.searched, (std::vector<std::int32_t>{1234, 7}));
  EXPECT_EQ(r.focused, 2);
  EXPECT_EQ(r.help, std::vector<int>{200});
  EXPECT_EQ(r.spoken, std::vector<std::string>{platform::from_utf16(u"읽다", platform::CodePage::Cp949).bytes});

  r.speech_loaded = false;
  actions.OnAppCommand("S_%uC77D");
  // The count stays at one because the link was dropped while speech was not loaded.
  EXPECT_EQ(r.spoken.size(), 1u);

  r.search_succeeds = false;
  actions.OnAppCommand("00000123456");  // only seven characters are the id
  EXPECT_EQ(r.searched.back(), 12);
  // Still two, from the earlier jumps: a failed search leaves the focus where it was.
  EXPECT_EQ(r.focused, 2);
}

TEST(PaneActions, SpeechTextIsBoundedAfterDecoding) {
  Recorder r;
  PaneActions actions(r, r, r);
  std::string link = "S_";
  for (int i = 0; i < 2000; ++i) link += "%uAC00";
  actions.OnAppCommand(link);
  ASSERT_EQ(r.spoken.size(), 1u);
  // Of the 2000 syllables 1024 remain, and each takes two bytes in code page 949, which makes 2048
  // bytes.
  EXPECT_EQ(r.spoken[0].size(), 2u * kSpeechLinkUnits);
}

TEST(PaneActions, SelectionLooksUpByItsFirstCharacter) {
  Recorder r;
  PaneActions actions(r, r, r);
  actions.LookUpSelection(u"읽다");
  actions.LookUpSelection(u"読む");
  actions.LookUpSelection(u"read");
  actions.LookUpSelection(u"");
  // Four selections but three look-ups, as the empty one never reaches the dialog.
  ASSERT_EQ(r.startup.size(), 3u);
  EXPECT_EQ(r.startup[0], (std::pair<int, std::string>{1, "%uC77D%uB2E4"}));
  EXPECT_EQ(r.startup[1].first, 0);
  // Latin letters are escaped too, in the short two-digit form, while the Korean ones above take
  // four digits after "%u".
  EXPECT_EQ(r.startup[2], (std::pair<int, std::string>{0, "%72%65%61%64"}));
}

}  // namespace
}  // namespace qvt::lookup
