#include "platform/window_directory.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/testing/child_process.h"
#include "platform/testing/scratch_home.h"

namespace qvt::platform {
namespace {

using testing::ChildProcess;
using testing::kPatience;

constexpr std::uint32_t kDouble = kUserMessage + 1;  // answers wparam * 2
constexpr std::uint32_t kCount = kUserMessage + 2;   // answers how many posts arrived
constexpr std::uint32_t kNote = kUserMessage + 3;    // posted
constexpr std::uint32_t kQuit = kUserMessage + 4;
constexpr std::uint32_t kAskBack = kUserMessage + 5;  // sends kDouble to "asker", answers its answer + 1

// Serves the directory's endpoints and the loop until `done`.
void run_until(FakeEventLoop& loop, WindowDirectory& directory, const bool& done) {
  while (!done) {
    std::vector<pollfd> fds;
    for (const int fd : directory.listening_fds()) fds.push_back(pollfd{fd, POLLIN, 0});
    ::poll(fds.data(), fds.size(), 50);
    directory.serve_waiting();
    loop.run_until_idle();
  }
}

// The child of start_peer: one window titled `title`, served until told
// to quit.
int serve_peer(const std::string& title) {
  FakeEventLoop loop;
  std::string error;
  auto directory = WindowDirectory::open(loop, error);
  if (!directory) return 2;
  bool done = false;
  int notes = 0;
  std::int64_t last_note = 0;
  const TargetId window = loop.add_target([&](const Message& m) -> std::int64_t {
    switch (m.message) {
      case kDouble: return m.wparam * 2;
      case kCount: return notes * 1000 + last_note;
      case kNote: ++notes, last_note = m.wparam + static_cast<std::int64_t>(m.payload.size()); return 0;
      case kCopyDataMessage: return m.wparam == 0 && m.payload.size() == 264 ? 1 : -1;
      case kQuit: done = true; return 1;
      case kAskBack:
        for (const EndpointInfo& info : directory->enumerate()) {
          if (info.title == "asker") return directory->send(info.id, kDouble, m.wparam).value_or(-100) + 1;
        }
        return -1;
    }
    return 0;
  });
  if (!directory->register_window(window, title, error)) return 3;
  run_until(loop, *directory, done);
  return 0;
}

ChildProcess start_peer(const std::string& title) {
  return ChildProcess::Fork([&title] { return serve_peer(title); });
}

// The window titled `title` once it is listed; nothing when it is not
// listed in time or `peer` ends first.
std::optional<EndpointInfo> find_title(WindowDirectory& directory, std::string_view title, ChildProcess& peer) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline && !peer.Ended()) {
    for (const EndpointInfo& info : directory.enumerate()) {
      if (info.title == title) return info;
    }
    ::usleep(10000);
  }
  return std::nullopt;
}

TEST(WindowDirectory, SendPostAndCopyDataReachAnotherProcess) {
  testing::ScratchHome home;
  ChildProcess child = start_peer("翻訳エディタ - child");
  FakeEventLoop loop;
  std::string error;
  auto directory = WindowDirectory::open(loop, error);
  ASSERT_TRUE(directory) << error;
  const auto peer = find_title(*directory, "翻訳エディタ - child", child);
  ASSERT_TRUE(peer);
  EXPECT_EQ(peer->pid, child.pid());

  EXPECT_EQ(directory->send(peer->id, kDouble, 21), 42);
  EXPECT_TRUE(directory->post(peer->id, kNote, 5, 0, {1, 2, 3}));
  EXPECT_EQ(directory->copy_data(peer->id, 0, std::vector<std::uint8_t>(264, 'x')), 1);
  EXPECT_EQ(directory->copy_data(peer->id, 0, std::vector<std::uint8_t>(kMaxFramePayload + 1)), std::nullopt)
      << "an oversized payload is not sent";
  // A sent message is answered at once, ahead of posts still queued in the
  // peer's loop, so the post may take a turn of that loop to arrive.
  std::optional<std::int64_t> count;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while ((count = directory->send(peer->id, kCount)) != 1008 && std::chrono::steady_clock::now() < deadline) {
    ::usleep(10000);
  }
  EXPECT_EQ(count, 1008) << "the post arrived with its payload";
  EXPECT_EQ(directory->send(peer->id, kQuit), 1);
  EXPECT_EQ(child.WaitExit(kPatience), 0);

  EXPECT_TRUE(directory->enumerate().empty()) << "a window that closed is gone";
  EXPECT_EQ(directory->send(peer->id, kDouble, 1), std::nullopt);
}

