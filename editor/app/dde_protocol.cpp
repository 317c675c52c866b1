/*
 * Packs a transaction into a frame's payload and back, and maps service names to socket paths.
 */
#include "editor/app/dde_protocol.h"

namespace qvt::editor::dde {

std::vector<std::uint8_t> EncodeTransaction(const Transaction& t) {
  std::vector<std::uint8_t> out;
  for (const std::string* field : {&t.service, &t.topic, &t.item, &t.client}) {
    out.insert(out.end(), field->begin(), field->end());
    out.push_back(0);
  }
  // The data goes last and unterminated, so it may hold zero bytes itself; the four fields before
  // it may not.
  out.insert(out.end(), t.data.begin(), t.data.end());
  return out;
}

std::optional<Transaction> DecodeTransaction(std::span<const std::uint8_t> payload) {
  Transaction t;
  std::size_t pos = 0;
  for (std::string* field : {&t.service, &t.topic, &t.item, &t.client}) {
    std::size_t end = pos;
    while (end < payload.size() && payload[end] != 0) ++end;
    // A payload with fewer than four zero bytes is refused; nothing after the fourth means empty
    // data.
    if (end == payload.size()) return std::nullopt;
    field->assign(payload.begin() + static_cast<std::ptrdiff_t>(pos), payload.begin() + static_cast<std::ptrdiff_t>(end));
    pos = end + 1;
  }
  t.data.assign(payload.begin() + static_cast<std::ptrdiff_t>(pos), payload.end());
  return t;
}

// Hex keeps a name with a slash in one path component: "tDX/JC" becomes "dde-7444582f4a43".
std::filesystem::path ServiceSocketPath(const std::filesystem::path& folder, const std::string& name) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string file = "dde-";
  for (unsigned char c : name) {
    file += kHex[c >> 4];
    file += kHex[c & 0xF];
  }
  return folder / file;
}

}  // namespace qvt::editor::dde
