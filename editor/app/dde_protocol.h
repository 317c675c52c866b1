#pragma once
// The editor's DDE-style translation service between programs of one user,
// carried by the platform's local endpoints (platform/local_endpoint.h).
//
// A service listens at "dde-" + the hex bytes of its name in the user's
// runtime folder, so the name is matched exactly, case included. Each
// transaction is one request frame whose payload holds NUL-separated fields
// (service, topic, item, the client's own endpoint path, then the data);
// the answer is the transaction's result. Data for the client (a request's
// reply, an advise, a wildcard connect's pairs) travels to the client's
// endpoint as copy-data with DdeData while the client waits for its answer.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qvt::editor::dde {

inline constexpr std::uint32_t kConnect = 0x7001;
inline constexpr std::uint32_t kWildConnect = 0x7002;
inline constexpr std::uint32_t kAdviseStart = 0x7003;
inline constexpr std::uint32_t kAdviseStop = 0x7004;
inline constexpr std::uint32_t kPoke = 0x7005;
inline constexpr std::uint32_t kRequest = 0x7006;
inline constexpr std::int64_t kDataId = 0x7DDE;  // copy-data id of data sent to a client

inline constexpr std::int64_t DDE_FACK = 0x8000;
inline constexpr std::int64_t DDE_FNOTPROCESSED = 0;

inline constexpr const char* kTopic = "Translate";
inline constexpr const char* kItem = "TEXT_DATA";

struct Transaction {
  std::string service, topic, item, client;
  std::string data;
  bool operator==(const Transaction&) const = default;
};

std::vector<std::uint8_t> EncodeTransaction(const Transaction& t);
std::optional<Transaction> DecodeTransaction(std::span<const std::uint8_t> payload);

// Where the service of `name` listens in the runtime folder.
std::filesystem::path ServiceSocketPath(const std::filesystem::path& folder, const std::string& name);

}  // namespace qvt::editor::dde
