/*
 * Runs CQVTApp against fakes for the host, windows, engines and registry, and checks what reaches
 * them and the shell state. Each test builds its own App, stores settings or sets up fakes first,
 * and then calls Start, since start-up is when the settings are read. Later steps change the shell
 * state or the fake host directly and ask the router or OnIdle again. The engine records are
 * compared byte by byte, so a moved field fails as surely as a wrong value.
 */
#include "editor/app/qvt_app.h"

#include <gtest/gtest.h>

#include <cstring>

#include "editor/app/run_driver.h"
#include "editor/app/shell_test_support.h"
#include "platform/event_loop.h"
#include "platform/settings_registry.h"

namespace qvt::editor {
namespace {

using testing::FakeAppHost;
using testing::FakeJkEngine;
using testing::FakeKjEngine;
using testing::FakeWindows;

// Holds everything CQVTApp borrows by reference. Settings live in memory, so a test can write them
// before Start and read back what start-up or exit stored.
struct App {
  platform::MemorySettingsRegistry registry;
  CSettingsStore settings{registry, nullptr};
  FakeWindows windows;
  FakeAppHost host;
  FakeJkEngine jk;
  FakeKjEngine kj;
  std::map<std::string, std::string> product_registry;  // "subkey/value" -> text
  ShellState shell;
  // Declared after the state and fakes it refers to, so it is destroyed before them.
  std::unique_ptr<CQVTApp> app;

