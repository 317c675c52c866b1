// The WebKit pane on a virtual display (CTest runs it under xvfb-run).
// Without a display the tests are skipped, except on CI.
#include "lookup/pages/gtk/webkit_pane.h"

#include <gtest/gtest.h>
#include <gdk/gdkkeysyms.h>
#include <webkit2/webkit2.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "lookup/pages/entry_page.h"
#include "lookup/pages/gtk/webkit_test_support.h"
#include "platform/code_page.h"
#include "platform/gtk/gtk_test_support.h"

namespace qvt::lookup {
namespace {

// The web view can take many seconds under the sanitizers on a busy
// machine; the limit only guards against a hang.
bool SpinUntil(const std::function<bool()>& done) {
  return platform::testing::SpinUntil(done, std::chrono::seconds(60));
}

// One object plays all three ports, so a test can see which of them a link or a selection reached.
// SearchById and loaded() answer true because PaneActions skips the hit list after a failed search
// and drops speech links while no engine is loaded.
struct Recorder final : LookupDialogPort, HelpPort, SpeechPort {
  std::vector<std::int32_t> searched;
  std::vector<std::string> spoken;
  std::vector<std::pair<int, std::string>> startup;
  bool SearchById(std::int32_t id) override {
    searched.push_back(id);
    return true;
  }
  void FocusHitList() override {}
  void LookUpStartupWord(int direction, std::string word) override { startup.emplace_back(direction, word); }
  void OpenHelp(int) override {}
  bool loaded() const override { return true; }
  bool Speak(std::string_view text) override {
    spoken.emplace_back(text);
    return true;
  }
};

using test::EvaluateScript;

// Emits a hand-made key press straight on the view, so the result does not depend on keyboard
// focus. The view must already be realized, since its GdkWindow goes into the event. The result is
// TRUE when a handler claimed the key.
gboolean SendKey(GtkWidget* view, guint keyval, GdkModifierType state) {
  GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
  // gdk_event_free gives up the event's reference to its window; without this extra one the view's
  // window would lose a reference at each key.
  event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(view)));
  event->key.keyval = keyval;
  event->key.state = state;
  // A key event built by hand has no device until one is set, and GDK warns when it is asked for a
  // missing one.
  gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
  gboolean handled = FALSE;
  g_signal_emit_by_name(view, "key-press-event", &event->key, &handled);
  gdk_event_free(event);
  return handled;
}

// ShowEntry replaces U+E100 with the switch from the Japanese to the Korean span and U+E200 with
// the speaker icon. If the script ran, the page title would become "ran".
constexpr char16_t kBody[] =
    u"<span id='j'>読む</span>\uE100<span id='k'>읽다</span> <A id='s' href=\"app:S_%uC77D%uB2E4\">\uE200</A>"
    u"<script>document.title = 'ran';</script>";

struct WebKitPaneTest : ::testing::Test {
  std::filesystem::path data = std::filesystem::path(QVT_BINARY_DIR) / "bin" / "LXDICDATA";
  Recorder recorder;
  // Holds references to the recorder, and the pane holds one to this object; with this order of
  // members they are destroyed after their users.
  PaneActions actions{recorder, recorder, recorder};
  GtkWidget* window = nullptr;
  std::unique_ptr<WebKitPane> pane;

  void SetUp() override {
    // The skip leaves SetUp with window and pane still null, and TearDown runs all the same, hence
    // its null check.
    if (gdk_display_get_default() == nullptr) GTEST_SKIP() << "no display";
    window = gtk_offscreen_window_new();
    gtk_window_set_default_size(GTK_WINDOW(window), 400, 200);
    pane = std::make_unique<WebKitPane>(data.string(), actions);
    gtk_container_add(GTK_CONTAINER(window), pane->widget());
    gtk_widget_show_all(window);
  }
  void TearDown() override {
    // The pane keeps a plain pointer to its view, and destroying the window destroys the view with
    // it, so the pane goes first.
    pane.reset();
    if (window != nullptr) gtk_widget_destroy(window);
  }

  // The fixture entry's page, written before the blank document is ready.
  void ShowEntry() {
    PageStyle style;
    // The header leaves the Japanese span and the bold open. The first replacement below closes
    // both and opens the "kr" span, which the "</span>" at the end closes.
    std::u16string page = BuildEntryHeader(style);
    page += kBody;
    page += u"</span></BODY>\n</HTML>\n";
    std::u16string icon = u"<IMG src=\"" + platform::to_utf16(IconFolderOf(data.string()), platform::CodePage::Utf8).text +
                          u"/speaker.gif\" width=\"16\" height=\"16\" border=0>";
    page.replace(page.find(u'\uE100'), 1, u"</B></span><span class='kr'>");
    page.replace(page.find(u'\uE200'), 1, icon);
    pane->SetHtml(page);
    ASSERT_TRUE(SpinUntil([&] { return pane->ready(); }));
    // Ready tells only that the blank document has loaded; the entry's own load is still under way
    // then, so the test also waits for an element of the entry.
    ASSERT_TRUE(
        SpinUntil([&] { return EvaluateScript(pane->widget(), "document.getElementById('k') ? 1 : 0") == "1"; }));
  }
};

