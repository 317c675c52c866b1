/*
 * Drives the GTK ports through real GTK, Cairo and GLib calls and checks what shows from outside:
 * listed windows, the order of events, pixels, clipboard data and dialog answers. Where a call
 * blocks, its way out is arranged beforehand, by a post, a second thread or a timer that acts
 * while the loop or dialog runs. The frame test also starts its own binary as a second process, so
 * that listing and messages cross a process boundary.
 */
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "platform/gtk/cairo_canvas.h"
#include "platform/gtk/frame_window.h"
#include "platform/gtk/gtk_clipboard.h"
#include "platform/gtk/gtk_event_loop.h"
#include "platform/gtk/gtk_notifier.h"
#include "platform/gtk/gtk_test_support.h"
#include "platform/testing/child_process.h"

namespace qvt::platform {
namespace {

using namespace std::chrono_literals;

// Takes a fresh listing on each call, so a changed title or a new window is seen; with equal
// titles the first one listed wins.
std::optional<EndpointInfo> listed(WindowDirectory& directory, std::string_view title) {
  for (const EndpointInfo& info : directory.enumerate()) {
    if (info.title == title) return info;
  }
  return std::nullopt;
}

TEST(FrameWindow, IsListedWithItsTitleBesideOtherInstances) {
  GtkEventLoop loop;
  std::string error;
  auto directory = WindowDirectory::open(loop, error);
  ASSERT_TRUE(directory) << error;
  // The handler triples wparam, so the 7 sent further down has to come back as 21.
  FrameWindow frame(loop, *directory, [](const Message& m) { return m.wparam * 3; }, "QVTDesk - 無題");
  ASSERT_TRUE(frame.registered()) << frame.error();
  frame.show();
  EXPECT_STREQ(gtk_window_get_title(frame.window()), "QVTDesk - 無題");
  ASSERT_TRUE(listed(*directory, "QVTDesk - 無題"));
  frame.set_title("sample.jkt - QVTDesk");
  // The old title must be gone as well, which shows that the entry was renamed and not added a
  // second time.
  EXPECT_FALSE(listed(*directory, "QVTDesk - 無題"));
  ASSERT_TRUE(listed(*directory, "sample.jkt - QVTDesk"));
  EXPECT_EQ(directory->send(frame.endpoint(), kUserMessage, 7), 21);

  // A second program, the same binary as a frame instance.
  testing::ChildProcess child = testing::ChildProcess::Start(
      {std::filesystem::read_symlink("/proc/self/exe").string(), "--frame-instance", "二つ目 - QVTDesk"});
  std::optional<EndpointInfo> second;
  // Waiting also stops when the child has ended, so a crash at its start fails at once instead of
  // using up the whole patience.
  testing::SpinUntil([&] { return (second = listed(*directory, "二つ目 - QVTDesk")) || child.Ended(); },
                     testing::kPatience);
  ASSERT_TRUE(second) << (child.Ended() ? "the second program ended" : "the second program's window never came");
  EXPECT_EQ(second->pid, child.pid());
  EXPECT_EQ(directory->send(second->id, testing::kAskInstance, 5), 105);

  // And a second frame of this program; all are listed in the order they came.
  FrameWindow another(loop, *directory, [](const Message&) { return 0; }, "third");
  ASSERT_TRUE(another.registered());
  // Three entries are expected: the renamed first frame, the child's window and the frame just
  // made.
  const auto all = directory->enumerate();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].title, "sample.jkt - QVTDesk");
  EXPECT_EQ(all[1].title, "二つ目 - QVTDesk");
  EXPECT_EQ(all[2].title, "third");

  EXPECT_TRUE(directory->post(second->id, testing::kQuitInstance));
  EXPECT_EQ(child.WaitExit(testing::kPatience), 0);
  // With the child gone, the two frames of this process remain.
  EXPECT_EQ(directory->enumerate().size(), 2u);
}

