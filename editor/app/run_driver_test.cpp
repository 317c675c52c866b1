/*
 * Runs the translation driver against fake engines, windows and views and checks what reaches each
 * of them. A test builds a fresh Driver, scripts the answers of an engine or of the stream
 * translator, sets flags in the shared shell state, then makes a request. A return of 2 leaves the
 * request pending until a later resume or cancel takes it up. Results arrive at the view, busy
 * notices at the controller window, and attempts in the call lists of the fakes. The last two
 * tests use real temporary files for the log and the byte reader.
 */
#include "editor/app/run_driver.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "editor/app/doc_test_support.h"
#include "editor/app/file_byte_reader.h"
#include "editor/app/shell_test_support.h"
#include "editor/app/translation_log.h"

namespace qvt::editor {
namespace {

using testing::FakeJkEngine;
using testing::FakeKjEngine;
using testing::FakeStreamTranslator;
using testing::FakeWindows;
using testing::RecordingView;
using testing::ScriptedTransfer;

// The driver member stays last: its initializer hands over the members above it, and members are
// built in declaration order. The lambdas hold this, so a copied fixture would still look at the
// old object's waiting, view and dde_replies.
struct Driver {
  ShellState shell;
  FakeJkEngine jk;
  FakeKjEngine kj;
  FakeWindows windows;
  platform::RecordingNotifier notifier;
  FakeStreamTranslator translator;
  RecordingView view;
  bool waiting = false;
  int dde_replies = 0;
  RunDriver driver{shell, RunDriverPorts{jk, kj, windows, notifier, translator, [this] { return waiting; },
                                         [this] { return &view; }, [this] { ++dde_replies; }}};

