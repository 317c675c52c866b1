/*
 * Keeps the windows of the user's programs in a shared folder, each as a socket file and a title
 * file named after its id. register_window creates the pair and keeps the endpoint in own_;
 * enumerate reads the folder back and deletes the pairs of dead owners. send, post and copy_data
 * build a Frame for request, which goes to the event loop when own_ holds the id and through the
 * socket otherwise. serving_ and retired_ keep an unregistered endpoint alive until the handlers
 * running on it have returned.
 */
#include "platform/window_directory.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>

namespace qvt::platform {
namespace {

constexpr std::string_view kSocketSuffix = ".sock";
constexpr std::string_view kTitleSuffix = ".title";
constexpr std::size_t kMaxTitle = 4096;

// The owner's process id of a well-formed endpoint name, else nothing.
std::optional<pid_t> owner_of(std::string_view id) {
  // The shortest valid name has 25 characters: "w", 20 digits, a dash, a one-digit process id, a
  // dash and a one-digit number.
  if (id.size() < 25 || id[0] != 'w' || id[21] != '-') return std::nullopt;
  for (std::size_t i = 1; i < 21; ++i) {
    if (id[i] < '0' || id[i] > '9') return std::nullopt;
  }
  const std::string_view rest = id.substr(22);
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
  // from_chars stops at the first non-digit without an error, so the end is compared too: "12x-3"
  // yields 12 but stops short of the dash and is refused.
  if (ec != std::errc{} || end != rest.data() + dash || pid <= 0) return std::nullopt;
  unsigned number = 0;
  const auto [end2, ec2] = std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), number);
  if (ec2 != std::errc{} || end2 != rest.data() + rest.size()) return std::nullopt;
  return pid;
}

}  // namespace

std::unique_ptr<WindowDirectory> WindowDirectory::open(EventLoop& loop, std::string& error) {
  const auto folder = open_runtime_folder(error);
  if (!folder) return nullptr;
  return std::make_unique<WindowDirectory>(*folder, loop);
}

WindowDirectory::WindowDirectory(std::filesystem::path folder, EventLoop& loop)
    : folder_(std::move(folder)), loop_(loop) {}

WindowDirectory::~WindowDirectory() {
  for (const auto& [id, own] : own_) ::unlink(title_path(id).c_str());
}

std::filesystem::path WindowDirectory::socket_path(const EndpointId& id) const {
  return folder_ / (id + std::string(kSocketSuffix));
}

std::filesystem::path WindowDirectory::title_path(const EndpointId& id) const {
  return folder_ / (id + std::string(kTitleSuffix));
}

bool WindowDirectory::write_title(const EndpointId& id, std::string_view title) {
  title = title.substr(0, kMaxTitle);
  const std::filesystem::path target = title_path(id);
  // The title is written aside and renamed over the old one, so a reader gets the old or the new
  // title, never half of one. The temporary name does not end in .sock, so enumerate passes it
  // over.
  const std::filesystem::path temp = folder_ / (id + ".title-new");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(title.data(), static_cast<std::streamsize>(title.size()));
    if (!out.flush()) return false;
  }
  return std::rename(temp.c_str(), target.c_str()) == 0;
}

std::optional<EndpointId> WindowDirectory::register_window(TargetId target, std::string_view title,
                                                           std::string& error) {
  const auto stamp = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  char name[64];
  // Padding the time to 20 digits makes plain string order equal time order, which enumerate sorts
  // by. The counter keeps names apart when one process registers twice at the same clock reading.
  std::snprintf(name, sizeof name, "w%020lld-%d-%u", static_cast<long long>(stamp), static_cast<int>(::getpid()),
                next_number_++);
  const EndpointId id = name;
  // The title is in place before the socket, so nobody lists a window
  // without its title.
  if (!write_title(id, title)) {
    error = title_path(id).string() + ": cannot be written";
    return std::nullopt;
  }
  auto endpoint = LocalEndpoint::listen(socket_path(id), loop_, target, error);
  if (!endpoint) {
    ::unlink(title_path(id).c_str());
    return std::nullopt;
  }
  endpoint->set_peer_uid_source(peer_uid_);
  endpoint->set_timeout(timeout_);
  own_.emplace(id, Own{target, std::move(endpoint)});
  return id;
}

bool WindowDirectory::set_title(const EndpointId& id, std::string_view title) {
  return own_.contains(id) && write_title(id, title);
}

void WindowDirectory::unregister_window(const EndpointId& id) {
  const auto it = own_.find(id);
  if (it == own_.end()) return;
  // An endpoint whose request is being served goes away after it.
  if (serving_) retired_.push_back(std::move(it->second.endpoint));
  own_.erase(it);
  ::unlink(title_path(id).c_str());
}

void WindowDirectory::remove_files(const EndpointId& id) {
  ::unlink(socket_path(id).c_str());
  ::unlink(title_path(id).c_str());
}