TEST(GtkEventLoop, RunsPostsIdleAndTimersOnTheMainContext) {
  GtkEventLoop loop;
  std::vector<std::string> seen;
  TargetId target = kNoTarget;
  bool second_round = false;
  // The hook returns true for counts 0 and 1 and false for 2, which ends a round after three
  // calls. The first time it reaches 2 it posts the second message, and that starts another round.
  loop.set_idle_hook([&](int count) {
    seen.push_back("idle" + std::to_string(count));
    if (count == 2 && !second_round) {
      second_round = true;
      loop.post(target, kUserMessage + 2);
    }
    return count < 2;
  });
  // The lambda reads target by reference, because the id is known only once add_target has
  // returned.
  target = loop.add_target([&](const Message& m) -> std::int64_t {
    if (m.message == kTimerMessage) {
      seen.push_back("timer");
      // The timer is stopped before quitting, so it is recorded once.
      loop.stop_timer(static_cast<TimerId>(m.wparam));
      loop.quit();
    } else {
      seen.push_back("msg" + std::to_string(m.message - kUserMessage));
      // Only the second message starts the timer, so the first idle round has no timer to compete
      // with.
      if (m.message == kUserMessage + 2) loop.start_timer(target, 20ms);
    }
    return 0;
  });
  loop.post(target, kUserMessage + 1, 0, {1, 2});
  loop.run();
  // A message restarts the idle count. The timer outranks idle work, so on a
  // busy machine it may cut the second idle round short; it always comes last.
  const std::vector<std::string> first_round = {"msg1", "idle0", "idle1", "idle2", "msg2"};
  // More than five entries means at least one follows the first round, which makes back() and
  // end() - 1 below valid.
  ASSERT_GT(seen.size(), first_round.size());
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(first_round.size())),
            first_round);
  EXPECT_EQ(seen.back(), "timer");
  const std::vector<std::string> second_round_seen(seen.begin() + static_cast<std::ptrdiff_t>(first_round.size()),
                                                   seen.end() - 1);
  const std::vector<std::string> second_round_whole = {"idle0", "idle1", "idle2"};
  // This bound keeps std::equal from reading past the three expected entries; a round cut to
  // "idle0" still passes.
  ASSERT_LE(second_round_seen.size(), second_round_whole.size());
  EXPECT_TRUE(std::equal(second_round_seen.begin(), second_round_seen.end(), second_round_whole.begin()));
}

TEST(GtkEventLoop, APostFromAnotherThreadWakesTheLoop) {
  GtkEventLoop loop;
  bool arrived = false;
  const TargetId target = loop.add_target([&](const Message&) {
    arrived = true;
    loop.quit();
    return 0;
  });
  std::thread poster([&] {
    // The delay gives the loop time to fall asleep in its poll, so that the post has to wake it.
    std::this_thread::sleep_for(50ms);
    loop.post(target, kUserMessage);
  });
  const auto start = std::chrono::steady_clock::now();
  loop.run();
  poster.join();
  EXPECT_TRUE(arrived);
  // The post comes after about 50 ms; five seconds leaves room for a slow machine and still
  // catches a wake-up that came by chance much later.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

// Dark pixels in a region of a white image after drawing.
int dark_pixels(cairo_surface_t* surface, const Rect& region) {
  // Cairo may hold back drawing, so it is flushed before the memory is read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  int count = 0;
  for (int y = region.top; y < region.bottom; ++y) {
    for (int x = region.left; x < region.right; ++x) {
      // The stride counts bytes and may exceed width times four. In RGB24 the low byte of a pixel
      // is blue, and one channel is enough for black on white: below 128 counts as dark, so the
      // paler edges of smoothed glyphs are left out.
      const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      if ((pixel & 0xFF) < 0x80) ++count;
    }
  }
  return count;
}

TEST(CairoCanvas, DrawsJapaneseAndKoreanWithNoUnknownGlyphs) {
  struct Case {
    const char* what;
    std::string_view text;
    CodePage code;
    int charset;
  } const cases[] = {
      {"日本語", "\x93\xfa\x96{\x8c\xea", CodePage::Cp932, kShiftJisCharset},
      {"한국어", "\xc7\xd1\xb1\xb9\xbe\xee", CodePage::Cp949, kHangulCharset},
  };
  for (const Case& c : cases) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 60);
    cairo_t* cr = cairo_create(surface);
    {
      CairoCanvas canvas(cr);
      canvas.fill_rect(Rect{0, 0, 200, 60}, Color{255, 255, 255});
      canvas.select_font(FontSpec{"", 24, 400, c.charset});
      EXPECT_EQ(canvas.unknown_glyphs(c.text, c.code), 0) << c.what;
      const Extent whole = canvas.text_extent(c.text, c.code);
      // Both code pages use two bytes for each of these characters, so two bytes are exactly the
      // first character.
      const Extent first = canvas.text_extent(c.text.substr(0, 2), c.code);
      // The text has three characters, so it must be wider than two of the first; a measure that
      // stopped early would fail here.
      EXPECT_GT(whole.width, 2 * first.width) << c.what;
      EXPECT_GT(whole.height, 0);
      const FontMetrics metrics = canvas.font_metrics();
      EXPECT_GT(metrics.height, 0);
      EXPECT_GT(metrics.ascent, 0);

      canvas.set_text_color(Color{0, 0, 0});
      // The text starts at x = 0 while the clip starts at 100, so any dark pixel left of 100 was
      // drawn despite the clip.
      canvas.set_clip(Rect{100, 0, 200, 60});
      canvas.draw_text(0, 0, c.text, c.code);
      EXPECT_EQ(dark_pixels(surface, Rect{0, 0, 100, 60}), 0) << c.what << ": drawn outside the clip";
      canvas.set_clip(std::nullopt);
      canvas.draw_text(0, 0, c.text, c.code);
      // The same call without a clip has to leave ink, which shows that the empty region above was
      // the clip's doing.
      EXPECT_GT(dark_pixels(surface, Rect{0, 0, whole.width, whole.height}), 20) << c.what;
      canvas.draw_line(0, 55, 199, 55, Color{0, 0, 0});
      // The line covers about 199 pixels of this one row; 150 leaves room for how its ends are
      // drawn.
      EXPECT_GT(dark_pixels(surface, Rect{0, 55, 200, 56}), 150);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
}

TEST(CairoCanvas, CountsCharactersNoFontCanShow) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
  cairo_t* cr = cairo_create(surface);
  {
    CairoCanvas canvas(cr);
    // 0xF040 is the first user-defined character of code page 932 (U+E000).
    EXPECT_GT(canvas.unknown_glyphs("\xf0\x40", CodePage::Cp932), 0);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

TEST(GtkClipboardPort, RoundTripsTextAndHtml) {
  GtkClipboardPort clipboard;
  ASSERT_TRUE(clipboard.put({std::string("日本語 한국어"), std::string("<b>訳</b>")}));
  auto content = clipboard.take();
  ASSERT_TRUE(content);
  EXPECT_EQ(content->text, "日本語 한국어");
  EXPECT_EQ(content->html, "<b>訳</b>");

  // Other programs get the document without the header.
  const std::string document = "<html><body>訳</body></html>";
  char head[64];
  // The header is 13 + 20 + 18 = 51 bytes long, its numbers padded to eight digits, so the
  // document starts at 51. The document has 29 bytes, the Japanese character taking three, which
  // puts the end at 80. The 64-byte buffer holds the header and its terminator.
  std::snprintf(head, sizeof head, "Version:0.9\r\nStartHTML:%08zu\r\nEndHTML:%08zu\r\n", std::size_t{51},
                51 + document.size());
  ASSERT_TRUE(clipboard.put({std::string("訳"), head + document}));
  // Asking GTK for "text/html" directly goes past the port's own reading and sees what another
  // program would get.
  GtkSelectionData* plain =
      gtk_clipboard_wait_for_contents(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), gdk_atom_intern("text/html", FALSE));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(gtk_selection_data_get_data(plain)),
                        static_cast<std::size_t>(gtk_selection_data_get_length(plain))),
            document);
  gtk_selection_data_free(plain);
  EXPECT_EQ(clipboard.take()->html, head + document) << "programs of the system get the data whole";

  ASSERT_TRUE(put_clipboard_text(clipboard, "\xc7\xd1\xb1\xb9\xbe\xee", CodePage::Cp949));
  content = clipboard.take();
  ASSERT_TRUE(content);
  EXPECT_EQ(content->text, "한국어");
  // Putting text alone must not leave the HTML of the earlier copy behind.
  EXPECT_EQ(content->html, std::nullopt) << "a new copy replaces the HTML";
}

