// The look-up window on a virtual display (CTest runs it under xvfb-run),
// over a small dictionary written into a scratch program folder. Without a
// display the test is skipped, except on CI.
#include "lookup/window/gtk/lookup_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>

#include "lookup/dict/dict_writer.h"
#include "lookup/pages/gtk/webkit_test_support.h"
#include "lookup/window/window_test_support.h"
#include "platform/gtk/gtk_test_support.h"
#include "platform/settings_file.h"
#include "platform/testing/child_process.h"
#include "platform/testing/scratch_home.h"

namespace qvt::lookup {
namespace {

using namespace std::chrono_literals;
using platform::testing::ChildProcess;
using platform::testing::kPatience;

// Keeps the GTK main loop turning while it waits, and gives false if the condition has not come
// true within kPatience.
bool SpinUntil(const std::function<bool()>& done) { return platform::testing::SpinUntil(done, kPatience); }

std::string PageText(GtkWidget* view) {
  // A page that is still loading may have no body yet. It then reads as empty text, not as a
  // script error.
  return test::EvaluateScript(view, "document.body ? document.body.innerText : ''");
}

// Gives direction 0 three Japanese keys and direction 1 two Korean ones. The LXDICDATA folder sits
// under the returned root because OnInitDialog adds that name to its program folder.
// XDG_CACHE_HOME must be set beforehand.
std::string WriteProgramFolder() {
  std::string root = (std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "program").string();
  for (const DictSource& source : {test::Keys(0, {u"本", u"読む", u"読書"}), test::Keys(1, {u"사람", u"사랑"})}) {
    DictWriteResult r = WriteDictionary(source);
    EXPECT_TRUE(r.ok()) << r.error;
    std::string error =
        WriteFilesToFolder(r.files, root + "/LXDICDATA/" + std::string(DirectionFolder(source.direction)));
    EXPECT_EQ(error, "");
  }
  return root;
}

// Blue pixels (the selected tab's caption) inside the rectangle.
int BluePixels(GdkPixbuf* shot, const platform::Rect& area) {
  const int channels = gdk_pixbuf_get_n_channels(shot);
  // Rows can be padded, so the address of a pixel is y * stride + x * channels and not a multiple
  // of the width.
  const int stride = gdk_pixbuf_get_rowstride(shot);
  const guchar* pixels = gdk_pixbuf_get_pixels(shot);
  int n = 0;
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, gdk_pixbuf_get_height(shot)); ++y)
    for (int x = std::max(area.left, 0); x < std::min(area.right, gdk_pixbuf_get_width(shot)); ++x) {
      const guchar* p = pixels + y * stride + x * channels;
      // Pure blue (0, 0, 255) counts, while the dark grey of the other captions (50, 50, 50) fails
      // on its blue part. An edge pixel blended halfway with white, about (128, 128, 255), fails
      // on red and green, so only solid strokes are counted.
      if (p[2] > 160 && p[0] < 90 && p[1] < 90) ++n;
    }
  return n;
}

// Blue pixels over the kind tabs in a picture of the window as it is drawn
// now (kept in the build folder to be looked at).
int TabCaptionBluePixels(LookupWindow& window) {
  // The GDK window exists only after the GTK window is realised, so call this after Open.
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window.frame().window()));
  GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_window, 0, 0, gdk_window_get_width(gdk_window),
                                               gdk_window_get_height(gdk_window));
  // No picture counts as no blue, and the caller simply tries again.
  if (shot == nullptr) return 0;
  gdk_pixbuf_save(shot, (std::string(QVT_BINARY_DIR) + "/lexora_window.png").c_str(), "png", nullptr, nullptr);
  GtkAllocation tabs;
  gtk_widget_get_allocation(window.view().inner(id::kKindTab), &tabs);
  const int blue = BluePixels(shot, {tabs.x, tabs.y, tabs.x + tabs.width, tabs.y + tabs.height});
  g_object_unref(shot);
  return blue;
}

// Message boxes would wait for a click: every one is answered at once.
void AnswerMessageBoxes() {
  // The timer also fires inside the nested loop of a modal box, which is what frees a test blocked
  // there. It is never removed and runs for the rest of the process.
  g_timeout_add(100, [](gpointer) -> gboolean {
    GList* windows = gtk_window_list_toplevels();
    for (GList* l = windows; l != nullptr; l = l->next)
      if (GTK_IS_MESSAGE_DIALOG(l->data)) gtk_dialog_response(GTK_DIALOG(l->data), GTK_RESPONSE_OK);
    // The caller owns the list but not the windows in it.
    g_list_free(windows);
    return G_SOURCE_CONTINUE;
  }, nullptr);
}

