#pragma once
// CDdeServer: the editor's translation service for other programs of the
// same user (see dde_protocol.h). It accepts a connection to its own
// service name with the topic "Translate", keeps the clients that started an
// advise loop, hands pokes of "Translate"/"TEXT_DATA" to the service side
// and answers requests and advises with the current reply.
//
// The transport (a local endpoint named by the service) is separate from
// the service's state machine (DdeReplySource). A service name that another
// live editor already serves is not taken over: this editor then runs
// without the service. User-interface thread; the loop, the handler and the
// notifier outlive the server.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/event_loop.h"
#include "platform/local_endpoint.h"
#include "platform/notifier.h"

namespace qvt::editor {

// The service side: what a poke starts and what the reply is now.
class DdeReplySource {
 public:
  virtual ~DdeReplySource() = default;
  virtual void DdeTranslation(std::string text) = 0;
  virtual const std::optional<std::string>& Reply() const = 0;
};

class CDdeServer {
 public:
  using Log = std::function<void(std::string_view)>;
  CDdeServer(platform::EventLoop& loop, DdeReplySource& source, platform::Notifier& notifier, Log log);
  ~CDdeServer();

  // 0, or -1 (logged) when the service cannot be offered.
  int Start(const std::filesystem::path& folder, const std::string& service_name);
  int Stop();
  // Sends the reply to every advising client: -1 when no advise loop was
  // ever started.
  int PostAdvise();
  // Serves waiting transactions; the window program calls it when fd() is readable.
  int ServeWaiting();
  int fd() const;
  bool running() const { return endpoint_ != nullptr; }

  void set_peer_uid_source(platform::PeerUidSource source);

  // One transaction (also for tests without sockets).
  std::int64_t Handle(const platform::Message& message);

 private:
  bool SendData(const std::string& client, const std::string& bytes);

  platform::EventLoop& loop_;
  DdeReplySource& source_;
  platform::Notifier& notifier_;
  Log log_;
  std::string service_;
  platform::TargetId target_ = platform::kNoTarget;
  std::unique_ptr<platform::LocalEndpoint> endpoint_;
  std::set<std::string> advising_;
  bool advise_flag_ = false;
  platform::PeerUidSource peer_uid_ = platform::socket_peer_uid;
};

}  // namespace qvt::editor
