/*
 * Tests the DDE translation first as plain calls on the service, then through real local sockets.
 * The Service fixture joins a service to a run driver, fake engines and a translator that writes
 * the result file, so a poke travels the whole way from DdeTranslation to the reply within one
 * call. The socket tests put a CDdeServer in front of it and run the client on a second thread,
 * while the test's own thread serves. Expected values are read only after that thread has been
 * joined.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "editor/app/dde_client.h"
#include "editor/app/dde_server.h"
#include "editor/app/dde_service.h"
#include "editor/app/doc_test_support.h"
#include "editor/app/shell_test_support.h"
#include "platform/testing/scratch_home.h"
#include "platform/unique_fd.h"

namespace qvt::editor {
namespace {

// A translator that writes its "translation" into the result work file.
class FileWritingTranslator final : public StreamTranslatorPort {
 public:
  std::string output = "translated";
  // What Translate returns; the failed job in these tests uses 0.
  int answer = 1;
  std::vector<std::string> sources;
  std::function<void()> during;  // runs while the job is in progress
  // Records the text, lets the test act in the middle of the job, and only then writes the result.
  // The file is written whatever the answer is, so a test can tell whether the service goes by the
  // answer or by the file. In the KJ direction a "0" precedes the output.
  int Translate(int direction, const std::filesystem::path&, std::optional<std::string> payload,
                const std::filesystem::path& result, int) override {
    sources.push_back(payload.value_or(""));
    if (during) during();
    testing::WriteBytes(result.string(), (direction == kDirectionKJ ? "0" : "") + output);
    return answer;
  }
};

// Owns all that one service needs, with its files in a private folder. Members are built in
// declaration order, so the shell, the fakes and the driver exist before the service that refers
// to them.
struct Service {
  testing::TempFolder folder;
  ShellState shell;
  testing::FakeJkEngine jk;
  testing::FakeKjEngine kj;
  testing::FakeWindows windows;
  platform::RecordingNotifier notifier;
  FileWritingTranslator translator;
  int direction = kDirectionJK;
  int advises = 0;
  DdeService* service_ptr = nullptr;
  // The callback goes through service_ptr, not straight to the member below, so that a test can
  // direct finished jobs to a service of its own.
  RunDriver driver{shell, RunDriverPorts{jk, kj, windows, notifier, translator, [] { return false; },
                                         [] { return nullptr; }, [this] { service_ptr->TransDdeContinue(); }}};
  DdeService service{shell, DdeServicePorts{driver, jk, kj, notifier, [this] { return direction; },
                                            [this] { ++advises; }}};

  Service() {
    service_ptr = &service;
    shell.work_folder = folder.path();
    shell.names = MakeInstanceNames(2);
    shell.log_file_path = folder.File("run.log");
    // The slash is needed because the service appends "JKMAIN" directly to this string.
    shell.system_dic_folder = folder.File("systemdic") + "/";
  }
  // A dictionary set in `dir` named `name` with the given extensions, and
  // its replacement in dir/Reload.
  std::string Dictionary(const std::string& name, std::initializer_list<const char*> extensions, bool replacement) {
    std::filesystem::create_directories(folder.path() / "dic" / "Reload");
    const std::string base = folder.File("dic/" + name);
    for (const char* ext : extensions) {
      // The content names both the age and the extension, such as "old.DIC", so a file copied to
      // the wrong extension would show up too.
      testing::WriteBytes(base + ext, std::string("old") + ext);
      if (replacement) testing::WriteBytes(folder.File("dic/Reload/" + name) + ext, std::string("new") + ext);
    }
    // Without an extension, as the user dictionary slots hold it.
    return base;
  }
};

// A JK user dictionary is copied as these five files; KJ dictionaries and the JK main dictionary
// use the two files of kTwo.
const std::initializer_list<const char*> kFive = {".CCT", ".DB1", ".DC1", ".DDB", ".DIC"};
const std::initializer_list<const char*> kTwo = {".DDB", ".DIC"};

TEST(DdeService, ReloadCommands) {
  {  // Reload2 in JK with slot 2 set: five files, the engine configured again.
    Service s;
    const std::string base = s.Dictionary("user2", kFive, true);
    s.shell.user_dics[0].paths[1] = base;
    s.service.DdeTranslation(DdeReloadCommand(2));
    EXPECT_EQ(s.service.Reply(), std::optional<std::string>("OK"));
    for (const char* ext : kFive) EXPECT_EQ(testing::ReadBytes(base + ext), std::string("new") + ext) << ext;
    // Stops the test here if there is no configuration, since the next check indexes the first
    // one.
    ASSERT_EQ(s.jk.configurations.size(), 1u);
    // Slot 2 is paths[1] and therefore UserDicPath1.
    EXPECT_STREQ(s.jk.configurations[0].UserDicPath1, base.c_str());
    EXPECT_FALSE(s.shell.dde_busy);
    EXPECT_EQ(s.advises, 1);
    // A reload command must not reach the translator.
    EXPECT_TRUE(s.translator.sources.empty());
  }
  {  // With a trailing line feed it is a text to translate.
    Service s;
    s.service.DdeTranslation(DdeReloadCommand(2) + "\n");
    EXPECT_EQ(s.translator.sources, std::vector<std::string>{DdeReloadCommand(2) + "\n"});
  }
  {  // Reload0 in KJ: not supported, nothing touched.
    Service s;
    s.direction = kDirectionKJ;
    const std::string base = s.Dictionary("kj", kTwo, true);
    // The slot is filled, so the refusal comes from digit 0 in KJ and not from an empty path.
    s.shell.user_dics[1].paths[0] = base;
    s.service.DdeTranslation(DdeReloadCommand(0));
    EXPECT_EQ(s.service.Reply(), std::optional<std::string>(kDdeMainDicNotSupported));
    EXPECT_EQ(testing::ReadBytes(base + ".DIC"), "old.DIC");
  }
  {  // An empty slot.
    Service s;
    s.service.DdeTranslation(DdeReloadCommand(3));
    EXPECT_EQ(s.service.Reply(), std::optional<std::string>("ERROR1"));
  }
  {  // Missing source: the files stay as they were.
    Service s;
    // The Reload folder exists but stays empty, which makes the source files the missing part.
    const std::string base = s.Dictionary("user1", kFive, false);
    s.shell.user_dics[0].paths[0] = base;
    s.service.DdeTranslation(DdeReloadCommand(1));
    EXPECT_EQ(s.service.Reply(), std::optional<std::string>("ERROR2"));
    for (const char* ext : kFive) EXPECT_EQ(testing::ReadBytes(base + ext), std::string("old") + ext) << ext;
  }
  {  // KJ reloads configure the KJ engine too; a refusal is ERROR1.
    Service s;
    s.direction = kDirectionKJ;
    // A zero low byte is what the service takes as a refusal.
    s.kj.configure_result = 0;
    const std::string base = s.Dictionary("kj", kTwo, true);
    s.shell.user_dics[1].paths[2] = base;
    s.service.DdeTranslation(DdeReloadCommand(3));
    EXPECT_EQ(s.kj.configurations.size(), 1u);
    EXPECT_EQ(s.service.Reply(), std::optional<std::string>("ERROR1"));
  }
  {  // Reload0 in JK replaces the main dictionary of the system folder.
    Service s;
    // This creates the system folder as well; the fixture only sets its name.
    std::filesystem::create_directories(s.shell.system_dic_folder + "Reload");
    for (const char* ext : kTwo) {
      testing::WriteBytes(s.shell.system_dic_folder + "JKMAIN" + ext, "old");
      testing::WriteBytes(s.shell.system_dic_folder + "Reload/JKMAIN" + ext, "new");
    }
    s.service.DdeTranslation(DdeReloadCommand(0));
    EXPECT_EQ(s.service.Reply(), std::optional<std::string>("OK"));
    EXPECT_EQ(testing::ReadBytes(s.shell.system_dic_folder + "JKMAIN.DIC"), "new");
  }
}

TEST(DdeService, TranslationJobsLogAndReply) {
  Service s;
  s.direction = kDirectionKJ;
  s.shell.direction = kDirectionKJ;
  // \xFF is not valid UTF-8, so the reply matches only if the bytes pass through without any text
  // conversion.
  s.translator.output = "訳\xFF";
  s.service.DdeTranslation("poked text");
  EXPECT_EQ(s.service.Reply(), std::optional<std::string>("0訳\xFF"));  // bytes exact
  EXPECT_FALSE(s.shell.dde_run);
  EXPECT_FALSE(s.shell.dde_busy);
  // The whole log is compared: one poke leaves one record with its end mark.
  EXPECT_EQ(testing::ReadBytes(s.shell.log_file_path), "poked text<<JC_END>>\n");

  // A poke while a job waits gets the busy reply, which the job's replaces.
  std::vector<std::optional<std::string>> seen;
  // This runs inside Translate while the busy flag is set. The second poke returns early and
  // leaves the flag alone, so the first job carries on as the running one.
  s.translator.during = [&] {
    s.service.DdeTranslation("second");
    seen.push_back(s.service.Reply());
  };
  s.service.DdeTranslation("first");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], std::optional<std::string>(kDdeBusyReply));
  EXPECT_EQ(s.service.Reply(), std::optional<std::string>("0訳\xFF"));

  // A failed job leaves no reply and clears both flags.
  s.translator.during = nullptr;
  // The translator still writes its file, so the missing reply below shows that the answer
  // decides.
  s.translator.answer = 0;
  s.service.DdeTranslation("third");
  EXPECT_EQ(s.service.Reply(), std::nullopt);
  EXPECT_FALSE(s.shell.dde_run);
  EXPECT_FALSE(s.shell.dde_busy);
}

// A service, a loop and the runtime folder of a scratch home, for servers
// reached over sockets.
struct OverSockets {
  // The scratch home comes first because the constructor opens the runtime folder, which should
  // belong to this test.
  platform::testing::ScratchHome home;
  Service s;
  platform::FakeEventLoop loop;
  std::filesystem::path folder;

  OverSockets() {
    std::string error;
    folder = platform::open_runtime_folder(error).value_or("");
    EXPECT_FALSE(folder.empty()) << error;
  }
};

// Runs `client` on a thread of its own while `server` serves it.
void WithClient(CDdeServer& server, platform::FakeEventLoop& loop, const std::filesystem::path& folder,
                const std::function<void(DdeClient&)>& client) {
  // Set by the client thread and polled by the serving thread, hence atomic.
  std::atomic<bool> done = false;
  std::thread client_thread([&] {
    platform::EventLoop client_loop;
    std::string error;
    // If the client cannot be opened, the callback does not run but done is still set, so the loop
    // below ends. The caller's variables then keep their initial values, which is why tests start
    // them at values that fail their checks.
    if (auto c = DdeClient::Open(client_loop, folder, error)) client(*c);
    done = true;
  });
  while (!done) {
    // The wait is limited to 20 ms, so the end of the client is noticed even when no more traffic
    // arrives.
    pollfd fd{server.fd(), POLLIN, 0};
    ::poll(&fd, 1, 20);
    server.ServeWaiting();
    loop.run_until_idle();
  }
  // After the join the caller may read what the client wrote without further locking.
  client_thread.join();
}

TEST(DdeServer, ClientOverSockets) {
  OverSockets o;
  Service& s = o.s;
  platform::FakeEventLoop& loop = o.loop;
  // The service needs the server for its advises and the server needs the service as its source.
  // The pointer breaks the circle; it is set before the first poke can use it.
  CDdeServer* server_ptr = nullptr;
  DdeService service(s.shell, DdeServicePorts{s.driver, s.jk, s.kj, s.notifier, [] { return kDirectionJK; },
                                              [&] { server_ptr->PostAdvise(); }});
  // Finished jobs must reach this service, because it is the one whose advise is tied to the
  // server.
  s.service_ptr = &service;
  CDdeServer served(loop, service, s.notifier, {});
  server_ptr = &served;
  ASSERT_EQ(served.Start(o.folder, "tDX/JC2"), 0);
  CDdeServer second(loop, service, s.notifier, {});
  EXPECT_EQ(second.Start(o.folder, "tDX/JC2"), -1);  // already served by a live editor

  struct Seen {
    std::optional<std::string> before, wild, after1, after2;
    // The two connections that should be refused start as true, so a client that never ran cannot
    // pass for a refusal.
    bool connect = false, other_case = true, other_topic = true, advise = false;
    std::optional<std::int64_t> poke, wrong_item;
    std::vector<std::string> advised;
  } seen;
  WithClient(served, loop, o.folder, [&](DdeClient& client) {
    seen.before = client.Request("tDX/JC2");
    seen.connect = client.Connect("tDX/JC2");
    // Service names and topics are compared with case: "tdx/jc2" and "translate" find nobody.
    seen.other_case = client.Connect("tdx/jc2");
    seen.other_topic = client.Connect("tDX/JC2", "translate");
    seen.wild = client.WildConnect("tDX/JC2");
    // The loop must start before the poke, or the new reply would not be advised to this client.
    seen.advise = client.AdviseStart("tDX/JC2");
    seen.wrong_item = client.Poke("tDX/JC2", "x", dde::kTopic, "OTHER");
    seen.poke = client.Poke("tDX/JC2", "雨です。");
    seen.after1 = client.Request("tDX/JC2");
    // Asked twice to show that a request does not use up the reply.
    seen.after2 = client.Request("tDX/JC2");
    seen.advised = client.advised();
  });
  // Over the sockets the text is followed by two zero bytes, which the service's own reply does
  // not contain.
  const std::string reply = std::string("translated") + '\0' + '\0';
  EXPECT_EQ(seen.before, std::nullopt);
  EXPECT_TRUE(seen.connect);
  EXPECT_FALSE(seen.other_case);
  EXPECT_FALSE(seen.other_topic);
  EXPECT_EQ(seen.wild, std::optional<std::string>(std::string("tDX/JC2") + '\0' + "Translate" + '\0'));
  EXPECT_TRUE(seen.advise);
  EXPECT_EQ(seen.wrong_item, dde::DDE_FNOTPROCESSED);
  EXPECT_EQ(seen.poke, dde::DDE_FACK);
  // One poke gives exactly one advise; the requests add none.
  EXPECT_EQ(seen.advised, std::vector<std::string>{reply});
  EXPECT_EQ(seen.after1, std::optional<std::string>(reply));
  EXPECT_EQ(seen.after2, std::optional<std::string>(reply));
  EXPECT_EQ(s.translator.sources.back(), "雨です。");
}

TEST(DdeServer, ADeadEditorsSocketIsReplacedALiveOnesNameIsLeftAlone) {
  OverSockets o;
  Service& s = o.s;
  platform::FakeEventLoop& loop = o.loop;
  const std::filesystem::path path = dde::ServiceSocketPath(o.folder, "tDX/JC3");
  {  // The socket of an editor that ended without removing it.
    // Bound but never listening. Closing the descriptor at the end of the block leaves the socket
    // file behind, just as a crashed program would.
    platform::UniqueFd dead(::socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure was zeroed, so copying one byte less than the field leaves the name
    // terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(dead.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  ASSERT_TRUE(std::filesystem::exists(path));
  std::vector<std::string> log;
  CDdeServer first(loop, s.service, s.notifier, [&](std::string_view line) { log.emplace_back(line); });
  EXPECT_EQ(first.Start(o.folder, "tDX/JC3"), 0);
  // Replacing a dead socket is normal and is not reported.
  EXPECT_TRUE(log.empty());
  CDdeServer second(loop, s.service, s.notifier, [&](std::string_view line) { log.emplace_back(line); });
  EXPECT_EQ(second.Start(o.folder, "tDX/JC3"), -1);
  EXPECT_FALSE(second.running());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("tDX/JC3"), std::string::npos);
  bool connected = false;
  // A connection made now shows that the second server's failed start did not remove or replace
  // the first one's socket.
  WithClient(first, loop, o.folder, [&](DdeClient& client) { connected = client.Connect("tDX/JC3"); });
  EXPECT_TRUE(connected);  // the first editor still serves its name
}

TEST(DdeServer, APokeFromAnotherUserIsRefused) {
  OverSockets o;
  Service& s = o.s;
  platform::FakeEventLoop& loop = o.loop;
  CDdeServer served(loop, s.service, s.notifier, {});
  ASSERT_EQ(served.Start(o.folder, "tDX/JC2"), 0);
  // Replaces only the lookup of the peer's user, since a test cannot easily connect as somebody
  // else. It is in place before the client connects.
  served.set_peer_uid_source([](int) -> std::optional<uid_t> { return ::getuid() + 1; });
  // Both start with a value, so the expected nullopt can only come from the client's calls.
  std::optional<std::int64_t> poke = 0;
  std::optional<std::int64_t> reload = 0;
  WithClient(served, loop, o.folder, [&](DdeClient& client) {
    poke = client.Poke("tDX/JC2", "雨です。");
    reload = client.Poke("tDX/JC2", DdeReloadCommand(2));
  });
  EXPECT_EQ(poke, std::nullopt);
  EXPECT_EQ(reload, std::nullopt);
  // Neither the text nor the reload command got as far as the service.
  EXPECT_TRUE(s.translator.sources.empty());
  EXPECT_TRUE(s.jk.configurations.empty());
}

}  // namespace
}  // namespace qvt::editor
