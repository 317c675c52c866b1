/*
 * Runs transactions against an editor's service. The public calls build a Transaction and pass it
 * to Transact, which sends it and meanwhile serves the client's own endpoint. Data arriving there
 * goes through the handler set up in Open into advised_ and last_data_, from which WildConnect and
 * Request take their result.
 */
#include "editor/app/dde_client.h"

#include <unistd.h>

#include <atomic>

namespace qvt::editor {

std::unique_ptr<DdeClient> DdeClient::Open(platform::EventLoop& loop, const std::filesystem::path& folder,
                                           std::string& error) {
  // With the process id this gives every client of one process its own socket name.
  static std::atomic<int> next{1};
  std::unique_ptr<DdeClient> client(new DdeClient(loop, folder));
  DdeClient* self = client.get();
  client->target_ = loop.add_target([self](const platform::Message& m) -> std::int64_t {
    if (m.message != platform::kCopyDataMessage || m.wparam != dde::kDataId) return 0;
    std::string data(m.payload.begin(), m.payload.end());
    // Data that comes with a transaction's answer is that transaction's;
    // any other is an advise.
    self->advised_.push_back(data);
    self->last_data_ = std::move(data);
    return 1;
  });
  const std::filesystem::path path =
      folder / ("ddec-" + std::to_string(::getpid()) + "-" + std::to_string(next.fetch_add(1)));
  client->endpoint_ = platform::LocalEndpoint::listen(path, loop, client->target_, error);
  // Dropping the client here runs its destructor, which takes the target out of the loop again.
  if (!client->endpoint_) return nullptr;
  return client;
}

DdeClient::~DdeClient() {
  // The endpoint goes first because it delivers to the target. The target must go too, since its
  // handler holds a plain pointer to this client.
  endpoint_.reset();
  if (target_ != platform::kNoTarget) loop_.remove_target(target_);
}

std::optional<std::int64_t> DdeClient::Transact(std::uint32_t message, const dde::Transaction& t) {
  platform::Frame frame;
  frame.kind = platform::FrameKind::Send;
  frame.message = message;
  frame.payload = dde::EncodeTransaction(t);
  // The service sends data and waits for it to be taken before it answers the transaction. Serving
  // the own endpoint during the wait keeps the two sides from waiting for each other.
  platform::IncomingRequests incoming{{endpoint_->fd()}, [this] { endpoint_->serve_waiting(); }};
  // Otherwise data from an earlier transaction or advise could pass for this one's reply.
  last_data_.reset();
  const platform::RequestResult result =
      platform::endpoint_request(dde::ServiceSocketPath(folder_, t.service), frame, platform::kEndpointTimeout,
                                 platform::socket_peer_uid, &incoming);
  return result.answer;
}

bool DdeClient::Connect(const std::string& service, const std::string& topic) {
  return Transact(dde::kConnect, {service, topic, "", endpoint_->path().string(), ""}).value_or(0) == 1;
}

std::optional<std::string> DdeClient::WildConnect(const std::string& service) {
  if (Transact(dde::kWildConnect, {service, "", "", endpoint_->path().string(), ""}).value_or(0) != 1) {
    return std::nullopt;
  }
  // The handler has put the data into advised_ as well, so the newest entry is taken out to keep
  // the reply out of the advise list.
  if (last_data_) advised_.pop_back();
  return last_data_;
}

bool DdeClient::AdviseStart(const std::string& service) {
  return Transact(dde::kAdviseStart, {service, dde::kTopic, dde::kItem, endpoint_->path().string(), ""})
             .value_or(0) == 1;
}

bool DdeClient::AdviseStop(const std::string& service) {
  return Transact(dde::kAdviseStop, {service, dde::kTopic, dde::kItem, endpoint_->path().string(), ""})
             .value_or(0) == 1;
}

std::optional<std::int64_t> DdeClient::Poke(const std::string& service, const std::string& text,
                                            const std::string& topic, const std::string& item) {
  // The service reads the text up to its first zero byte, so a text with one inside arrives
  // shortened.
  return Transact(dde::kPoke, {service, topic, item, endpoint_->path().string(), text + '\0'});
}

std::optional<std::string> DdeClient::Request(const std::string& service) {
  if (Transact(dde::kRequest, {service, dde::kTopic, dde::kItem, endpoint_->path().string(), ""}).value_or(0) != 1) {
    return std::nullopt;
  }
  if (last_data_) advised_.pop_back();
  return last_data_;
}

}  // namespace qvt::editor