// Answers the first message dialog that shows up with `response`.
void answer_dialog_with(gint response) {
  // The timer callback captures nothing, so the answer reaches it through a static; one call at a
  // time can be pending.
  static gint answer;
  answer = response;
  // Has to be called before the box opens, since message_box blocks; the dialog's nested loop then
  // runs this timer every 20 ms.
  g_timeout_add(20, [](gpointer) -> gboolean {
    GList* windows = gtk_window_list_toplevels();
    bool answered = false;
    for (GList* w = windows; w != nullptr; w = w->next) {
      if (GTK_IS_MESSAGE_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data))) {
        gtk_dialog_response(GTK_DIALOG(w->data), answer);
        answered = true;
        break;
      }
    }
    g_list_free(windows);
    // The timer stays until it has found a visible message dialog and then removes itself, so it
    // answers one box.
    return answered ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
  }, nullptr);
}

TEST(GtkNotifier, AnswersWithTheButtonChosen) {
  GtkNotifier notifier;
  answer_dialog_with(GTK_RESPONSE_NO);
  EXPECT_EQ(notifier.message_box("QVTDesk", "保存しますか?", NotifyIcon::Question, MessageButtons::YesNo),
            MessageAnswer::No);
  // This response belongs to no button, so the answer comes from the fallback on the button set.
  answer_dialog_with(GTK_RESPONSE_DELETE_EVENT);
  EXPECT_EQ(notifier.message_box("QVTDesk", "x", NotifyIcon::Warning, MessageButtons::YesNoCancel),
            MessageAnswer::Cancel)
      << "closing the box is its Cancel";
  answer_dialog_with(GTK_RESPONSE_OK);
  // The buttons are left out here, which also covers the default of a single OK.
  EXPECT_EQ(notifier.message_box("QVTDesk", "x", NotifyIcon::Error), MessageAnswer::Ok);
}

}  // namespace
}  // namespace qvt::platform