  App() {
    // The reference members have to be bound here; the other ports are placeholders filled in by
    // name below. The nullptr also keeps the default product registry reader out of the tests.
    AppPorts ports{settings, windows, host, jk, kj, nullptr, {}, {}, {}, nullptr};
    ports.read_product_registry = [this](bool, std::string_view subkey, std::string_view value,
                                         std::size_t size) -> std::optional<std::string> {
      const auto it = product_registry.find(std::string(subkey) + "/" + std::string(value));
      // size counts the terminating zero, so the longest text returned has size - 1 characters. A
      // longer one is treated like a missing value.
      if (it == product_registry.end() || it->second.size() + 1 > size) return std::nullopt;
      return it->second;
    };
    ports.program_folder = "/opt/qvt/";
    ports.work_folder = "/run/user/1000/qvt";
    ports.cache_folder = "/home/u/.cache";
    // Day 5, 09:03:07, which appears as the suffix 05090307 in the log path checked below.
    ports.local_time = [] {
      std::tm t{};
      t.tm_mday = 5;
      t.tm_hour = 9;
      t.tm_min = 3;
      t.tm_sec = 7;
      return t;
    };
    app = std::make_unique<CQVTApp>(shell, std::move(ports));
  }
  // Overwrites last_failure on each call, so it is empty when InitInstance reports nothing.
  bool Start(const std::vector<std::string>& args) {
    std::string failure;
    const bool ok = app->InitInstance(args, failure);
    last_failure = failure;
    return ok;
  }
  std::string last_failure;
};

TEST(CQVTAppStart, CommandLineGivesNamesFileAndDirection) {
  App a;
  // Instance 2 has to show up in all four names, and a path with a space has to stay one argument.
  ASSERT_TRUE(a.Start({"/DDE=2", "/home/u/a b.txt"}));
  EXPECT_EQ(a.shell.names.dde_service, "tDX/JC2");
  EXPECT_EQ(a.shell.names.source_work, "GENBUN2.TMP");
  EXPECT_EQ(a.shell.names.result_work, "TERGET2.TMP");
  EXPECT_EQ(a.shell.names.profile, "QVTDesk2.INI");
  EXPECT_EQ(a.host.opened, std::vector<std::string>{"/home/u/a b.txt"});
  EXPECT_EQ(a.shell.program_folder, "/opt/qvt/");
  EXPECT_EQ(a.shell.system_dic_folder, "/opt/qvt/systemdic/");
  EXPECT_EQ(a.shell.speech_wave_path, "/home/u/.cache/qvt/speach.wav");
  EXPECT_FALSE(a.host.splash);  // a command line shows no splash
  EXPECT_TRUE(a.host.dde_started);

  App mini;
  ASSERT_TRUE(mini.Start({"/SW=MINI"}));
  EXPECT_TRUE(mini.host.minimised);
  App mini_file;
  // A file on the command line overrides the minimise switch, and the document is opened as usual.
  ASSERT_TRUE(mini_file.Start({"/SW=MINI", "a.txt"}));
  EXPECT_FALSE(mini_file.host.minimised);
  EXPECT_EQ(mini_file.host.opened, std::vector<std::string>{"a.txt"});

  App clip;
  // The stored direction is 1, so the 0 checked below can only come from the /JK switch.
  clip.settings.WriteInt("Direct", "JtoK", 1);
  ASSERT_TRUE(clip.Start({"/JK", "/CLIP"}));
  EXPECT_EQ(clip.shell.direction, 0);
  EXPECT_TRUE(clip.shell.clipboard_start);
  EXPECT_EQ(clip.settings.GetInt("Direct", "JtoK", 0), 1);  // the switch is for this run only

  App from_settings;
  from_settings.settings.WriteInt("Direct", "JtoK", 1);
  // Stored for Korean to Japanese alone, so the 50 shows that the options follow the stored
  // direction.
  from_settings.settings.WriteInt("KjHonyakuKankyo", "LineLength", 50);
  ASSERT_TRUE(from_settings.Start({}));
  EXPECT_EQ(from_settings.shell.direction, 1);
  EXPECT_EQ(from_settings.shell.sentence_end.line_length, 50);  // the current direction's options
  EXPECT_TRUE(from_settings.host.splash);
}

TEST(CQVTAppStart, RunningEditorSuppressesOnlyTheSplash) {
  App a;
  // The title has a document name in front and a number in brackets behind, and still has to be
  // recognised.
  a.windows.windows = {{"w1", "x.txt (KS) - t･Mirel デスク対訳エディタ(3)"}};
  ASSERT_TRUE(a.Start({}));
  EXPECT_TRUE(a.app->running_editor_found());
  EXPECT_FALSE(a.host.splash);
}

// The bytes an engine record holds from `from` to `to`.
template <typename Record>
std::vector<std::uint8_t> Bytes(const Record& record, std::size_t from, std::size_t to) {
  // Copies the half-open range, so to - from bytes come back.
  const auto* p = reinterpret_cast<const std::uint8_t*>(&record);
  return std::vector<std::uint8_t>(p + from, p + to);
}

std::vector<std::uint8_t> Le32(std::initializer_list<std::int32_t> values) {
  std::vector<std::uint8_t> out;
  for (std::int32_t v : values) {
    // Lowest byte first: 40 becomes 28 00 00 00 in hexadecimal. The cast to unsigned comes before
    // the shift so that negative values give their two's complement bytes.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
  }
  return out;
}

TEST(CQVTAppStart, ConfigurationRecordsFromSettings) {
  App a;
  CSettingsStore& s = a.settings;
  // The values differ from one another where possible, so that swapped fields show up in the byte
  // comparison.
  s.WriteInt("JkHonyakuKankyo", "UseKanjiFlag", 0);
  s.WriteInt("JkHonyakuKankyo", "UseGairaiFlag", 1);
  s.WriteInt("JkHonyakuKankyo", "PeriodOnly", 2);
  s.WriteInt("JkHonyakuKankyo", "ColonMark", 1);
  s.WriteInt("JkHonyakuKankyo", "LineLength", 40);
  s.WriteInt("KjHonyakuKankyo", "SemicolonMark", 1);
  s.WriteInt("KjHonyakuKankyo", "LineFlag", 0);
  s.WriteInt("LogFile", "WriteLog", 1);
  s.WriteString("LogFile", "LogFileName", std::string_view("translog.txt"));
  ASSERT_TRUE(a.Start({}));
  ASSERT_EQ(a.jk.configurations.size(), 1u);
  ASSERT_EQ(a.kj.configurations.size(), 1u);

  // Starts at 1548, behind three path fields of 516 bytes. Eleven numbers take 44 bytes, the log
  // name 12 and the final number 4, which makes 60 and ends at 1608.
  std::vector<std::uint8_t> jk = Le32({0, 1, 2, 1, 1, 0, 1, 2, 40, 0, 1});
  // Nine characters and three zero bytes: the rest of the array is zero-filled, as the field in
  // the record is.
  const char jk_name[12] = "translog.";
  jk.insert(jk.end(), jk_name, jk_name + 12);
  const auto one = Le32({1});
  jk.insert(jk.end(), one.begin(), one.end());
  EXPECT_EQ(Bytes(a.jk.configurations[0], 1548, 1608), jk);

  // This record is shorter: eight numbers, the name and the final number take 32 + 12 + 4 = 48
  // bytes, ending at 1596.
  std::vector<std::uint8_t> kj = Le32({0, 1, 1, 1, 0, 0, 36, 1});
  kj.insert(kj.end(), jk_name, jk_name + 12);
  kj.insert(kj.end(), one.begin(), one.end());
  EXPECT_EQ(Bytes(a.kj.configurations[0], 1548, 1596), kj);

  // No dictionaries: every path empty, the dictionary list disabled.
  for (std::size_t at : {0u, 516u, 1032u}) {
    // All 516 bytes are compared, not just the first, so leftovers behind an empty path would be
    // caught.
    EXPECT_EQ(Bytes(a.jk.configurations[0], at, at + 516), std::vector<std::uint8_t>(516, 0));
    EXPECT_EQ(Bytes(a.kj.configurations[0], at, at + 516), std::vector<std::uint8_t>(516, 0));
  }
  platform::CommandRouter router;
  router.set_chain({&a.app->commands()});
  EXPECT_FALSE(router.state(kCmdDictionaryList).enabled);
  // Turning logging on does not by itself give a log path; no DirEnv entry is stored here.
  EXPECT_EQ(a.shell.log_file_path, "");
}

TEST(CQVTAppStart, FailingDictionaryIsDroppedWithoutShiftingSlots) {
  App a;
  a.settings.WriteString("JkUserDic", "User Dic1", std::string_view("/d/one"));
  a.settings.WriteString("JkUserDic", "User Dic2", std::string_view("/d/missing"));
  a.settings.WriteString("JkUserDic", "User Dic3", std::string_view("/d/three"));
  // The fake's check accepts just these two paths, so the middle slot fails.
  a.jk.valid_dics = {"/d/one", "/d/three"};
  a.settings.WriteString("DirEnv", "LogFile", std::string_view("/tmp/log/run.txt"));
  ASSERT_TRUE(a.Start({}));
  EXPECT_EQ(a.settings.GetString("JkUserDic", "User Dic2"), "");
  EXPECT_EQ(a.settings.GetString("JkUserDic", "User Dic1"), "/d/one");
  const jk::TransConfig_JK& config = a.jk.configurations.at(0);
  EXPECT_STREQ(config.UserDicPath0, "/d/one");
  // The gap stays: the third dictionary is not moved up into the second slot.
  EXPECT_STREQ(config.UserDicPath1, "");
  EXPECT_STREQ(config.UserDicPath2, "/d/three");
  EXPECT_TRUE(a.shell.user_dics[0].any);
  // Two accepted dictionaries are enough, even though they sit in slots 1 and 3.
  EXPECT_TRUE(a.shell.user_dics[0].two);
  EXPECT_FALSE(a.shell.user_dics[1].any);
  platform::CommandRouter router;
  router.set_chain({&a.app->commands()});
  EXPECT_TRUE(router.state(kCmdDictionaryList).enabled);
  a.host.translating = true;
  // The same router gives a new answer because the update handler runs at each query.
  EXPECT_FALSE(router.state(kCmdDictionaryList).enabled);
  EXPECT_EQ(a.shell.log_file_path, "/tmp/log/run.txt.05090307");
}

TEST(CQVTAppStart, RefusalsEndStartUpWithAReason) {
  App refused;
  refused.kj.configure_result = 0x100;  // only the low byte counts
  EXPECT_FALSE(refused.Start({}));
  EXPECT_NE(refused.last_failure.find("Korean-to-Japanese"), std::string::npos);
  // The document is opened only after both engines have accepted, so a refusal by the second one
  // leaves nothing opened.
  EXPECT_TRUE(refused.host.opened.empty());  // no window, no document

  App unopened;
  unopened.host.open_result = false;
  EXPECT_FALSE(unopened.Start({"missing.txt"}));
  EXPECT_NE(unopened.last_failure.find("missing.txt"), std::string::npos);
}

TEST(CQVTAppStart, RegistryValuesAndDefaults) {
  App a;
  // Keys are written as the fake reader builds them: subkey, slash, value name.
  a.product_registry["PhraseVault/AgreementRate"] = "75";
  a.product_registry["Sorivox/VoiceRate"] = "123456789";  // does not fit 8 characters: default
  a.product_registry["Lexora/SearchMethod"] = "2";
  ASSERT_TRUE(a.Start({}));
  EXPECT_EQ(a.shell.memory_match_threshold, 75);
  // The nine-character text is refused by the reader, so the rate falls back to 128.
  EXPECT_EQ(a.shell.voice.rate, 128);
  EXPECT_EQ(a.shell.lookup.search_method, 2);
  EXPECT_EQ(a.shell.lookup.not_new_window, 1);
  EXPECT_TRUE(a.shell.memory_unused);

  App none;
  ASSERT_TRUE(none.Start({}));
  // With no registry entry the threshold is 90, so the 75 above did come from the registry.
  EXPECT_EQ(none.shell.memory_match_threshold, 90);
  EXPECT_EQ(none.shell.page_setup.footer, "&[ﾍﾟｰｼﾞ番号]&[中央]");
}

// Covers both halves of OnIdle: the wait for a second idle pass, and the choice between the frame
// and the view as the receiver.
TEST(CQVTAppIdle, InterruptedRequestResumesAtTheSecondQuietIdleCall) {
  App a;
  ASSERT_TRUE(a.Start({}));
  platform::FakeEventLoop loop;
  int idle_calls = 0;
  loop.set_idle_hook([&](int count) {
    ++idle_calls;
    return a.app->OnIdle(count, false);
  });
  a.shell.run_pending = true;
  ASSERT_TRUE(loop.idle_once());
  // The first pass only stores the count; nothing is posted yet.
  EXPECT_TRUE(a.host.posted.empty());
  ASSERT_TRUE(loop.idle_once());
  ASSERT_EQ(a.host.posted.size(), 1u);
  // The first member tells the receiver: false is the frame, true the view. The 1 is the resume
  // request.
  EXPECT_EQ(a.host.posted[0], (FakeAppHost::Posted{false, WM_TRANSLATE_REQUEST, 1, 0}));
  EXPECT_FALSE(a.shell.run_pending);
  EXPECT_EQ(idle_calls, 2);
  EXPECT_FALSE(loop.idle_once());  // done until the next message

  // A third-pane run of the mode on show resumes at the view.
  struct StepCase {
    bool confirm, katakana, memory;
    ThirdPaneKind running;
    std::uint32_t message;
  };
  const StepCase steps[] = {{true, false, false, ThirdPaneKind::Confirmation, WM_BACKTRANSLATE_STEP},
                            {false, true, false, ThirdPaneKind::Katakana, WM_KATAKANA_STEP},
                            {false, false, true, ThirdPaneKind::Memory, WM_MEMORY_STEP}};
  for (const StepCase& c : steps) {
    // Emptied for each case so that the comparison sees this case's message alone.
    a.host.posted.clear();
    a.shell.third_pane_shown = true;
    a.shell.third_pane_confirm = c.confirm;
    a.shell.third_pane_katakana = c.katakana;
    a.shell.third_pane_memory = c.memory;
    a.host.runs_in_progress = {c.running};
    a.shell.run_pending = true;
    // The earlier post reset the stored count, so count 0 has to wait again and count 1 posts.
    EXPECT_TRUE(a.app->OnIdle(0, false));
    EXPECT_FALSE(a.app->OnIdle(1, false));
    EXPECT_EQ(a.host.posted, (std::vector<FakeAppHost::Posted>{{true, c.message, 1, 0}}));
  }
}

TEST(CQVTAppExit, ThirdPaneModeAndHelp) {
  App a;
  ASSERT_TRUE(a.Start({"/DDE=2"}));
  a.app->recent_files().Add("/home/u/a.txt");
  a.shell.third_pane_shown = true;
  a.shell.third_pane_katakana = true;
  a.app->ExitInstance();
  // The katakana pane is on show, which is mode 6.
  EXPECT_EQ(a.settings.GetInt("Setting", "SanmenHyoji", -1), 6);
  // The section carries the instance's profile name, so instance 2 keeps a list of its own.
  EXPECT_EQ(a.settings.GetString("QVTDesk2.INI\\Recent File List", "File1"), "/home/u/a.txt");
  a.shell.third_pane_shown = false;
  a.app->ExitInstance();
  // The katakana flag is still set; hiding the pane alone makes the saved mode 0.
  EXPECT_EQ(a.settings.GetInt("Setting", "SanmenHyoji", -1), 0);

  a.app->WinHelp(0, kHelpFinder);
  // Command 1 is not the finder, so 4711 is taken as the topic and the command itself is not
  // passed on.
  a.app->WinHelp(4711, 1);
  EXPECT_EQ(a.host.helps, (std::vector<FakeAppHost::Help>{{"/opt/qvt/QVTDesk.chm", 2, 0},
                                                          {"/opt/qvt/QVTDesk.chm", 15, 4711}}));
}

// Each busy condition is switched on alone and off again, so a failure points to one condition.
TEST(CQVTAppCommands, FileCommandsFollowTheBusyRule) {
  App a;
  ASSERT_TRUE(a.Start({}));
  platform::CommandRouter router;
  router.set_chain({&a.app->commands()});
  EXPECT_TRUE(router.state(57601).enabled);
  a.shell.batch_running = true;
  EXPECT_FALSE(router.state(57601).enabled);
  EXPECT_FALSE(router.state(kCmdPrintPreview).enabled);
  a.shell.batch_running = false;
  a.host.dic_edit_open = true;
  EXPECT_FALSE(router.state(57600).enabled);
  a.host.dic_edit_open = false;
  a.host.active_view = false;
  EXPECT_FALSE(router.state(57603).enabled);
  // Print preview does not depend on an active view, while the file commands do.
  EXPECT_TRUE(router.state(kCmdPrintPreview).enabled);
  EXPECT_TRUE(router.execute(kCmdAbout));
  EXPECT_FALSE(router.execute(kCmdDictionaryList));  // no dictionary: disabled
  // Set directly in the state: the start direction is Japanese to Korean, so slot 0 is the one the
  // command looks at.
  a.shell.user_dics[0].any = true;
  EXPECT_TRUE(router.execute(kCmdDictionaryList));
  EXPECT_EQ(a.host.about_shown, 1);
  // A single entry shows that the refused call above never reached the host.
  EXPECT_EQ(a.host.dic_lists, std::vector<int>{1});
}

}  // namespace
}  // namespace qvt::editor