// The window is the last member and so is destroyed first, while the loop, directory, host, speech
// and user files it uses are still alive.
struct Program {
  platform::GtkEventLoop loop;
  std::unique_ptr<platform::WindowDirectory> directory;
  test::RecordingHost host;
  test::RecordingSpeech speech;
  FolderUserFiles user_files{std::string(std::getenv("XDG_CACHE_HOME")) + "/user"};
  std::unique_ptr<LookupWindow> window;

  explicit Program(const std::string& folder) {
    std::string error;
    directory = platform::WindowDirectory::open(loop, error);
    EXPECT_TRUE(directory) << error;
    window = std::make_unique<LookupWindow>(loop, *directory, host, speech, user_files,
                                            platform::user_settings_registry(), folder, LookupStart{});
  }
};

TEST(LookupWindowGtk, SearchesShowsTheEntryAndSavesOnClose) {
  const std::string folder = WriteProgramFolder();
  Program program(folder);
  LookupWindow& window = *program.window;
  ASSERT_TRUE(window.Open());
  ASSERT_TRUE(window.frame().registered());
  EXPECT_STREQ(gtk_window_get_title(window.frame().window()), "青葉書房韓日・日韓辞典");

  GtkWidget* box = window.view().inner(id::kJapaneseBox);
  gtk_widget_grab_focus(box);
  gtk_entry_set_text(GTK_ENTRY(box), "読");
  // Stands for pressing Enter in the box, which makes it a committed search.
  g_signal_emit_by_name(box, "activate");
  const int list = ListOf(0, kDictionaryKind);
  // The list holds the three keys of direction 0 and starts at the match for the typed character.
  EXPECT_EQ(window.view().item_count(list), 3);
  EXPECT_EQ(window.view().item_text(list, 0), "[読む]");
  EXPECT_EQ(window.view().selection(list), 0);
  EXPECT_TRUE(window.view().visible(list));
  EXPECT_FALSE(window.view().visible(ListOf(1, kDictionaryKind)));
  GtkWidget* pane = window.pane(PaneOf(0, kDictionaryKind)).widget();
  // WebKit loads and draws the page in another process, so the text appears some time after the
  // search returns.
  EXPECT_TRUE(SpinUntil([&] { return PageText(pane).find("body of 読む") != std::string::npos; }));

  // A user's choice of tab reaches the model; the selected caption is blue.
  gtk_notebook_set_current_page(GTK_NOTEBOOK(window.view().inner(id::kKindTab)), 2);
  // Pages count from 0 and kinds from 1, so page 2 is kind 3, the history.
  EXPECT_EQ(window.dialog().state(0).kind, kHistoryKind);
  gtk_notebook_set_current_page(GTK_NOTEBOOK(window.view().inner(id::kKindTab)), 0);
  // Looked at again until the window has been drawn that way.
  int blue = 0;
  SpinUntil([&] {
    blue = TabCaptionBluePixels(window);
    // The caption colour is drawn some time after the tab changes. The pause gives GTK time to
    // paint before the next picture.
    if (blue <= 20) platform::testing::SpinFor(100ms);
    return blue > 20;
  });
  EXPECT_GT(blue, 20);

  // The button registers the entry that the search selected, so the word book of direction 0 gains
  // one row.
  gtk_button_clicked(GTK_BUTTON(window.view().inner(id::kRegister)));
  EXPECT_EQ(window.view().item_count(ListOf(0, kWordBookKind)), 1);

  gtk_window_close(window.frame().window());
  // gtk_window_close delivers the close request from the main loop, so the end can't be expected
  // right after the call.
  EXPECT_TRUE(SpinUntil([&] { return window.ended(); }));
  EXPECT_EQ(window.result(), platform::kDialogOk);
  // Read now because the window is destroyed on the next line, and compared with the stored
  // position below.
  const platform::Rect placed = window.view().window_rect();
  program.window.reset();

  auto stored = platform::user_settings_registry().get(kLookupSettingsKey, "WindowPos");
  ASSERT_TRUE(stored);
  EXPECT_EQ(ParseWindowPos(stored->bytes)->normal, placed);

  // A second window over the same folder and user files shows that the word book was written out
  // and is read back.
  Program next(folder);
  ASSERT_TRUE(next.window->Open());
  gtk_notebook_set_current_page(GTK_NOTEBOOK(next.window->view().inner(id::kKindTab)), 3);
  // A new window starts in direction 1, so the tab choice changes that direction's kind. The word
  // was registered in direction 0 and is looked for in that list.
  EXPECT_EQ(next.window->dialog().state(1).kind, kWordBookKind);
  EXPECT_EQ(next.window->view().item_text(ListOf(0, kWordBookKind), 0), "[読む]");
  gtk_window_close(next.window->frame().window());
  EXPECT_TRUE(SpinUntil([&] { return next.window->ended(); }));
}