TEST(WindowDirectory, TwoProgramsMaySendToEachOtherWhileTheyWait) {
  testing::ScratchHome home;
  ChildProcess child = start_peer("peer");
  FakeEventLoop loop;
  std::string error;
  auto directory = WindowDirectory::open(loop, error);
  ASSERT_TRUE(directory) << error;
  const TargetId asker = loop.add_target([](const Message& m) { return m.wparam * 10; });
  ASSERT_TRUE(directory->register_window(asker, "asker", error)) << error;
  const auto peer = find_title(*directory, "peer", child);
  ASSERT_TRUE(peer);
  // The peer's handler sends to us before it answers; we serve it while we wait.
  EXPECT_EQ(directory->send(peer->id, kAskBack, 4), 41);
  EXPECT_EQ(directory->send(peer->id, kQuit), 1);
  EXPECT_EQ(child.WaitExit(kPatience), 0);
}

TEST(WindowDirectory, ListsWindowsInRegistrationOrderAndDropsDeadOwners) {
  testing::ScratchHome home;
  FakeEventLoop loop;
  std::string error;
  auto directory = WindowDirectory::open(loop, error);
  ASSERT_TRUE(directory) << error;
  const TargetId target = loop.add_target([](const Message& m) { return m.wparam + 1; });
  const auto first = directory->register_window(target, "one", error);
  const auto second = directory->register_window(target, "two", error);
  ASSERT_TRUE(first && second) << error;
  ASSERT_TRUE(directory->set_title(*first, "one - renamed"));
  EXPECT_EQ(directory->enumerate(), (std::vector<EndpointInfo>{{*first, "one - renamed", ::getpid()},
                                                               {*second, "two", ::getpid()}}));
  // Our own windows are served without a socket, so this works unpumped.
  EXPECT_EQ(directory->send(*second, 0, 9), 10);
  EXPECT_TRUE(directory->post(*second, 0, 1));
  EXPECT_TRUE(loop.has_pending());

  // A window of a process that was killed without unregistering.
  ChildProcess child = ChildProcess::Fork([&]() -> int {
    FakeEventLoop child_loop;
    WindowDirectory child_directory(directory->folder(), child_loop);
    std::string child_error;
    child_directory.register_window(child_loop.add_target([](const Message&) { return 0; }), "dead", child_error);
    ::_exit(0);  // no destructors: the files stay behind
  });
  ASSERT_EQ(child.WaitExit(kPatience), 0);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory->folder()), {}), 6);
  EXPECT_EQ(directory->enumerate().size(), 2u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory->folder()), {}), 4);

  // Another directory of this process sees our windows as alive.
  WindowDirectory other(directory->folder(), loop);
  EXPECT_EQ(other.enumerate().size(), 2u);

  directory->unregister_window(*first);
  ASSERT_EQ(directory->enumerate().size(), 1u);
  EXPECT_EQ(directory->enumerate()[0].id, *second);
}

