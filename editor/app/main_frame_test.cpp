/*
 * Exercises the main frame through its public entry points, with fakes for the window, toolbar,
 * view, engines and services, and reads the results from what the fakes recorded. A test sets the
 * shell state or the fakes first, then calls the frame or runs a command through the router, since
 * creation and activation read that state when they run. Two tests go further and fork a sender
 * process, which finds the registered window by its title and sends it a table of messages while
 * the parent serves the directory and the event loop. The sender's exit status carries its count
 * of wrong answers back, and the parent checks the side effects on its own fakes.
 */
#include "editor/app/main_frame.h"

#include <poll.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "editor/app/doc_test_support.h"
#include "editor/app/document_commands.h"
#include "editor/app/frame_test_support.h"
#include "platform/testing/child_process.h"
#include "platform/testing/scratch_home.h"
#include "platform/window_directory.h"

namespace qvt::editor {
namespace {

using testing::FakeFrameToolbar;
using testing::FakeFrameWindow;

// Bases are constructed in the order they are listed, so keeping the fakes in a first base means
// they exist before FrameRig receives references to them. As plain members of Frame they would be
// constructed after the rig.
struct FakeBars {
  FakeFrameWindow window;
  FakeFrameToolbar toolbar;
};

struct Frame : FakeBars, testing::FrameRig {
  Frame() : FrameRig(window, toolbar) {}
};

TEST(CMainFrame, WindowTextCarriesTheInstanceNumber) {
  EXPECT_EQ(FrameWindowText("a.txt (シフト・JIS)", 2), "a.txt (シフト・JIS) - t･Mirel デスク対訳エディタ(2)");
  EXPECT_EQ(FrameWindowText("a.txt", 0), "a.txt - t･Mirel デスク対訳エディタ");
  for (const int instance : {3, 0}) {
    Frame f;
    // The instance number must be set before OnCreate, which builds the window text from it. 3
    // gives the ending "(3)", while 0 leaves the suffix out altogether.
    f.shell.dde_instance = instance;
    ASSERT_EQ(f.frame.OnCreate(), 0);
    EXPECT_EQ(f.window.text.ends_with(")"), instance != 0) << f.window.text;
    if (instance == 3) {
      EXPECT_TRUE(f.window.text.ends_with("デスク対訳エディタ(3)")) << f.window.text;
    }
    // Other programs recognise an editor by its title, so the text must be accepted both with and
    // without the instance suffix.
    EXPECT_TRUE(IsEditorWindowTitle(f.window.text));
  }
}

TEST(CMainFrame, CreationMakesTheToolbarWithTheDirectionSelector) {
  Frame f;
  f.shell.direction = kDirectionKJ;
  f.toolbar.item_height = 30;
  ASSERT_EQ(f.frame.OnCreate(), 0);
  std::vector<platform::CommandId> ids;
  for (const ToolbarButton& b : f.toolbar.buttons) ids.push_back(b.id);
  // The comparison fixes the order as well as the set. The first entry, 32846, is
  // kCmdDirectionSelector, the button whose place the selector takes.
  EXPECT_EQ(ids, (std::vector<platform::CommandId>{32846, 0,     57600, 57601, 57603, 0,     57636, 0,     57635,
                                                   57634, 57637, 57643, 0,     32774, 32773, 32793, 32921, 0,
                                                   32901, 32853, 32884, 32834, 32939, 0,     57667}));
  EXPECT_EQ(f.toolbar.selector_place, kCmdDirectionSelector);
  EXPECT_EQ(f.toolbar.selector_width, 80);
  EXPECT_EQ(f.toolbar.selector_drop_height, 120);
  EXPECT_EQ(f.toolbar.selector_items, (std::vector<std::string>{"日→韓", "韓→日"}));
  // The selector index follows the direction: Korean to Japanese selects item 1, the second of the
  // two texts.
  EXPECT_EQ(f.toolbar.selection, 1);
  EXPECT_EQ(f.toolbar.selector_font, (platform::FontSpec{"ＭＳ Ｐゴシック", 18, 400, platform::kShiftJisCharset}));
  EXPECT_EQ(f.toolbar.caption, "標準");
  // Compared as a whole list, so the three steps must come in this order, once each, with no other
  // recorded toolbar call during creation.
  EXPECT_EQ(f.toolbar.calls, (std::vector<std::string>{"LoadButtonTexts", "SyncButtonTable", "RestoreState"}));
  // Measured on the fake canvas: 8 pixels a single-byte character, 16 a double-byte one.
  EXPECT_EQ(f.window.pane_widths, (std::vector<std::pair<int, int>>{{1, 5 * 8 + 8 + 4 * 16}, {2, 12 * 8}, {3, 4 * 16}}));

  // A toolbar that cannot be made fails the window; a selector or a font
  // that cannot be made does not.
  Frame no_bar;
  no_bar.toolbar.create_ok = false;
  EXPECT_EQ(no_bar.frame.OnCreate(), -1);
  Frame no_selector;
  no_selector.toolbar.selector_ok = false;
  EXPECT_EQ(no_selector.frame.OnCreate(), 0);
  // Without a selector there is nothing to give a font to, so the frame must not set one, yet
  // creation still succeeds.
  EXPECT_FALSE(no_selector.toolbar.selector_font);
  no_selector.router.execute(kCmdDirectionSelector);  // no choice: no switch
  EXPECT_TRUE(no_selector.view.calls.empty());
  Frame no_font;
  no_font.toolbar.font_ok = false;
  EXPECT_EQ(no_font.frame.OnCreate(), 0);
  // The caption is checked because it shows that creation went on after the font failed.
  EXPECT_EQ(no_font.toolbar.caption, "標準");
}

TEST(CMainFrame, MenusHoldTheFrameCommandsAndTheRecoveryItemOnlyInHouse) {
  for (const bool inhouse : {false, true}) {
    Frame f;
    f.shell.inhouse = inhouse;
    ASSERT_EQ(f.frame.OnCreate(), 0);
    const platform::MenuBar& menu = f.window.menu;
    // The frame keeps the menu as data and hands it over, so the window's menu and the frame's
    // must be equal after creation.
    EXPECT_EQ(menu, f.frame.menu());
    for (platform::CommandId id : {kCmdDicSelect, kCmdDicEdit, kCmdDicMerge, kCmdDicBulkRegister, kCmdViewToolbar,
                                   kCmdViewCustomize}) {
      EXPECT_NE(platform::find_item(menu, id), nullptr) << id;
    }
    // The menu is held by const reference, so the popup search runs on a local copy, which has to
    // outlive the item pointer taken from it.
    platform::MenuBar copy = menu;
    const platform::MenuItem* dictionary = platform::find_popup_holding(copy, kCmdDicSelect);
    ASSERT_NE(dictionary, nullptr);
    // The emptiness test comes first because back() on an empty vector is undefined.
    const bool has_recovery = !dictionary->items.empty() && dictionary->items.back().id == kCmdDicRecover;
    EXPECT_EQ(has_recovery, inhouse);
    EXPECT_EQ(platform::find_item(menu, kCmdDicRecover) != nullptr, inhouse);
    if (has_recovery) {
      EXPECT_EQ(dictionary->items.back().text, "辞書リカバリー(&V)...");
      // The popup was found through kCmdDicSelect, so it holds at least that item and the recovery
      // item, and size() - 2 cannot wrap below zero.
      EXPECT_TRUE(dictionary->items[dictionary->items.size() - 2].is_separator());
    }
  }
}

TEST(CMainFrame, RecentFilesTakeThePlaceOfTheirMenuItem) {
  Frame f;
  ASSERT_EQ(f.frame.OnCreate(), 0);
  // Reads the window's menu afresh at each call, because ShowRecentFiles gives the window a new
  // one. It returns the texts of the items whose ids lie in the recent-file range, or an empty
  // list when no popup holds the first of those ids.
  const auto recent_texts = [&f] {
    std::vector<std::string> texts;
    platform::MenuBar menu = f.window.menu;
    const platform::MenuItem* file = platform::find_popup_holding(menu, kCmdFirstRecentFile);
    if (file == nullptr) return texts;
    for (std::size_t i = 0; i < file->items.size(); ++i) {
      const platform::MenuItem& item = file->items[i];
      if (item.id < kCmdFirstRecentFile || item.id > kCmdLastRecentFile) continue;
      // The ids must run without gaps from kCmdFirstRecentFile: the first entry found has offset
      // 0, the second offset 1, which is the number of texts collected so far.
      EXPECT_EQ(item.id, kCmdFirstRecentFile + texts.size());
      // The entries stand between two separators.
      if (texts.empty()) {
        // If the entry were the first item of the popup, i - 1 would wrap, and at() would throw
        // instead of reading outside the vector.
        EXPECT_TRUE(file->items.at(i - 1).is_separator());
      }
      texts.push_back(item.text);
    }
    return texts;
  };
  // With no recent files, one placeholder item holds the first id, which is how the place for the
  // list is found.
  EXPECT_EQ(recent_texts(), std::vector<std::string>{"最近使ったファイル"});
  f.frame.ShowRecentFiles({"/d/b.txt", "/d/R&D.jkt"});
  // Each entry gets its number as the access key. An ampersand in a path is doubled, so that
  // "R&D.jkt" shows as written instead of making D an access key.
  EXPECT_EQ(recent_texts(), (std::vector<std::string>{"&1 /d/b.txt", "&2 /d/R&&D.jkt"}));
  // Replacing the entries must leave the rest of the menu alone, the exit item included.
  EXPECT_NE(platform::find_item(f.window.menu, kCmdAppExit), nullptr);
  // An empty list must bring the placeholder back; otherwise a later list would have no item to
  // replace.
  f.frame.ShowRecentFiles({});
  EXPECT_EQ(recent_texts(), std::vector<std::string>{"最近使ったファイル"});
}

TEST(CMainFrame, CommandStatesReachTheMenuAndTheToolbar) {
  Frame f;
  ASSERT_EQ(f.frame.OnCreate(), 0);
  f.ShowCommandStates();
  EXPECT_TRUE(f.toolbar.states.at(kCmdDirectionSelector).enabled);
  EXPECT_FALSE(f.toolbar.states.at(32774).enabled);  // nobody handles it yet
  EXPECT_FALSE(f.window.menu_states.at(32774).enabled);
  EXPECT_TRUE(f.window.menu_states.at(kCmdDicSelect).enabled);
  EXPECT_TRUE(f.window.MenuItemChecked(kCmdViewToolbar));

  // The toolbar command reads the menu item's check mark.
  ASSERT_TRUE(f.router.execute(kCmdViewToolbar));
  EXPECT_FALSE(f.toolbar.visible);
  // No update pass has run since the command, so the command itself must have cleared the mark.
  // With a stale mark, the next execution would hide the toolbar again instead of showing it.
  EXPECT_FALSE(f.window.MenuItemChecked(kCmdViewToolbar));
  ASSERT_TRUE(f.router.execute(kCmdViewToolbar));
  EXPECT_TRUE(f.toolbar.visible);
  // The update pass works out the check mark again, and it must agree with the toolbar, which is
  // visible now.
  f.router.update_pass();
  EXPECT_TRUE(f.window.MenuItemChecked(kCmdViewToolbar));
  ASSERT_TRUE(f.router.execute(kCmdViewCustomize));
  EXPECT_EQ(f.toolbar.calls.back(), "Customize");
}

TEST(CMainFrame, MessageTable) {
  Frame f;
  f.has_view = false;
  // The answer is -1 without a view. With one it is 1 for Japanese to Korean and 0 for Korean to
  // Japanese, plus 10 when read-only: Korean to Japanese read-only gives 0 + 10 = 10, the other
  // direction 1 + 10 = 11.
  EXPECT_EQ(f.Send(WM_QUERY_DIRECTION), -1);
  f.has_view = true;
  EXPECT_EQ(f.Send(WM_QUERY_DIRECTION), 1);
  f.view.direction = kDirectionKJ;
  EXPECT_EQ(f.Send(WM_QUERY_DIRECTION), 0);
  f.shell.read_only = true;
  EXPECT_EQ(f.Send(WM_QUERY_DIRECTION), 10);
  f.view.direction = kDirectionJK;
  EXPECT_EQ(f.Send(WM_QUERY_DIRECTION), 11);

  f.Send(WM_TRANSLATE_CLIPBOARD);
  EXPECT_EQ(f.window.foregrounds, 1);
  // The view moves to the last sentence before it translates the clipboard. The list also shows
  // that the direction queries before it called nothing on the view that the fake records.
  EXPECT_EQ(f.view.calls, (std::vector<std::string>{"GoToLastSentence", "TranslateClipboard"}));

  // The last argument picks the job and the one before it is the mode passed on: job 2 merges, job
  // 3 registers in bulk, and 1 and 4 do nothing.
  f.Send(WM_DICTIONARY_JOB, 5, 1);
  f.Send(WM_DICTIONARY_JOB, 5, 4);
  EXPECT_TRUE(f.services.merges.empty());
  EXPECT_TRUE(f.services.bulk_registrations.empty());
  f.Send(WM_DICTIONARY_JOB, 5, 2);
  f.Send(WM_DICTIONARY_JOB, 1, 3);
  EXPECT_EQ(f.services.merges, std::vector<int>{5});
  EXPECT_EQ(f.services.bulk_registrations, std::vector<int>{1});

  // A translation request reaches the driver only from this process.
  f.jk.transfer.script = {{0, "x"}};
  // The view's direction was left at Japanese to Korean above, so the request is expected at the
  // jk engine, with the payload bytes as the source text "ab".
  platform::Message request{platform::kNoTarget, WM_TRANSLATE_REQUEST, 0, 1, {'a', 'b'}};
  EXPECT_EQ(f.frame.OnOutsideMessage(request), 0);
  // A refused request and an accepted one both answer 0, so the answer proves nothing; the
  // untouched engine is what shows the refusal.
  EXPECT_TRUE(f.jk.transfer.calls.empty());
  EXPECT_EQ(f.frame.OnMessage(request), 0);
  ASSERT_EQ(f.view.results.size(), 1u);
  EXPECT_EQ(f.view.results[0].text, "x");
  EXPECT_EQ(f.jk.transfer.calls.at(0).source, "ab");
  // Only translation requests are refused on the outside path. The query still gets 11, as the
  // frame is read-only and Japanese to Korean at this point.
  EXPECT_EQ(f.frame.OnOutsideMessage({platform::kNoTarget, WM_QUERY_DIRECTION, 0, 0, {}}), 11);
}

// A message of the test alone: OutsideHandler takes it before anything reaches the frame.
constexpr std::uint32_t kQuit = 0x0400 + 99;
using platform::testing::kPatience;

// Serves the directory and the loop until `done()`.
void Serve(platform::FakeEventLoop& loop, platform::WindowDirectory& directory, const std::function<bool()>& done) {
  // The 20 ms poll timeout lets done() be tested again even when nobody connects, and its result
  // is ignored because both steps run each round anyway. There is no time limit here, so a
  // caller's condition must also become true when the sender ends early.
  while (!done()) {
    std::vector<pollfd> fds;
    for (const int fd : directory.listening_fds()) fds.push_back(pollfd{fd, POLLIN, 0});
    ::poll(fds.data(), fds.size(), 20);
    directory.serve_waiting();
    loop.run_until_idle();
  }
}

// Sets the frame's state for the rows that follow: 0 no view, 1 Japanese to
// Korean, 2 Korean to Japanese, 3 and 4 the same started read-only.
constexpr std::uint32_t kSetState = 0x0400 + 98;

// One message to send, the state to put the frame in beforehand and the answer the sender expects.
struct Row {
  int state;
  std::uint32_t message;
  std::int64_t wparam, lparam;
  std::int64_t answer;
};
// The side effects checked in MessagesFromAnotherProgram are those of these rows: two clipboard
// messages, of which only the second has a view, one merge with mode 7 and one bulk registration
// with mode 8. A change to the rows has to be carried over to those expectations.
constexpr Row kMessageTable[] = {
    {0, WM_QUERY_DIRECTION, 0, 0, -1},  {1, WM_QUERY_DIRECTION, 0, 0, 1},  {2, WM_QUERY_DIRECTION, 0, 0, 0},
    {3, WM_QUERY_DIRECTION, 0, 0, 11},  {4, WM_QUERY_DIRECTION, 0, 0, 10}, {0, WM_TRANSLATE_CLIPBOARD, 0, 0, 0},
    {1, WM_TRANSLATE_CLIPBOARD, 0, 0, 0}, {1, WM_DICTIONARY_JOB, 7, 1, 0}, {1, WM_DICTIONARY_JOB, 7, 4, 0},
    {1, WM_DICTIONARY_JOB, 7, 2, 0},    {1, WM_DICTIONARY_JOB, 8, 3, 0},
    // Its payload would be a memory block of the sender: refused.
    {1, WM_TRANSLATE_REQUEST, 0, 1, 0},
};

// The second program of StartSender.
int SendTheTable(const std::string& title) {
  platform::FakeEventLoop loop;
  std::string error;
  auto directory = platform::WindowDirectory::open(loop, error);
  // 100 and 101 report that the sender never got to send. They cannot be mistaken for a count of
  // wrong answers, since 12 rows with two checks each give at most 24.
  if (!directory) return 100;
  // The window was registered before this program started.
  std::string id;
  for (const auto& info : directory->enumerate()) {
    if (info.title == title) id = info.id;
  }
  if (id.empty()) return 101;
  int wrong = 0;
  for (const Row& row : kMessageTable) {
    // Each comparison adds 0 or 1, so a failed state change and a wrong answer are counted
    // separately. The state goes first because the expected answer depends on it.
    wrong += directory->send(id, kSetState, row.state) != 0;
    // The same payload goes with every row, so that the translation request has something to carry
    // and is not turned down merely for being empty.
    const std::vector<std::uint8_t> payload{'a', 0};
    wrong += directory->send(id, row.message, row.wparam, row.lparam, payload) != row.answer;
  }
  // Lets the parent's Serve loop finish. The answer is not counted.
  directory->send(id, kQuit);
  return wrong;
}

// A second program that sends the frame the message table and exits with
// the number of answers that were not as expected.
platform::testing::ChildProcess StartSender(const std::string& title) {
  // Capturing the title by reference works because the forked child has its own copy of the
  // parent's memory.
  return platform::testing::ChildProcess::Fork([&title] { return SendTheTable(title); });
}

// The frame of `f` behind a registered window, its state set by kSetState.
platform::MessageHandler OutsideHandler(Frame& f, bool& done) {
  // The handler holds references to the frame and the flag, so both must stay alive while messages
  // are served.
  return [&f, &done](const platform::Message& m) -> std::int64_t {
    switch (m.message) {
      case kQuit:
        done = true;
        return 1;
      case kSetState:
        // One number sets three things. State 4, for instance, gives a view, Korean to Japanese
        // and read-only, for which the query row expects 10.
        f.has_view = m.wparam != 0;
        f.view.direction = m.wparam == 2 || m.wparam == 4 ? kDirectionKJ : kDirectionJK;
        f.shell.read_only = m.wparam >= 3;
        return 0;
      default:
        return f.frame.OnOutsideMessage(m);
    }
  };
}

TEST(CMainFrame, MessagesFromAnotherProgram) {
  platform::testing::ScratchHome home;
  Frame f;
  platform::FakeEventLoop loop;
  std::string error;
  auto directory = platform::WindowDirectory::open(loop, error);
  ASSERT_TRUE(directory) << error;
  bool done = false;
  const platform::TargetId target = loop.add_target(OutsideHandler(f, done));
  const std::string title = FrameWindowText("a.txt", 4);
  ASSERT_TRUE(directory->register_window(target, title, error)) << error;
  // The fork comes after the registration; a sender started earlier could look for the title too
  // soon and exit with 101.
  platform::testing::ChildProcess sender = StartSender(title);
  // Waiting for either event keeps the parent from looping forever when the sender exits before it
  // sends kQuit.
  Serve(loop, *directory, [&] { return done || sender.Ended(); });
  EXPECT_EQ(sender.WaitExit(kPatience), 0);
  // Without a view the clipboard message only brings the window forward.
  EXPECT_EQ(f.window.foregrounds, 2);
  EXPECT_EQ(f.view.calls, (std::vector<std::string>{"GoToLastSentence", "TranslateClipboard"}));
  // A non-zero mode makes the merge use the dictionaries of the last merge dialog.
  EXPECT_EQ(f.services.merges, std::vector<int>{7});
  EXPECT_EQ(f.services.bulk_registrations, std::vector<int>{8});
  EXPECT_TRUE(f.jk.transfer.calls.empty());  // the request was refused
  EXPECT_TRUE(f.view.results.empty());
}

TEST(CMainFrame, APeerOfAnotherUserIsRefused) {
  platform::testing::ScratchHome home;
  Frame f;
  platform::FakeEventLoop loop;
  std::string error;
  auto directory = platform::WindowDirectory::open(loop, error);
  ASSERT_TRUE(directory) << error;
  // Reports a user id one above our own for each peer, so the sender looks like another user's
  // program although both run under the same account.
  directory->set_peer_uid_source([](int) -> std::optional<uid_t> { return ::getuid() + 1; });
  bool done = false;
  const platform::TargetId target = loop.add_target(OutsideHandler(f, done));
  const std::string title = FrameWindowText("b.txt", 5);
  ASSERT_TRUE(directory->register_window(target, title, error)) << error;
  platform::testing::ChildProcess sender = StartSender(title);
  // Serve until the sender has given up on every message.
  Serve(loop, *directory, [&] { return sender.Ended(); });
  const int wrong = sender.WaitExit(kPatience);
  EXPECT_GT(wrong, 0);
  // Below 100 rules out the two early exits, so the failures counted are refused messages and not
  // a window that was never found.
  EXPECT_LT(wrong, 100) << "the sender found the window and sent";
  EXPECT_TRUE(f.view.calls.empty());
  EXPECT_EQ(f.window.foregrounds, 0);
  EXPECT_TRUE(f.services.merges.empty());
  EXPECT_TRUE(f.services.bulk_registrations.empty());
}

TEST(CMainFrame, PlacementTable) {
  struct Case {
    const char* what;
    std::optional<std::string> rect;
    std::optional<int> show;
    int show_in;
    WindowRect expected_rect;
    int expected_show;
  };
  FrameMetrics m;  // 8 x 16 base units
  const WindowRect def = DefaultRect(m);
  // With the default metrics this is 672 wide and 921 high: 80 * 8 + 16 + 16 = 672, and 1024 * 9 /
  // 10 = 921 after integer division drops the fraction.
  EXPECT_EQ(def, (WindowRect{0, 0, 80 * 8 + 16 + 16, 1024 * 9 / 10}));
  // "10,20,600,500" is 590 by 480 and is used; a right edge of 200 leaves a width of 190 and a
  // bottom of 200 a height of 180, and both fall back to the default. The saved show command
  // counts only when 1 is passed in, so 6 wins over a saved 3, and a saved 2 becomes 1.
  const Case cases[] = {
      {"saved", "10,20,600,500", 3, 1, {10, 20, 600, 500}, 3},
      {"too narrow", "10,20,200,500", 1, 1, def, 1},
      {"too low", "10,20,600,200", 1, 1, def, 1},
      {"missing", std::nullopt, std::nullopt, 1, def, 1},
      {"three numbers", "10,20,600", 1, 1, def, 1},
      {"trailing text", "10,20,600,500x", 1, 1, def, 1},
      {"minimised restores as normal", "10,20,600,500", 2, 1, {10, 20, 600, 500}, 1},
      {"a passed show command is kept", "10,20,600,500", 3, 6, {10, 20, 600, 500}, 6},
  };
  for (const Case& c : cases) {
    Frame f;
    // A case without a value leaves the key unwritten, which tests an absent setting and not an
    // empty one.
    if (c.rect) f.settings.WriteString("Window size", std::string_view("Rect"), std::string_view(*c.rect));
    if (c.show) f.settings.WriteInt("Window size", "showCmd", *c.show);
    EXPECT_EQ(f.frame.ActivateFrame(c.show_in), c.expected_show) << c.what;
    ASSERT_EQ(f.window.applied.size(), 1u) << c.what;
    EXPECT_EQ(f.window.applied[0].normal, c.expected_rect) << c.what;
    f.frame.ActivateFrame(1);
    EXPECT_EQ(f.window.applied.size(), 1u) << c.what;  // only the first activation restores
  }
  // The two bars are restored independently: "tool" is 0 and hides the toolbar, while "status" is
  // absent and the status bar stays visible.
  Frame hidden;
  hidden.settings.WriteInt("Window size", "tool", 0);
  hidden.frame.ActivateFrame(1);
  EXPECT_FALSE(hidden.toolbar.visible);
  EXPECT_TRUE(hidden.window.status_bar);
}

TEST(CMainFrame, DestroyWritesPlacementAndLog) {
  platform::testing::ScratchHome home;
  testing::TempFolder folder;
  Frame f;
  f.shell.log_file_path = folder.File("log");
  // The saved rectangle is the normal one, even though the window is maximised (3), so a later
  // start can still restore the unmaximised size.
  f.window.placement = {{1, 2, 703, 804}, 3};
  f.window.status_bar = false;
  f.frame.OnDestroy();
  EXPECT_EQ(f.settings.GetString("Window size", "Rect"), "1,2,703,804");
  EXPECT_EQ(f.settings.GetInt("Window size", "showCmd", 0), 3);
  EXPECT_EQ(f.settings.GetInt("Window size", "tool", 0), 1);
  EXPECT_EQ(f.settings.GetInt("Window size", "status", 1), 0);
  EXPECT_EQ(testing::ReadBytes(f.shell.log_file_path), "<<JC_TERMINATE>>\n");
  // OnCreate was not run in this test, so saving the toolbar state is the only call the fake can
  // have recorded.
  EXPECT_EQ(f.toolbar.calls, std::vector<std::string>{"SaveState"});
  EXPECT_EQ(f.dde_stops, 1);
}

TEST(CMainFrame, ThirdPane) {
  Frame f;
  f.doc.Text(0, kThirdPaneText) = "kept";
  // With the linkage off, choosing a mode changes only the flags, the texts and the layout.
  f.shell.selection_linkage = false;
  f.frame.ThirdPaneSelect(1);
  EXPECT_TRUE(f.shell.third_pane_shown);
  EXPECT_TRUE(f.shell.third_pane_confirm);
  EXPECT_EQ(f.doc.Text(0, kThirdPaneText), "");  // another mode empties the texts
  EXPECT_EQ(f.view.calls, (std::vector<std::string>{"LayoutThreeColumns", "RecalcLayout"}));  // no run
  f.doc.Text(0, kThirdPaneText) = "kept";
  f.view.calls.clear();
  f.frame.ThirdPaneSelect(1);  // the current mode keeps them
  EXPECT_EQ(f.doc.Text(0, kThirdPaneText), "kept");
  // Choosing the current mode again must not lay out the view either.
  EXPECT_TRUE(f.view.calls.empty());
  // Emptying the third-pane texts does not count as an edit, so the user is not asked to save
  // because of a mode change.
  EXPECT_FALSE(f.doc.IsModified());
  EXPECT_EQ(f.frame.ThirdPaneIndex(), 1);

  // With "SentakuRendou" on, choosing a mode fills the pane.
  f.shell.selection_linkage = true;
  f.view.calls.clear();
  f.frame.ThirdPaneSelect(2);
  EXPECT_EQ(f.view.calls.back(), "ThirdPaneKatakanaAll");
  f.frame.ThirdPaneSelect(1);
  EXPECT_EQ(f.view.calls.back(), "ThirdPaneConfirmAll");

  // Memory mode without the translation memory starts nothing.
  f.view.calls.clear();
  f.frame.ThirdPaneSelect(3);
  EXPECT_EQ(f.window.messages, std::vector<std::string>{kMemoryUnusedMessage});
  // The sentence command checks the memory too, so the same message appears a second time.
  f.frame.ThirdFaceSentence();
  EXPECT_EQ(f.window.messages.size(), 2u);
  // Layout calls are allowed here; only calls that would start a memory run are ruled out.
  for (const std::string& call : f.view.calls) EXPECT_EQ(call.find("Memory"), std::string::npos) << call;

  f.frame.ThirdPaneSelect(0);
  EXPECT_FALSE(f.shell.third_pane_shown);
  EXPECT_EQ(f.frame.ThirdPaneIndex(), 0);
  EXPECT_EQ(f.view.calls.back(), "LayoutTwoColumns");
  EXPECT_FALSE(f.doc.IsModified());
}

TEST(CMainFrame, TheViewsModeCommandsFillTheWholePaneThroughTheFrame) {
  // What a mode command of the view leaves before it sends the whole-text
  // command with "SentakuRendou" on: the pane shown and its one mode set.
  struct Case {
    const char* command;
    // A pointer to member lets each row choose the single mode flag that is set on a fresh frame.
    bool ShellState::*mode;
    bool memory_unused;
    const char* call;  // null: nothing starts
  };
  const Case cases[] = {
      {"32867", &ShellState::third_pane_confirm, true, "ThirdPaneConfirmAll"},
      {"32912", &ShellState::third_pane_katakana, true, "ThirdPaneKatakanaAll"},
      {"32932", &ShellState::third_pane_memory, false, "ThirdPaneMemoryAll"},
      {"32932 without the memory", &ShellState::third_pane_memory, true, nullptr},
  };
  for (const Case& c : cases) {
    Frame f;
    f.shell.third_pane_shown = true;
    f.shell.*c.mode = true;
    f.shell.memory_unused = c.memory_unused;
    // Any non-zero value would do: it makes the reset to 0 visible, which must happen even when
    // the message is shown and nothing starts.
    f.frame.m_nReturnSentence = 5;
    ASSERT_TRUE(f.router.execute(kCmdThirdFaceAll)) << c.command;
    EXPECT_EQ(f.frame.m_nReturnSentence, 0) << c.command;
    if (c.call != nullptr) {
      EXPECT_EQ(f.view.calls, std::vector<std::string>{c.call}) << c.command;
      EXPECT_TRUE(f.window.messages.empty()) << c.command;
    } else {
      EXPECT_TRUE(f.view.calls.empty()) << c.command;
      EXPECT_EQ(f.window.messages, std::vector<std::string>{kMemoryUnusedMessage}) << c.command;
    }
  }
}

TEST(CMainFrame, EnablingTable) {
  Frame f;
  using platform::CommandId;
  const CommandId always[] = {kCmdDicSelect, kCmdDicMerge};
  const CommandId with_dics[] = {kCmdDicEdit, kCmdDicBulkRegister};
  for (CommandId id : always) EXPECT_TRUE(f.router.state(id).enabled) << id;
  for (CommandId id : with_dics) EXPECT_FALSE(f.router.state(id).enabled) << id;
  // A single user dictionary in use is enough to enable editing and bulk registration.
  f.shell.user_dics[0].any = true;
  for (CommandId id : with_dics) EXPECT_TRUE(f.router.state(id).enabled) << id;
  EXPECT_FALSE(f.router.state(kCmdThirdFaceAll).enabled);
  f.shell.third_pane_shown = true;
  EXPECT_TRUE(f.router.state(kCmdThirdFaceAll).enabled);
  struct Busy {
    const char* what;
    std::function<void(Frame&)> make;
  };
  const Busy causes[] = {{"batch", [](Frame& x) { x.shell.batch_running = true; }},
                         {"translating", [](Frame& x) { x.view.translating = true; }},
                         {"dictionary edit", [](Frame& x) { x.services.edit_open = true; }}};
  for (const Busy& cause : causes) {
    Frame b;
    // The other conditions for these commands are met first, so that a disabled state can only
    // come from the busy cause.
    b.shell.user_dics[0].any = true;
    b.shell.third_pane_shown = true;
    cause.make(b);
    for (CommandId id : {kCmdDicSelect, kCmdDicMerge, kCmdDicRecover, kCmdDicEdit, kCmdDicBulkRegister,
                         kCmdThirdFaceAll, kCmdThirdFaceSentence}) {
      EXPECT_FALSE(b.router.state(id).enabled) << cause.what << " " << id;
    }
  }
  // Uses the first frame again, whose third pane is shown, so translating is the only new
  // condition.
  f.view.translating = true;
  EXPECT_FALSE(f.router.state(kCmdThirdPaneSelect).enabled);
}

TEST(CMainFrame, DictionaryCommandsAndDirection) {
  Frame f;
  ASSERT_TRUE(f.router.execute(kCmdDicSelect));
  EXPECT_EQ(f.reloads, 1);
  // The default direction is Japanese to Korean, so only that engine is configured again after the
  // dialog's OK.
  EXPECT_EQ(f.jk.configurations.size(), 1u);
  EXPECT_TRUE(f.kj.configurations.empty());
  f.services.recover_path = "/d/user.dic";
  ASSERT_TRUE(f.router.execute(kCmdDicRecover));
  f.toolbar.selection = 1;
  ASSERT_TRUE(f.router.execute(kCmdDirectionSelector));
  // The view takes the focus before the direction changes, and the selector's index 1 is passed on
  // to the swap.
  EXPECT_EQ(f.view.calls, (std::vector<std::string>{"TakeFocus", "Swap1"}));
  f.frame.OnActivate(true, false);
  // Coming back from one of our own windows marks a layout switch as pending; coming from another
  // program clears it.
  EXPECT_EQ(f.view.pending_layout_switch, true);
  f.frame.OnActivate(true, true);
  EXPECT_EQ(f.view.pending_layout_switch, false);
}

}  // namespace
}  // namespace qvt::editor
