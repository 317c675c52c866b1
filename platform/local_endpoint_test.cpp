#include "platform/local_endpoint.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>
#include <future>
#include <list>
#include <thread>
#include <vector>

#include "platform/testing/scratch_home.h"
#include "platform/unique_fd.h"

namespace qvt::platform {
namespace {

sockaddr_un AddressOf(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  return address;
}

// A listener whose queue of connections holds (almost) nothing, filled by
// connections nobody has taken: a program whose loop is busy elsewhere.
struct FullListener {
  UniqueFd listener;
  std::list<UniqueFd> waiting;

  explicit FullListener(const std::filesystem::path& path) : listener(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    const sockaddr_un address = AddressOf(path);
    EXPECT_EQ(::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(listener.get(), 0), 0);
    for (int i = 0; i < 64; ++i) {
      UniqueFd& c = waiting.emplace_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0));
      if (::connect(c.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        EXPECT_EQ(errno, EAGAIN);
        waiting.pop_back();
        return;
      }
    }
    ADD_FAILURE() << "the queue never filled";
  }

  // Takes the waiting connections and answers the first request among them
  // with twice its wparam.
  void ServeOne() {
    waiting.clear();
    for (;;) {
      pollfd p{listener.get(), POLLIN, 0};
      ASSERT_EQ(::poll(&p, 1, 5000), 1);
      UniqueFd c(::accept(listener.get(), nullptr, nullptr));
      std::vector<std::uint8_t> header(kFrameHeaderSize);
      if (::recv(c.get(), header.data(), header.size(), MSG_WAITALL) != static_cast<ssize_t>(header.size())) continue;
      Frame frame;
      std::uint32_t size = 0;
      ASSERT_EQ(decode_frame_header(header, frame, size), FrameError::None);
      const std::vector<std::uint8_t> reply = encode_reply(frame.wparam * 2);
      ASSERT_EQ(::send(c.get(), reply.data(), reply.size(), MSG_NOSIGNAL), static_cast<ssize_t>(reply.size()));
      return;
    }
  }
};

TEST(LocalEndpoint, ARequestToABusyReceiverWaitsForItsQueueWithinTheTimeLimit) {
  testing::ScratchHome home;
  std::string error;
  const auto folder = open_runtime_folder(error);
  ASSERT_TRUE(folder) << error;
  const std::filesystem::path path = *folder / "busy.sock";
  FullListener busy(path);
  const Frame frame{FrameKind::Send, kUserMessage, 21, 0, {}};

  // Never taken: the request gives up when its time is over, not at once.
  const auto start = std::chrono::steady_clock::now();
  const RequestResult lost = endpoint_request(path, frame, std::chrono::milliseconds(200));
  EXPECT_EQ(lost.error, RequestError::TimedOut);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));

  // Taken a little later: the request gets through.
  auto answer = std::async(std::launch::async, [&] { return endpoint_request(path, frame); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  busy.ServeOne();
  const RequestResult result = answer.get();
  EXPECT_EQ(result.error, RequestError::None);
  EXPECT_EQ(result.answer, 42);
}

}  // namespace
}  // namespace qvt::platform