// Programs read the folder at any time: one that read it while another was
// registering a window took that window, its socket there but not yet
// listening, for the window of a dead program and removed it.
TEST(WindowDirectory, AWindowBeingRegisteredIsNeverTakenForADeadOne) {
  testing::ScratchHome home;
  FakeEventLoop loop;
  std::string error;
  auto directory = WindowDirectory::open(loop, error);
  ASSERT_TRUE(directory) << error;
  constexpr std::size_t kWindows = 1000;
  ChildProcess child = ChildProcess::Fork([&] {
    FakeEventLoop child_loop;
    WindowDirectory child_directory(directory->folder(), child_loop);
    const TargetId target = child_loop.add_target([](const Message&) { return 0; });
    std::string child_error;
    for (std::size_t i = 0; i < kWindows; ++i) {
      if (!child_directory.register_window(target, "window", child_error)) return 2;
    }
    if (!child_directory.register_window(target, "last", child_error)) return 2;
    ::pause();  // until killed
    return 0;
  });
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  std::vector<EndpointInfo> windows;
  while (std::chrono::steady_clock::now() < deadline && !child.Ended() &&
         std::none_of(windows.begin(), windows.end(), [](const EndpointInfo& w) { return w.title == "last"; })) {
    windows = directory->enumerate();
  }
  // Read once more: a reading may pass a place before a window is put there.
  EXPECT_EQ(directory->enumerate().size(), kWindows + 1) << "windows of a living program were removed";
}

TEST(WindowDirectory, AFolderOpenToOthersOrNotOursIsRefused) {
  testing::ScratchHome home;
  std::filesystem::create_directory(home.runtime() / "qvt");
  ::chmod((home.runtime() / "qvt").c_str(), 0755);
  FakeEventLoop loop;
  std::string error;
  EXPECT_FALSE(WindowDirectory::open(loop, error));
  EXPECT_NE(error.find("open to other users"), std::string::npos) << error;
  ::chmod((home.runtime() / "qvt").c_str(), 0700);
  EXPECT_TRUE(WindowDirectory::open(loop, error)) << error;

  std::filesystem::remove(home.runtime() / "qvt");
  std::filesystem::create_directory(home.root() / "elsewhere");
  std::filesystem::create_directory_symlink(home.root() / "elsewhere", home.runtime() / "qvt");
  EXPECT_FALSE(WindowDirectory::open(loop, error)) << "a link is not our folder";
}

TEST(WindowDirectory, APeerOfAnotherUserIsRefusedOnBothSides) {
  testing::ScratchHome home;
  ChildProcess child = start_peer("peer");
  FakeEventLoop loop;
  std::string error;
  auto directory = WindowDirectory::open(loop, error);
  ASSERT_TRUE(directory) << error;
  const auto peer = find_title(*directory, "peer", child);
  ASSERT_TRUE(peer);

  // The sender sees a listener of another user and sends nothing.
  directory->set_peer_uid_source([](int) { return std::optional<uid_t>(::geteuid() + 1); });
  EXPECT_EQ(directory->send(peer->id, kDouble, 1), std::nullopt);
  directory->set_peer_uid_source(socket_peer_uid);
  EXPECT_EQ(directory->send(peer->id, kDouble, 2), 4);

  // The listener sees a sender of another user and serves nothing.
  int served = 0;
  const TargetId target = loop.add_target([&](const Message&) { return ++served; });
  const auto own = directory->register_window(target, "own", error);
  ASSERT_TRUE(own) << error;
  directory->set_peer_uid_source([](int) { return std::optional<uid_t>(::geteuid() + 1); });
  ChildProcess sender = ChildProcess::Fork([&] {
    const auto sent = endpoint_request(directory->folder() / (*own + ".sock"), Frame{FrameKind::Send, 1, 0, 0, {}},
                                       kPatience);
    // Turned away, not merely unanswered in time.
    return !sent.answer && sent.error != RequestError::TimedOut ? 0 : 1;
  });
  // Served until the sender has its outcome.
  EXPECT_EQ(sender.WaitExit(kPatience, [&] {
    ::usleep(10000);
    directory->serve_waiting();
  }), 0) << "the foreign sender got no answer";
  EXPECT_EQ(served, 0);

  directory->set_peer_uid_source(socket_peer_uid);
  EXPECT_EQ(directory->send(peer->id, kQuit), 1);
  EXPECT_EQ(child.WaitExit(kPatience), 0);
}

}  // namespace
}  // namespace qvt::platform