// Starts the real program with one argument.
ChildProcess StartLexora(const std::string& argument) {
  return ChildProcess::Start({std::string(QVT_BINARY_DIR) + "/bin/Lexora", argument});
}

// Spins this program's loop (it may be the one handed to) until `program`
// ends; its exit code, or -1.
int WaitFor(ChildProcess& program) {
  // This process has to keep answering messages while the child runs, because the child may be
  // waiting for its reply. The callback therefore turns the loop in slices of 5 ms.
  return program.WaitExit(kPatience, [] { platform::testing::SpinFor(5ms); });
}

std::vector<platform::EndpointInfo> LookupWindows(platform::WindowDirectory& directory) {
  std::vector<platform::EndpointInfo> out;
  // Windows are recognised by part of their title, which also finds those opened by other
  // processes through the same directory.
  for (const auto& w : directory.enumerate())
    if (w.title.find("韓日・日韓辞典") != std::string::npos) out.push_back(w);
  return out;
}

TEST(LookupWindowGtk, ASecondStartHandsItsWordToTheOpenWindow) {
  Program program(WriteProgramFolder());
  LookupWindow& window = *program.window;
  ASSERT_TRUE(window.Open());

  // %u672C is 本, and the first number, 0, puts it in the Japanese box. The last number, 1, allows
  // an open window to be reused.
  ChildProcess first = StartLexora(" %u672C,0,0,1");
  EXPECT_EQ(WaitFor(first), 0);
  // The started program must have gone without leaving a window of its own.
  EXPECT_EQ(LookupWindows(*program.directory).size(), 1u);
  EXPECT_EQ(window.view().text(id::kJapaneseBox), "本");
  EXPECT_EQ(window.view().item_text(ListOf(0, kDictionaryKind), window.view().selection(ListOf(0, kDictionaryKind))),
            "[本]");

  // Without reuse the program opens a window of its own (on the packed data).
  ChildProcess second = StartLexora("%uC0AC%uB78C,1,0,0");
  // Also stops when the child has ended, so a failed start is reported without waiting for the
  // whole time limit.
  SpinUntil([&] { return LookupWindows(*program.directory).size() == 2 || second.Ended(); });
  EXPECT_EQ(LookupWindows(*program.directory).size(), 2u) << "the second program opened no window";
  // Picks the window by process id, so that the close message does not reach the window under
  // test.
  for (const auto& w : LookupWindows(*program.directory))
    if (w.pid == second.pid()) program.directory->send(w.id, platform::kCloseMessage);
  EXPECT_EQ(WaitFor(second), 0);
  EXPECT_EQ(LookupWindows(*program.directory).size(), 1u);

  gtk_window_close(window.frame().window());
  EXPECT_TRUE(SpinUntil([&] { return window.ended(); }));
}

TEST(LookupWindowGtk, MissingDataEndsTheWindowAtOnce) {
  // No dictionary can be opened here, so OnInitDialog shows its warning and ends the view with
  // kDialogCancel. The box is answered by the timer of AnswerMessageBoxes.
  Program program("/nonexistent");
  EXPECT_FALSE(program.window->Open());
  EXPECT_EQ(program.window->result(), platform::kDialogCancel);
}

}  // namespace
}  // namespace qvt::lookup

int main(int argc, char** argv) {
  qvt::platform::testing::FailOnCriticals();
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs neither a display nor a scratch home, so it is done before either is
  // set up.
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  // Stays in scope to the end of main, so the folder is there for the whole run. The variables set
  // from here on are inherited by the child programs.
  qvt::platform::testing::ScratchHome home;
  // The user's lists of the programs started here stay in the scratch home.
  ::setenv("XDG_DATA_HOME", (std::string(std::getenv("XDG_CACHE_HOME")) + "/data").c_str(), 1);
  if (!gtk_init_check(nullptr, nullptr)) return qvt::platform::testing::NoDisplayExitCode("window test");
  qvt::lookup::AnswerMessageBoxes();
  // The argument is evaluated first, so the tests have finished by the time the wait for the web
  // processes begins.
  return qvt::lookup::test::AfterWebProcessesEnd(RUN_ALL_TESTS());
}
