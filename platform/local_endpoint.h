#pragma once
// Messages between programs of the same user, over Unix stream sockets in a
// private runtime folder.
//
// A LocalEndpoint listens on one socket and hands every request to one
// target of the event loop: a Send or CopyData request is answered with the
// handler's result, a Post is queued and answered 1. `endpoint_request` is
// the other side: it connects, writes one frame (platform/endpoint_frame.h)
// and waits for the answer. Both sides accept only a peer running under
// their own user id (SO_PEERCRED). Each connection carries one request; the
// listener serves it on the loop's thread, with the same time limit for
// reading as the sender has for waiting, so a stalled peer cannot hold the
// program for longer.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/endpoint_frame.h"
#include "platform/event_loop.h"

namespace qvt::platform {

inline constexpr std::chrono::milliseconds kEndpointTimeout{5000};

// The user id of the process at the other end of a connected socket; tests
// put another in its place to play a foreign user.
using PeerUidSource = std::function<std::optional<uid_t>(int socket)>;
std::optional<uid_t> socket_peer_uid(int socket);

// $XDG_RUNTIME_DIR/qvt ($TMPDIR/qvt-<uid>, or /tmp/qvt-<uid>, without a
// runtime folder), made 0700 when missing. Nothing, with the reason in
// `error`, when it is not a folder of ours closed to everybody else.
std::optional<std::filesystem::path> open_runtime_folder(std::string& error);
// The same check on a given folder that must exist.
bool is_private_folder(const std::filesystem::path& folder, std::string& error);

class LocalEndpoint {
 public:
  // Listens at `socket_path` (a stale socket there is replaced); nothing,
  // with the reason in `error`, when that fails.
  static std::unique_ptr<LocalEndpoint> listen(const std::filesystem::path& socket_path, EventLoop& loop,
                                               TargetId target, std::string& error);
  ~LocalEndpoint();  // stops listening and removes the socket
  LocalEndpoint(const LocalEndpoint&) = delete;
  LocalEndpoint& operator=(const LocalEndpoint&) = delete;

  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }
  void set_peer_uid_source(PeerUidSource source) { peer_uid_ = std::move(source); }
  void set_timeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

  // Serves every connection waiting now; returns how many requests were
  // delivered. Never waits for a new connection.
  int serve_waiting();

 private:
  LocalEndpoint(int fd, std::filesystem::path path, EventLoop& loop, TargetId target);
  bool serve_connection(int connection);

  int fd_;
  std::filesystem::path path_;
  EventLoop& loop_;
  TargetId target_;
  PeerUidSource peer_uid_ = socket_peer_uid;
  std::chrono::milliseconds timeout_ = kEndpointTimeout;
};

enum class RequestError { None, NoEndpoint, ForeignPeer, Io, TimedOut, BadReply };

struct RequestResult {
  std::optional<std::int64_t> answer;
  RequestError error = RequestError::None;
};

// False when nothing listens at `socket_path` any more (its owner ended).
bool endpoint_listening(const std::filesystem::path& socket_path);

// The sender's own listening sockets, served while it waits for an answer:
// the receiver may send back to the sender before it answers.
struct IncomingRequests {
  std::vector<int> fds;
  std::function<void()> serve;
};

// Sends one request to the endpoint at `socket_path` and waits at most
// `timeout` for its answer, serving `incoming` (may be null) meanwhile.
RequestResult endpoint_request(const std::filesystem::path& socket_path, const Frame& frame,
                               std::chrono::milliseconds timeout = kEndpointTimeout,
                               const PeerUidSource& peer_uid = socket_peer_uid,
                               const IncomingRequests* incoming = nullptr);

}  // namespace qvt::platform
