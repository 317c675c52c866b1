/*
 * Serves the translation service of one editor under its name. Start opens the endpoint, and
 * Handle answers each transaction arriving there, passing poked text to the source and fetching
 * replies from it. Clients that start an advise are kept in advising_, which PostAdvise walks to
 * send them the current reply. Data travels over a request of its own to the client's endpoint.
 */
#include "editor/app/dde_server.h"

#include <cstdio>

#include "editor/app/dde_protocol.h"

namespace qvt::editor {

CDdeServer::CDdeServer(platform::EventLoop& loop, DdeReplySource& source, platform::Notifier& notifier, Log log)
    : loop_(loop), source_(source), notifier_(notifier), log_(std::move(log)) {}

CDdeServer::~CDdeServer() { Stop(); }

void CDdeServer::set_peer_uid_source(platform::PeerUidSource source) {
  peer_uid_ = std::move(source);
  // A running endpoint takes the new source at once; otherwise Start hands it over later.
  if (endpoint_) endpoint_->set_peer_uid_source(peer_uid_);
}

int CDdeServer::Start(const std::filesystem::path& folder, const std::string& service_name) {
  // Must come before the listening check below, which would otherwise find this server's own
  // endpoint when it is started again under the same name.
  Stop();
  service_ = service_name;
  advise_flag_ = false;
  advising_.clear();
  const std::filesystem::path path = dde::ServiceSocketPath(folder, service_name);
  if (platform::endpoint_listening(path)) {
    if (log_) log_("DDEML DdeInitialize Error!! " + service_name + " is served by another editor\n");
    return -1;
  }
  // The endpoint needs the target's id, so the target is made first and has to be removed by hand
  // when listening fails.
  target_ = loop_.add_target([this](const platform::Message& m) { return Handle(m); });
  std::string error;
  endpoint_ = platform::LocalEndpoint::listen(path, loop_, target_, error);
  if (!endpoint_) {
    notifier_.beep(platform::BeepKind::Error);
    if (log_) log_("DDEML DdeInitialize Error!! " + error + "\n");
    loop_.remove_target(target_);
    target_ = platform::kNoTarget;
    return -1;
  }
  endpoint_->set_peer_uid_source(peer_uid_);
  return 0;
}

int CDdeServer::Stop() {
  // Closed before its target goes, so nothing is delivered to a removed one. The advising clients
  // stay listed until the next Start.
  endpoint_.reset();
  if (target_ != platform::kNoTarget) loop_.remove_target(target_);
  target_ = platform::kNoTarget;
  return 0;
}

int CDdeServer::ServeWaiting() {
  const int served = endpoint_ ? endpoint_->serve_waiting() : 0;
  // The endpoint queues nothing for sends: their handlers ran already.
  return served;
}

int CDdeServer::fd() const { return endpoint_ ? endpoint_->fd() : -1; }

bool CDdeServer::SendData(const std::string& client, const std::string& bytes) {
  platform::Frame frame;
  frame.kind = platform::FrameKind::CopyData;
  frame.message = platform::kCopyDataMessage;
  frame.wparam = dde::kDataId;
  frame.payload.assign(bytes.begin(), bytes.end());
  const platform::RequestResult result =
      platform::endpoint_request(client, frame, platform::kEndpointTimeout, peer_uid_);
  // Any answer counts as delivered, whatever its value; only a missing one is a failure.
  return result.answer.has_value();
}

int CDdeServer::PostAdvise() {
  // -1 means that no client has asked for an advise since Start. Having no reply yet, or losing
  // clients on the way, still gives 0.
  if (!advise_flag_) return -1;
  const std::optional<std::string>& reply = source_.Reply();
  if (!reply) return 0;
  // The step is taken in the body because erase already returns the next client.
  for (auto it = advising_.begin(); it != advising_.end();) {
    if (SendData(*it, *reply + std::string(2, '\0'))) {
      ++it;
      continue;
    }
    char text[64];
    std::snprintf(text, sizeof text, "DDEML DdePostAdvise() Error!!:%04x", 0x4009);  // no conversation
    notifier_.beep(platform::BeepKind::Error);
    if (log_) log_(text);
    it = advising_.erase(it);  // a client that went away
  }
  return 0;
}

std::int64_t CDdeServer::Handle(const platform::Message& m) {
  const std::optional<dde::Transaction> t = dde::DecodeTransaction(m.payload);
  if (!t) return 0;
  switch (m.message) {
    case dde::kConnect:
      return t->service == service_ && t->topic == dde::kTopic ? 1 : 0;
    case dde::kWildConnect: {
      // For the service "tDX/JC2" this is "tDX/JC2", a zero byte, "Translate" and a zero byte.
      std::string pairs = service_ + '\0' + dde::kTopic + '\0';
      // Sent before the answer is returned, because the client looks for the data as soon as it
      // has the answer. A client that gave no endpoint gets 1 without data.
      return t->client.empty() || SendData(t->client, pairs) ? 1 : 0;
    }
    case dde::kAdviseStart:
      advise_flag_ = true;
      if (!t->client.empty()) advising_.insert(t->client);
      return 1;
    case dde::kAdviseStop:
      advising_.erase(t->client);  // the flag itself stays set
      return 1;
    case dde::kPoke: {
      if (t->topic != dde::kTopic || t->item != dde::kItem) return dde::DDE_FNOTPROCESSED;
      // The data is a zero-terminated text.
      std::string text = t->data.substr(0, t->data.find('\0'));
      source_.DdeTranslation(std::move(text));
      // Acknowledges that the text was handed over; the result is fetched by a request or sent by
      // an advise.
      return dde::DDE_FACK;
    }
    case dde::kRequest: {
      const std::optional<std::string>& reply = source_.Reply();
      // Without a reply or an endpoint to send it to, the client gets 0 and reports no text.
      if (!reply || t->client.empty()) return 0;
      return SendData(t->client, *reply + std::string(2, '\0')) ? 1 : 0;
    }
    default:
      return 0;
  }
}

}  // namespace qvt::editor