TEST_F(WebKitPaneTest, ShowsTheEntryWithoutRunningItsScripts) {
  ShowEntry();
  EXPECT_EQ(EvaluateScript(pane->widget(), "document.title"), "");
  EXPECT_EQ(EvaluateScript(pane->widget(), "document.getElementById('k').textContent"), "읽다");
  // The default Korean colour 16711680 is 0xFF0000 with blue in the high byte, so CSS must report
  // red 0 and blue 255. The parent is asked because it carries the "kr" class.
  EXPECT_EQ(EvaluateScript(pane->widget(), "getComputedStyle(document.getElementById('k').parentNode).color"),
            "rgb(0, 0, 255)");
  EXPECT_EQ(EvaluateScript(pane->widget(), "document.images.length"), "1");
}

TEST_F(WebKitPaneTest, SpeakerLinkReachesSpeechWithTheExactText) {
  ShowEntry();
  EvaluateScript(pane->widget(), "document.getElementById('s').click(); 0");
  // The click starts a navigation that the pane turns into an action later, from the main loop.
  ASSERT_TRUE(SpinUntil([&] { return !recorder.spoken.empty(); }));
  EXPECT_EQ(recorder.spoken[0], platform::from_utf16(u"읽다", platform::CodePage::Cp949).bytes);
  EXPECT_EQ(EvaluateScript(pane->widget(), "document.getElementById('k') ? 1 : 0"), "1");  // still the same page
}

TEST_F(WebKitPaneTest, BrowserKeysAreSwallowedAndSelectionIsLookedUp) {
  ShowEntry();
  // A mark that a reload would wipe out.
  EvaluateScript(pane->widget(), "document.body.dataset.mark = 'kept'; 0");
  EXPECT_TRUE(SendKey(pane->widget(), GDK_KEY_F5, GdkModifierType(0)));
  EXPECT_TRUE(SendKey(pane->widget(), GDK_KEY_n, GDK_CONTROL_MASK));
  EXPECT_TRUE(SendKey(pane->widget(), GDK_KEY_BackSpace, GdkModifierType(0)));
  // A reload would happen asynchronously, so the main loop runs for 300 ms to give one the chance
  // to wipe out the mark.
  auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  SpinUntil([&] { return std::chrono::steady_clock::now() > settle; });
  EXPECT_EQ(EvaluateScript(pane->widget(), "document.body.dataset.mark"), "kept");

  EvaluateScript(pane->widget(), "window.getSelection().selectAllChildren(document.getElementById('k')); 0");
  pane->LookUpSelection();
  // The selection lives in the web process and comes back asynchronously, so the look-up has not
  // arrived when the call returns.
  ASSERT_TRUE(SpinUntil([&] { return !recorder.startup.empty(); }));
  // The first character is U+C77D, inside the Korean range, hence direction 1.
  EXPECT_EQ(recorder.startup[0], (std::pair<int, std::string>{1, "%uC77D%uB2E4"}));
}

TEST_F(WebKitPaneTest, SnapshotForALook) {
  ShowEntry();
  struct Shot {
    bool done = false;
    cairo_surface_t* surface = nullptr;
  } shot;
  webkit_web_view_get_snapshot(
      WEBKIT_WEB_VIEW(pane->widget()), WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        auto* s = static_cast<Shot*>(data);
        // A failed snapshot gives null here; done is set even so, which ends the wait and leaves
        // the failure to the null check.
        s->surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, nullptr);
        s->done = true;
      },
      &shot);
  ASSERT_TRUE(SpinUntil([&] { return shot.done; }));
  ASSERT_NE(shot.surface, nullptr);
  // The picture is left in the build folder for a person to look at; the test itself compares no
  // pixels.
  std::string out = std::string(QVT_BINARY_DIR) + "/lookup_pane_snapshot.png";
  EXPECT_EQ(cairo_surface_write_to_png(shot.surface, out.c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(shot.surface);
}

// JavaScriptCore releases its own shared pointers through the out-of-line
// cold path of std::shared_ptr, called by name. A program that exported its
// symbols would answer that call with its own copy, which in a sanitized build
// checks the run-time type of objects JavaScriptCore keeps none for.
TEST(WebKitProgram, LeavesTheLibrariesTheirOwnCopiesOfInlineCode) {
  // The program's copy, made sure of by a release with a weak owner left.
  auto owner = std::make_shared<int>(1);
  // With a weak owner left, the release cannot take the standard library's shortcut for a sole
  // owner and has to go through the last-use path.
  std::weak_ptr<int> watcher = owner;
  owner.reset();
  EXPECT_TRUE(watcher.expired());

  // RTLD_DEFAULT searches the program before its libraries, so a copy exported by the program
  // would be the one found.
  void* release = ::dlsym(RTLD_DEFAULT, "_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv");
  if (release == nullptr) return;  // no library calls it by name
  Dl_info found{}, program{};
  ASSERT_NE(::dladdr(release, &found), 0);
  // SendKey serves merely as an address known to lie in the program, which yields the program's
  // file name for the comparison.
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(&SendKey), &program), 0);
  EXPECT_STRNE(found.dli_fname, program.dli_fname);
}

}  // namespace
}  // namespace qvt::lookup

int main(int argc, char** argv) {
  qvt::platform::testing::FailOnCriticals();
  ::testing::InitGoogleTest(&argc, argv);
  if (!gtk_init_check(&argc, &argv)) return qvt::platform::testing::NoDisplayExitCode("page tests");
  // The argument is evaluated first, so the tests have finished and destroyed their views before
  // the wait for the web processes begins.
  return qvt::lookup::test::AfterWebProcessesEnd(RUN_ALL_TESTS());
}
