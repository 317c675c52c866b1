#pragma once
// The client side of the editor's translation service (dde_protocol.h): a
// program (or a test) connects to an editor's service, starts an advise
// loop, pokes text and requests the reply. The client listens at an
// endpoint of its own, where the service delivers data while the client
// waits for a transaction's answer. One thread; the loop outlives it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/app/dde_protocol.h"
#include "platform/event_loop.h"
#include "platform/local_endpoint.h"

namespace qvt::editor {

class DdeClient {
 public:
  // A client in the user's runtime folder `folder`; nothing, with the
  // reason, when its endpoint cannot listen.
  static std::unique_ptr<DdeClient> Open(platform::EventLoop& loop, const std::filesystem::path& folder,
                                         std::string& error);
  ~DdeClient();

  bool Connect(const std::string& service, const std::string& topic = dde::kTopic);
  // The (service, topic) pairs the service names.
  std::optional<std::string> WildConnect(const std::string& service);
  bool AdviseStart(const std::string& service);
  bool AdviseStop(const std::string& service);
  // The poke's answer (DDE_FACK or DDE_FNOTPROCESSED); nothing when the
  // service cannot be reached.
  std::optional<std::int64_t> Poke(const std::string& service, const std::string& text,
                                   const std::string& topic = dde::kTopic, const std::string& item = dde::kItem);
  // The reply as sent (text, NUL, NUL); nothing when there is none.
  std::optional<std::string> Request(const std::string& service);

  // Data advised so far, oldest first.
  const std::vector<std::string>& advised() const { return advised_; }

 private:
  DdeClient(platform::EventLoop& loop, std::filesystem::path folder) : loop_(loop), folder_(std::move(folder)) {}
  std::optional<std::int64_t> Transact(std::uint32_t message, const dde::Transaction& t);

  platform::EventLoop& loop_;
  std::filesystem::path folder_;
  platform::TargetId target_ = platform::kNoTarget;
  std::unique_ptr<platform::LocalEndpoint> endpoint_;
  std::vector<std::string> advised_;
  std::optional<std::string> last_data_;
};

}  // namespace qvt::editor