bool WindowDirectory::is_alive(const EndpointId& id, pid_t pid) {
  if (own_.contains(id)) return true;
  // Signal 0 only probes. ESRCH alone proves the owner gone; another error, such as EPERM, means a
  // process with that id exists, so the socket decides.
  if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) return false;
  // The process id may have been reused (or the window belongs to another
  // directory of this process): the socket tells.
  return endpoint_listening(socket_path(id));
}

std::vector<EndpointInfo> WindowDirectory::enumerate() {
  std::vector<EndpointInfo> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(kSocketSuffix)) continue;
    const EndpointId id = name.substr(0, name.size() - kSocketSuffix.size());
    const auto pid = owner_of(id);
    // Names that do not parse are skipped, not deleted: they may belong to something else.
    if (!pid) continue;
    if (!is_alive(id, *pid)) {
      remove_files(id);
      continue;
    }
    // A missing title file leaves gcount at 0, so the window is still listed, with an empty title.
    std::ifstream in(title_path(id), std::ios::binary);
    std::string title(kMaxTitle, '\0');
    in.read(title.data(), static_cast<std::streamsize>(title.size()));
    title.resize(static_cast<std::size_t>(in.gcount()));
    found.push_back(EndpointInfo{id, std::move(title), *pid});
  }
  std::sort(found.begin(), found.end(), [](const EndpointInfo& a, const EndpointInfo& b) { return a.id < b.id; });
  return found;
}

std::optional<std::int64_t> WindowDirectory::request(const EndpointId& id, Frame frame) {
  if (const auto it = own_.find(id); it != own_.end()) {
    const TargetId target = it->second.target;
    switch (frame.kind) {
      case FrameKind::Send:
        return loop_.send(target, frame.message, frame.wparam, frame.payload, frame.lparam);
      case FrameKind::CopyData:
        return loop_.send(target, kCopyDataMessage, frame.wparam, frame.payload, frame.lparam);
      case FrameKind::Post:
        return loop_.post(target, frame.message, frame.wparam, std::move(frame.payload), frame.lparam) ? 1 : 0;
    }
  }
  // The id becomes part of a path, so it must parse to its end, which rules out slashes. The size
  // limit applies to the socket route only.
  if (!owner_of(id) || frame.payload.size() > kMaxFramePayload) return std::nullopt;
  // Two programs that send to each other would otherwise both wait until the timeout. The
  // descriptors are gathered once, before the wait starts.
  const IncomingRequests incoming{listening_fds(), [this] { serve_waiting(); }};
  return endpoint_request(socket_path(id), frame, timeout_, peer_uid_, &incoming).answer;
}

std::optional<std::int64_t> WindowDirectory::send(const EndpointId& id, std::uint32_t message, std::int64_t wparam,
                                                  std::int64_t lparam, std::span<const std::uint8_t> payload) {
  return request(id, Frame{FrameKind::Send, message, wparam, lparam, {payload.begin(), payload.end()}});
}

bool WindowDirectory::post(const EndpointId& id, std::uint32_t message, std::int64_t wparam, std::int64_t lparam,
                           std::vector<std::uint8_t> payload) {
  // False both for 0, not queued, and for nothing, not reached.
  return request(id, Frame{FrameKind::Post, message, wparam, lparam, std::move(payload)}) == 1;
}

std::optional<std::int64_t> WindowDirectory::copy_data(const EndpointId& id, std::int64_t data_id,
                                                       std::span<const std::uint8_t> bytes) {
  return request(id, Frame{FrameKind::CopyData, kCopyDataMessage, data_id, 0, {bytes.begin(), bytes.end()}});
}

int WindowDirectory::serve_waiting() {
  int served = 0;
  // A handler may unregister windows while it runs: walk a copy of the ids.
  std::vector<EndpointId> ids;
  for (const auto& [id, own] : own_) ids.push_back(id);
  // A handler that sends to another program can bring control back here through request. Only the
  // outermost call clears retired_, since an inner one may run inside an endpoint already retired.
  const bool outer = !serving_;
  serving_ = true;
  for (const EndpointId& id : ids) {
    // Looked up afresh, as an earlier handler may have unregistered this window. Windows
    // registered during the pass wait for the next call.
    if (const auto it = own_.find(id); it != own_.end()) served += it->second.endpoint->serve_waiting();
  }
  if (outer) {
    serving_ = false;
    retired_.clear();
  }
  return served;
}

// Registering or unregistering a window changes the set, so a caller that polls must fetch it
// again for each round.
std::vector<int> WindowDirectory::listening_fds() const {
  std::vector<int> fds;
  for (const auto& [id, own] : own_) fds.push_back(own.endpoint->fd());
  return fds;
}

int WindowDirectory::listening_fd(const EndpointId& id) const {
  const auto it = own_.find(id);
  return it == own_.end() ? -1 : it->second.endpoint->fd();
}

void WindowDirectory::set_peer_uid_source(PeerUidSource source) {
  peer_uid_ = std::move(source);
  for (auto& [id, own] : own_) own.endpoint->set_peer_uid_source(peer_uid_);
}

}  // namespace qvt::platform
