#pragma once
// The top-level windows of all running programs of this user, the way one
// program finds another by its window title and talks to it.
//
// Each window registers an endpoint (platform/local_endpoint.h) in the
// runtime folder with a title it may change later. `enumerate` lists the
// live endpoints of every program in registration order; the sockets of
// programs that ended are removed on the way. Requests to an endpoint of
// this process go straight to the event loop; others travel through the
// socket, and while the sender waits for the answer it serves requests to
// its own windows, so two programs may send to each other. The directory serves its own endpoints in `serve_waiting`, which a
// window program calls when a listening socket becomes readable (the GLib
// loop watches `listening_fds`) and tests call themselves. For the
// user-interface thread; it must outlive none of its loop's targets.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event_loop.h"
#include "platform/local_endpoint.h"

namespace qvt::platform {

// Names an endpoint in the runtime folder: "w", the registration time in
// nanoseconds (20 digits), "-", the owner's process id, "-", a number.
using EndpointId = std::string;

struct EndpointInfo {
  EndpointId id;
  std::string title;
  pid_t pid = 0;
  bool operator==(const EndpointInfo&) const = default;
};

class WindowDirectory {
 public:
  // The directory in the user's runtime folder; nothing, with the reason in
  // `error`, when that folder is refused.
  static std::unique_ptr<WindowDirectory> open(EventLoop& loop, std::string& error);
  // A directory in a folder the caller has checked.
  WindowDirectory(std::filesystem::path folder, EventLoop& loop);
  ~WindowDirectory();  // unregisters this process's windows
  WindowDirectory(const WindowDirectory&) = delete;
  WindowDirectory& operator=(const WindowDirectory&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

  // Registers a window that receives its requests at `target`.
  std::optional<EndpointId> register_window(TargetId target, std::string_view title, std::string& error);
  bool set_title(const EndpointId& id, std::string_view title);
  void unregister_window(const EndpointId& id);

  std::vector<EndpointInfo> enumerate();

  // The answer of the window's handler; nothing when it cannot be reached.
  std::optional<std::int64_t> send(const EndpointId& id, std::uint32_t message, std::int64_t wparam = 0,
                                   std::int64_t lparam = 0, std::span<const std::uint8_t> payload = {});
  // True when the message was queued at the window.
  bool post(const EndpointId& id, std::uint32_t message, std::int64_t wparam = 0, std::int64_t lparam = 0,
            std::vector<std::uint8_t> payload = {});
  // Hands bytes to the window as kCopyDataMessage with wparam = `data_id`.
  std::optional<std::int64_t> copy_data(const EndpointId& id, std::int64_t data_id,
                                        std::span<const std::uint8_t> bytes);

  int serve_waiting();
  std::vector<int> listening_fds() const;
  // The socket of one of this process's windows, -1 for others.
  int listening_fd(const EndpointId& id) const;

  // For tests: who the peers are, and how long requests wait.
  void set_peer_uid_source(PeerUidSource source);
  void set_timeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

 private:
  struct Own {
    TargetId target;
    std::unique_ptr<LocalEndpoint> endpoint;
  };

  std::filesystem::path socket_path(const EndpointId& id) const;
  std::filesystem::path title_path(const EndpointId& id) const;
  bool write_title(const EndpointId& id, std::string_view title);
  bool is_alive(const EndpointId& id, pid_t pid);
  void remove_files(const EndpointId& id);
  std::optional<std::int64_t> request(const EndpointId& id, Frame frame);

  std::filesystem::path folder_;
  EventLoop& loop_;
  std::map<EndpointId, Own> own_;
  bool serving_ = false;
  std::vector<std::unique_ptr<LocalEndpoint>> retired_;
  PeerUidSource peer_uid_ = socket_peer_uid;
  std::chrono::milliseconds timeout_ = kEndpointTimeout;
  unsigned next_number_ = 1;
};

}  // namespace qvt::platform
