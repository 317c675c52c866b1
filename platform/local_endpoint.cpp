/*
 * Carries one request and one reply between programs of the same user over a Unix stream socket.
 * The receiver creates a LocalEndpoint with listen() and calls serve_waiting(), which takes queued
 * connections, reads a frame from each, hands it to the event loop and writes back the answer. The
 * sender's endpoint_request() connects, writes its frame and reads the reply under one deadline.
 * Sockets are non-blocking, so both sides try a transfer first and poll only on EAGAIN. Both also
 * check the peer's user id before exchanging data.
 */
#include "platform/local_endpoint.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/unique_fd.h"

namespace qvt::platform {
namespace {

using Clock = std::chrono::steady_clock;

// A Unix connect turned away by a full queue leaves nothing to poll for, so the attempt is
// repeated after this pause.
constexpr std::chrono::milliseconds kConnectRetryPause{10};

bool socket_address(const std::filesystem::path& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  const std::string& text = path.native();
  // Equality is refused too, since the terminator needs a byte: with Linux's 108-byte sun_path,
  // the longest path that fits has 107 bytes.
  if (text.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  return true;
}

// Waits until `fd` is ready for `events` or the deadline passes, serving
// the requests that reach `incoming` meanwhile.
bool wait_ready(int fd, short events, Clock::time_point deadline, const IncomingRequests* incoming = nullptr) {
  for (;;) {
    // Worked out afresh each round, so signals and served requests use up the time limit instead
    // of extending it.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    std::vector<pollfd> polled{pollfd{fd, events, 0}};
    if (incoming != nullptr) {
      for (const int listening : incoming->fds) polled.push_back(pollfd{listening, POLLIN, 0});
    }
    const int n = ::poll(polled.data(), polled.size(), static_cast<int>(left));
    if (n < 0 && errno != EINTR) return false;
    if (n <= 0) continue;
    // Errors and hang-ups also set revents and count as ready; the caller's next recv or send then
    // reports them.
    if (polled[0].revents != 0) return true;
    // With `fd` quiet, the ready descriptor must be one of those from `incoming`, so the pointer
    // is not null here.
    incoming->serve();
  }
}

// Reads exactly `size` bytes from a non-blocking socket before the deadline.
bool read_exact(int fd, std::uint8_t* data, std::size_t size, Clock::time_point deadline,
                const IncomingRequests* incoming = nullptr) {
  while (size > 0) {
    const ssize_t n = ::recv(fd, data, size, 0);
    if (n > 0) {
      data += n;
      size -= static_cast<std::size_t>(n);
    } else if (n == 0) {
      return false;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!wait_ready(fd, POLLIN, deadline, incoming)) return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

bool write_exact(int fd, std::span<const std::uint8_t> data, Clock::time_point deadline,
                 const IncomingRequests* incoming = nullptr) {
  while (!data.empty()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error; without it SIGPIPE would by
    // default end the program.
    const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n > 0) {
      data = data.subspan(static_cast<std::size_t>(n));
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!wait_ready(fd, POLLOUT, deadline, incoming)) return false;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return false;
    }
  }
  return true;
}

// Waits `pause` (less when the deadline comes first), serving the requests
// that reach `incoming` meanwhile.
void pause_serving(std::chrono::milliseconds pause, Clock::time_point deadline, const IncomingRequests* incoming) {
  const auto until = std::min(Clock::now() + pause, deadline);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return;
    std::vector<pollfd> polled;
    if (incoming != nullptr) {
      for (const int listening : incoming->fds) polled.push_back(pollfd{listening, POLLIN, 0});
    }
    // With no descriptors poll() is a plain timed sleep, so a positive result means `incoming` was
    // given.
    const int n = ::poll(polled.data(), polled.size(), static_cast<int>(left));
    if (n > 0) incoming->serve();
  }
}

bool peer_is_us(int fd, const PeerUidSource& peer_uid) {
  const auto uid = peer_uid(fd);
  return uid && *uid == ::geteuid();
}

}  // namespace

std::optional<uid_t> socket_peer_uid(int socket) {
  ucred cred{};
  socklen_t size = sizeof cred;
  if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof cred) return std::nullopt;
  return cred.uid;
}