  // The second title looks much like the controller's. A notice sent to that window would fail the
  // id check in Notices.
  Driver() { windows.windows = {{"ctl", kControllerTitle}, {"other", "t･ミレル ｺﾝﾄﾛｰﾗ2"}}; }
  // Gives the wparams in posting order. A run that completes reads 1, 0; one left pending reads
  // just 1, and resuming or cancelling it adds another 1, 0.
  std::vector<std::int64_t> Notices() const {
    std::vector<std::int64_t> out;
    for (const auto& p : windows.posted) {
      EXPECT_EQ(p.id, "ctl");
      EXPECT_EQ(p.message, WM_TRANSLATOR_BUSY);
      out.push_back(p.wparam);
    }
    return out;
  }
};

TEST(RunDriver, RequestWithoutTextDeliversAnEmptyTranslation) {
  Driver d;
  EXPECT_EQ(d.driver.RunTranslation(std::nullopt, kRequestNew, &d.view), 0);
  ASSERT_EQ(d.view.results.size(), 1u);
  EXPECT_EQ(d.view.results[0].code, kResultTranslated);
  EXPECT_EQ(d.view.results[0].text, "");
  EXPECT_TRUE(d.view.results[0].positions.empty());
  EXPECT_EQ(d.Notices(), (std::vector<std::int64_t>{1, 0}));
  EXPECT_TRUE(d.jk.transfer.calls.empty());
}

TEST(RunDriver, WaitingMessageMakesTheRequestPendingUntilResumed) {
  Driver d;
  d.jk.transfer.script = {{0, "비입니다."}};
  d.waiting = true;
  EXPECT_EQ(d.driver.RunTranslation("雨です。", kRequestNew, &d.view), 2);
  EXPECT_TRUE(d.shell.run_pending);
  EXPECT_TRUE(d.view.results.empty());
  EXPECT_EQ(d.Notices(), (std::vector<std::int64_t>{1}));
  EXPECT_TRUE(d.jk.transfer.calls.empty());

  d.waiting = false;
  d.shell.run_pending = false;
  // The resume brings neither text nor view, so the text must come from the request saved by the
  // first call. The scripted answer is still there because no engine was called then.
  EXPECT_EQ(d.driver.RunTranslation(std::nullopt, kRequestResume, nullptr), 0);
  ASSERT_EQ(d.view.results.size(), 1u);
  EXPECT_EQ(d.view.results[0].code, kResultTranslated);
  EXPECT_EQ(d.view.results[0].text, "비입니다.");
  EXPECT_EQ(d.Notices(), (std::vector<std::int64_t>{1, 1, 0}));
  EXPECT_FALSE(d.driver.has_saved_request());
}

TEST(RunDriver, CancelDeliversFailureToTheFirstView) {
  Driver d;
  d.waiting = true;
  ASSERT_EQ(d.driver.RunTranslation("雨です。", kRequestNew, &d.view), 2);
  RecordingView other;
  // The cancel names another view, yet the failure must reach the view of the pending request. It
  // returns 0 because nothing is left to resume.
  EXPECT_EQ(d.driver.RunTranslation(std::nullopt, kRequestCancel, &other), 0);
  ASSERT_EQ(d.view.results.size(), 1u);
  EXPECT_EQ(d.view.results[0].code, kResultFailed);
  EXPECT_EQ(d.view.results[0].text, "");
  EXPECT_TRUE(other.results.empty());
  EXPECT_EQ(d.Notices(), (std::vector<std::int64_t>{1, 1, 0}));
  EXPECT_FALSE(d.driver.has_saved_request());
}

TEST(RunDriver, EngineCallTable) {
  struct Case {
    const char* what;
    int direction;
    bool convert;
    std::string source;
    std::vector<ScriptedTransfer> script;
    int code;
    std::string text;
    std::size_t records;
    std::vector<std::int32_t> sizes_in;   // output capacity of each call
    std::vector<std::int32_t> counts_in;  // table capacity of each call (-1 no table)
    std::vector<int> modes;
  };
  const std::string s500(500, 'a');
  const std::string s2000(2000, 'a');
  const std::string s30(30, 'a');
  // The first output capacity is 6000 for sources up to 500 bytes and 12000 for 2000; the first
  // table capacity is the source length. After 333 the next call uses the reported size (6000,
  // then 9000), after 555 the reported count (30, then 40), with the other capacity unchanged. A
  // lasting 333 fails after eight calls. Character conversion in direction 0 uses mode 2 without a
  // table and takes code 1 as success; in direction 1 it makes no call and delivers empty text.
  // Without conversion, code 1 is a failure in direction 1.
  const Case cases[] = {
      {"500 bytes", 0, false, s500, {{0, "x", {}, {}, 3}}, 1, "x", 3, {6000}, {500}, {0}},
      {"2000 bytes", 0, false, s2000, {{0, "x"}}, 1, "x", 2, {12000}, {2000}, {0}},
      {"333 grows the buffer", 0, false, "abc", {{333, "", 9000, 1}, {0, "long"}}, 1, "long", 2,
       {6000, 9000}, {3, 3}, {0, 0}},
      {"555 JK count + 1", 0, false, s30, {{555, "t", {}, 40, 0}, {0, "t", {}, 40, 40}}, 1, "t", 40,
       {6000, 6000}, {30, 40}, {0, 0}},
      {"555 KJ count", 1, false, s30, {{555, "t", {}, 40, 0}, {0, "t", {}, 40, 40}}, 1, "t", 40,
       {6000, 6000}, {30, 40}, {0, 0}},
      {"character conversion JK", 0, true, "abc", {{1, "abc"}}, 1, "abc", 0, {6000}, {-1}, {2}},
      {"character conversion KJ", 1, true, "abc", {{0, "x"}}, 1, "", 0, {}, {}, {}},
      {"engine failure", 0, false, "abc", {{-1, ""}}, 2, "", 0, {6000}, {3}, {0}},
      {"KJ transliteration code is a failure", 1, false, "abc", {{1, "x"}}, 2, "", 0, {6000}, {3}, {0}},
      {"endless 333", 0, false, "abc", {{333, "", 7000}}, 2, "", 0,
       {6000, 7000, 7000, 7000, 7000, 7000, 7000, 7000}, {3, 3, 3, 3, 3, 3, 3, 3}, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Driver d;
    // The driver takes the direction from the view, so it has to be set before the request.
    d.view.direction = c.direction;
    d.shell.char_convert_run = c.convert;
    auto& transfer = c.direction == 0 ? d.jk.transfer : d.kj.transfer;
    transfer.script.assign(c.script.begin(), c.script.end());
    d.driver.RunTranslation(c.source, kRequestNew, &d.view);
    // Guards results[0] below. ASSERT leaves the whole test, so a row that fails here also keeps
    // the later rows from running.
    ASSERT_EQ(d.view.results.size(), 1u) << c.what;
    EXPECT_EQ(d.view.results[0].direction, c.direction) << c.what;
    EXPECT_EQ(d.view.results[0].code, c.code) << c.what;
    EXPECT_EQ(d.view.results[0].text, c.text) << c.what;
    EXPECT_EQ(d.view.results[0].positions.size(), c.records) << c.what;
    std::vector<std::int32_t> sizes, counts;
    std::vector<int> modes;
    for (const auto& call : transfer.calls) {
      sizes.push_back(call.size_in);
      counts.push_back(call.count_in);
      modes.push_back(call.mode);
      EXPECT_EQ(call.input_code_page, c.direction == 0 ? 932 : 949) << c.what;
      EXPECT_EQ(call.output_code_page, c.direction == 0 ? 949 : 932) << c.what;
    }
    EXPECT_EQ(sizes, c.sizes_in) << c.what;
    EXPECT_EQ(counts, c.counts_in) << c.what;
    EXPECT_EQ(modes, c.modes) << c.what;
    if (c.code == kResultFailed) {
      EXPECT_FALSE(d.notifier.events().empty()) << c.what;  // the beep
    }
  }
}

TEST(RunDriver, GrownTableIsZeroedAndDeliveredAtTheFinalCount) {
  Driver d;
  d.jk.transfer.script = {{555, "t", {}, 40, 0}, {0, "t", {}, 40, 40}};
  std::string text;
  PosBlock positions;
  const TextOutcome outcome = d.driver.TranslateTextJK(false, 0, std::string(30, 'a'), text, positions);
  EXPECT_FALSE(outcome.failed);
  EXPECT_EQ(outcome.calls, 2);
  ASSERT_EQ(positions.size(), 40u);
  // Record 0 is the header and holds 39, one less than the 40 records. Record 39 lies beyond the
  // first capacity of 30, so its value shows that the larger table was delivered.
  EXPECT_EQ(positions[0].target_offset, 39);
  EXPECT_EQ(positions[39].target_offset, 139);
}

TEST(RunDriver, BlanksAfterLineFeedsAreNotSent) {
  // Blanks go when they directly follow a line feed. The two at the very start have no line feed
  // before them and stay, as do the empty line and the full-width blank before d.
  EXPECT_EQ(DropBlanksAfterLineFeeds("  a\n  b\n\n c\n　d"), "  a\nb\n\nc\n　d");
  Driver d;
  d.driver.RunTranslation(std::string("  a\n  b"), kRequestNew, &d.view);
  ASSERT_EQ(d.jk.transfer.calls.size(), 1u);
  EXPECT_EQ(d.jk.transfer.calls[0].source, "  a\nb");
}

TEST(RunDriver, EngineFailureIsLogged) {
  testing::TempFolder folder;
  Driver d;
  d.shell.log_file_path = folder.File("run.log");
  d.jk.transfer.script = {{999, ""}};
  d.driver.RunTranslation("abc", kRequestNew, &d.view);
  EXPECT_EQ(d.view.results.at(0).code, kResultFailed);
  EXPECT_NE(testing::ReadBytes(d.shell.log_file_path).find("JK_Transfer Error!!:999"), std::string::npos);
}

TEST(RunDriver, RequestDuringBatchFailsAtOnce) {
  Driver d;
  d.shell.batch_running = true;
  // Returns 0, not 2: the request is already answered with a failure, so there is nothing to
  // resume.
  EXPECT_EQ(d.driver.RunTranslation("abc", kRequestNew, &d.view), 0);
  ASSERT_EQ(d.view.results.size(), 1u);
  EXPECT_EQ(d.view.results[0].code, kResultFailed);
  EXPECT_TRUE(d.translator.calls.empty());
  EXPECT_TRUE(d.jk.transfer.calls.empty());
}

TEST(RunDriver, WorkFileRunOfDdeJobs) {
  testing::TempFolder folder;
  Driver d;
  d.shell.work_folder = folder.path();
  d.shell.names = MakeInstanceNames(2);
  d.shell.log_file_path = folder.File("dde.log");
  d.shell.dde_run = true;
  d.shell.dde_busy = true;

  // The first answer, 2, leaves the job pending; the second, 1, ends it with the normal end line
  // in the log.
  d.translator.answers = {2, 1};
  EXPECT_EQ(d.driver.RunFileTranslation(std::string("text"), kRequestNew), 2);
  EXPECT_TRUE(d.shell.run_pending);
  EXPECT_FALSE(d.shell.dde_busy);
  ASSERT_EQ(d.translator.calls.size(), 1u);
  EXPECT_EQ(d.translator.calls[0].source, folder.File("GENBUN2.TMP"));
  EXPECT_EQ(d.translator.calls[0].result, folder.File("TERGET2.TMP"));
  EXPECT_EQ(d.translator.calls[0].payload, std::optional<std::string>("text"));

  // The idle resumption reaches the driver while the job runs.
  EXPECT_EQ(d.driver.RunTranslation(std::nullopt, kRequestResume, nullptr), 0);
  // The same resume call that continues a view request continues the file job here, as a second
  // translator call with mode 1.
  EXPECT_EQ(d.translator.calls.at(1).mode, 1);
  EXPECT_EQ(d.dde_replies, 1);
  EXPECT_TRUE(d.view.results.empty());
  EXPECT_TRUE(d.windows.posted.empty());  // no controller notices for DDE jobs

  d.translator.answers = {0};
  // The 0 says that nothing is pending, not that the job went well; the log tells how it ended,
  // here with the abend line.
  EXPECT_EQ(d.driver.RunFileTranslation(std::string("x"), kRequestNew), 0);
  EXPECT_FALSE(d.shell.dde_run);
  EXPECT_EQ(testing::ReadBytes(d.shell.log_file_path), "<<JC_END>>\n<<JC_ABEND>>\n");
}

TEST(RunDriver, ControllerFoundByExactTitle) {
  Driver d;
  d.windows.windows = {{"a", "t･ミレル ｺﾝﾄﾛｰﾗ "}, {"b", kControllerTitle}};
  EXPECT_TRUE(d.driver.FindControllerWindow());
  EXPECT_EQ(d.driver.controller_window(), "b");
  d.windows.windows.clear();
  EXPECT_FALSE(d.driver.FindControllerWindow());
  // A failed search also clears the id found before, so a closed window is not kept as the
  // controller.
  EXPECT_EQ(d.driver.controller_window(), "");
}

TEST(TranslationLog, AppendsBytesToAnOwnerOnlyFile) {
  testing::TempFolder folder;
  const std::string path = folder.File("log.txt");
  // The lone 0xFF is not valid UTF-8 and must reach the file unchanged. No line end is added, so
  // the next entry follows directly and has to bring its own.
  WriteTranslationLog(path, "poked\xFF text");
  WriteTranslationLog(path, kLogJobEnd);
  EXPECT_EQ(testing::ReadBytes(path), "poked\xFF text<<JC_END>>\n");
  struct stat st{};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  WriteTranslationLog("", "nothing");  // no log set: nothing happens
  WriteTranslationLog(folder.File("no/such/dir/log"), "skipped");
}

TEST(FileByteReader, BlocksAndExactBytes) {
  testing::TempFolder folder;
  struct Case {
    std::size_t size;
    int blocks;
  };
  // 32765 bytes fit in one block and 40000 need two. The empty file expects 0, so a read that
  // finds the end at once must not count as a block.
  for (const Case c : {Case{32765, 1}, Case{40000, 2}, Case{0, 0}}) {
    const std::string path = folder.File("f" + std::to_string(c.size));
    std::string bytes(c.size, '\0');
    // Steps of 7 pass through all 256 byte values before repeating, so zero and 0xFF both occur in
    // the larger files, and a reader that took either for the end would stop short.
    for (std::size_t i = 0; i < c.size; ++i) bytes[i] = static_cast<char>(i * 7);
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the file is opened for reading.
    std::ofstream(path, std::ios::binary) << bytes;
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    FileByteReader reader(fd);
    std::string read;
    while (auto b = reader.Next()) read += static_cast<char>(*b);
    EXPECT_EQ(read, bytes) << c.size;
    EXPECT_EQ(reader.blocks_read(), c.blocks) << c.size;
    EXPECT_FALSE(reader.Next()) << c.size;
    ::close(fd);
  }
  // Two files read in turn, each with its own position; 0xFF is data.
  const std::string a = folder.File("a"), b = folder.File("b");
  std::ofstream(a, std::ios::binary) << "\xFF\x01";
  std::ofstream(b, std::ios::binary) << "xy";
  const int fa = ::open(a.c_str(), O_RDONLY), fb = ::open(b.c_str(), O_RDONLY);
  FileByteReader ra(fa), rb(fb);
  EXPECT_EQ(ra.Next(), 0xFF);
  EXPECT_EQ(rb.Next(), 'x');
  EXPECT_EQ(ra.Next(), 0x01);
  EXPECT_EQ(rb.Next(), 'y');
  EXPECT_FALSE(ra.Next());
  ::close(fa);
  ::close(fb);
}

}  // namespace
}  // namespace qvt::editor