bool is_private_folder(const std::filesystem::path& folder, std::string& error) {
  struct stat st {};
  // lstat() looks at a link itself, so a symbolic link to a private folder is refused as not being
  // a folder.
  if (::lstat(folder.c_str(), &st) != 0) {
    error = folder.string() + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    error = folder.string() + " is not a folder";
  } else if (st.st_uid != ::geteuid()) {
    error = folder.string() + " belongs to another user";
  } else if ((st.st_mode & 077) != 0) {
    // A single group or other bit is enough: 0700 & 077 is 0, while 0750 & 077 leaves 050.
    error = folder.string() + " is open to other users";
  } else {
    return true;
  }
  return false;
}

// With XDG_RUNTIME_DIR=/run/user/1000 the folder is /run/user/1000/qvt; without it, user 1000 gets
// qvt-1000 under TMPDIR or, failing that, /tmp. Values that are not absolute paths are ignored.
std::optional<std::filesystem::path> open_runtime_folder(std::string& error) {
  std::filesystem::path folder;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') {
    folder = std::filesystem::path(runtime) / "qvt";
  } else {
    const char* tmp = std::getenv("TMPDIR");
    const std::filesystem::path base = (tmp != nullptr && tmp[0] == '/') ? tmp : "/tmp";
    folder = base / ("qvt-" + std::to_string(::geteuid()));
  }
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    error = folder.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // A folder that already existed may have been made by someone else, above all in /tmp, so owner
  // and mode are checked in either case.
  if (!is_private_folder(folder, error)) return std::nullopt;
  return folder;
}

LocalEndpoint::LocalEndpoint(int fd, std::filesystem::path path, EventLoop& loop, TargetId target)
    : fd_(fd), path_(std::move(path)), loop_(loop), target_(target) {}

std::unique_ptr<LocalEndpoint> LocalEndpoint::listen(const std::filesystem::path& socket_path, EventLoop& loop,
                                                     TargetId target, std::string& error) {
  // The socket is made listening under a name of its own and then renamed
  // into place: one that stood at its path before it listened would refuse
  // connections, and a reader of the folder would take its living owner's
  // window for a dead one and remove it.
  const std::filesystem::path unready = socket_path.string() + "-new";
  sockaddr_un address{};
  // The longer temporary name is the one measured: its four extra characters leave 103 bytes for
  // socket_path on Linux.
  if (!socket_address(unready, address)) {
    error = socket_path.string() + ": the path is too long for a socket";
    return nullptr;
  }
  UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (fd.get() < 0) {
    error = std::string("socket: ") + std::strerror(errno);
    return nullptr;
  }
  ::unlink(unready.c_str());
  // The mode is narrowed before the rename, so the socket does not appear under its final name
  // with wider permissions. The rename also replaces a socket file left there by an earlier owner.
  if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd.get(), SOMAXCONN) != 0 || ::chmod(unready.c_str(), 0600) != 0 ||
      ::rename(unready.c_str(), socket_path.c_str()) != 0) {
    // The message is built before the clean-up below, which could overwrite errno.
    error = socket_path.string() + ": " + std::strerror(errno);
    ::unlink(unready.c_str());
    return nullptr;
  }
  return std::unique_ptr<LocalEndpoint>(new LocalEndpoint(fd.release(), socket_path, loop, target));
}

LocalEndpoint::~LocalEndpoint() {
  ::close(fd_);
  ::unlink(path_.c_str());
}

int LocalEndpoint::serve_waiting() {
  int served = 0;
  for (;;) {
    const int connection = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (connection < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      // EAGAIN lands here once the queue is empty, so one call drains the connections that are
      // waiting.
      return served;
    }
    UniqueFd guard(connection);
    served += serve_connection(connection) ? 1 : 0;
  }
}

bool LocalEndpoint::serve_connection(int connection) {
  if (!peer_is_us(connection, peer_uid_)) return false;
  // One deadline covers header and payload, so a slow sender cannot restart the clock with each
  // byte. The reply gets a fresh timeout, because the handler may have used this one up.
  const auto deadline = Clock::now() + timeout_;
  std::uint8_t header[kFrameHeaderSize];
  if (!read_exact(connection, header, sizeof header, deadline)) return false;
  Frame frame;
  std::uint32_t size = 0;
  if (decode_frame_header(header, frame, size) != FrameError::None) return false;
  frame.payload.resize(size);
  if (!read_exact(connection, frame.payload.data(), size, deadline)) return false;

  std::int64_t answer = 0;
  switch (frame.kind) {
    case FrameKind::Send:
      answer = loop_.send(target_, frame.message, frame.wparam, frame.payload, frame.lparam);
      break;
    case FrameKind::CopyData:
      answer = loop_.send(target_, kCopyDataMessage, frame.wparam, frame.payload, frame.lparam);
      break;
    case FrameKind::Post:
      // For a post the answer tells only whether the loop accepted the message, 1 or 0, not what a
      // handler returned.
      answer = loop_.post(target_, frame.message, frame.wparam, std::move(frame.payload), frame.lparam) ? 1 : 0;
      break;
  }
  // The sender may have given up; its answer is then lost, as it would be
  // for a window that was closed meanwhile.
  write_exact(connection, encode_reply(answer), Clock::now() + timeout_);
  return true;
}

bool endpoint_listening(const std::filesystem::path& socket_path) {
  sockaddr_un address{};
  if (!socket_address(socket_path, address)) return false;
  UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (fd.get() < 0) return true;  // cannot tell; keep it
  // Success leaves the owner a connection that ends without data, which serve_connection() drops
  // uncounted.
  if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
  // A refusal or a missing file means no listener; other errors, such as EAGAIN from a full queue,
  // count as a living owner.
  return errno != ECONNREFUSED && errno != ENOENT;
}

// Passing `incoming` keeps this program answering while it waits; two programs asking each other
// at once could otherwise both wait until their time ran out.
RequestResult endpoint_request(const std::filesystem::path& socket_path, const Frame& frame,
                               std::chrono::milliseconds timeout, const PeerUidSource& peer_uid,
                               const IncomingRequests* incoming) {
  const auto deadline = Clock::now() + timeout;
  sockaddr_un address{};
  if (!socket_address(socket_path, address)) return {std::nullopt, RequestError::NoEndpoint};
  int connected = -1;
  for (;;) {
    UniqueFd attempt(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!attempt.ok()) return {std::nullopt, RequestError::Io};
    if (::connect(attempt.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      connected = attempt.release();
      break;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return {std::nullopt, RequestError::NoEndpoint};
    // The receiver's queue of connections is full: it is busy (or others
    // look at many windows at once) and takes them again once its loop
    // runs. The request waits for that, within its time limit.
    if (Clock::now() >= deadline) return {std::nullopt, RequestError::TimedOut};
    pause_serving(kConnectRetryPause, deadline, incoming);
  }
  UniqueFd fd(connected);
  if (!peer_is_us(fd.get(), peer_uid)) return {std::nullopt, RequestError::ForeignPeer};
  if (!write_exact(fd.get(), encode_frame(frame), deadline, incoming)) {
    return {std::nullopt, Clock::now() >= deadline ? RequestError::TimedOut : RequestError::Io};
  }
  std::uint8_t reply[kReplySize];
  if (!read_exact(fd.get(), reply, sizeof reply, deadline, incoming)) {
    return {std::nullopt, Clock::now() >= deadline ? RequestError::TimedOut : RequestError::Io};
  }
  const auto answer = decode_reply(reply);
  if (!answer) return {std::nullopt, RequestError::BadReply};
  return {answer, RequestError::None};
}

}  // namespace qvt::platform
