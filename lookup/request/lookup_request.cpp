/*
 * Turns a command line into a look-up request and settles at start-up who serves it. When reuse is
 * asked for, the open windows are searched by title and the request goes out as a fixed 264-byte
 * record; a nonzero answer ends the matter there. In every other case the speech library is
 * loaded, a window is run to its end and the library is unloaded. Encoding and decoding share one
 * layout, so a change to either needs the same change in the other.
 */
#include "lookup/request/lookup_request.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

#include "platform/binary_io.h"

namespace qvt::lookup {

// Starts at 1 because argv[0] is the program name. The blank goes before each later argument, so
// none trails.
std::string JoinArguments(int argc, const char* const* argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

LookupRequest ParseLookupRequest(std::string_view line) {
  LookupRequest request;
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  // Without a comma the whole line is the word, since substr accepts npos as a length, and the
  // three numbers stay 0.
  const std::size_t comma = line.find(',');
  std::string_view word = line.substr(0, comma);
  request.word = std::string(word.substr(0, kRequestWordBytes));
  // A word starting with a control character is dropped, but the numbers after the comma are still
  // read.
  if (!request.word.empty() && static_cast<unsigned char>(request.word[0]) < 0x20) request.word.clear();
  if (comma != std::string_view::npos) {
    const std::string numbers(line.substr(comma + 1));
    // sscanf stops at the first field it cannot read and leaves the rest at 0: "%u672C,1" sets
    // only the direction.
    std::sscanf(numbers.c_str(), "%d, %d, %d", &request.direction, &request.method, &request.reuse);
  }
  return request;
}

std::vector<std::uint8_t> EncodeLookupCopyData(std::string_view word, int direction, int method) {
  std::vector<std::uint8_t> bytes(sizeof(LookupCopyData), 0);
  // Cuts at the first zero byte or at 255 bytes, whichever comes first. The buffer starts zeroed,
  // so byte 255 at least remains as the terminator.
  word = word.substr(0, std::min(word.find('\0'), std::size_t{255}));
  std::memcpy(bytes.data(), word.data(), word.size());
  platform::store_u32(bytes, 256, static_cast<std::uint32_t>(direction));
  platform::store_u32(bytes, 260, static_cast<std::uint32_t>(method));
  return bytes;
}

std::optional<HandOver> DecodeLookupCopyData(std::span<const std::uint8_t> bytes) {
  // The size is checked first, because the search and the loads below reach up to byte 263.
  if (bytes.size() != sizeof(LookupCopyData)) return std::nullopt;
  const auto end = std::find(bytes.begin(), bytes.begin() + 256, std::uint8_t{0});
  if (end == bytes.begin() + 256) return std::nullopt;
  HandOver h;
  h.word.assign(bytes.begin(), end);
  h.direction = static_cast<std::int32_t>(platform::load_u32(bytes, 256));
  h.method = static_cast<std::int32_t>(platform::load_u32(bytes, 260));
  if (h.direction != 0 && h.direction != 1) return std::nullopt;
  if (h.method < 0 || h.method > 2) return std::nullopt;
  return h;
}

std::int64_t SendLookupToWindow(platform::WindowDirectory& directory, const platform::EndpointId& window,
                                std::string_view word, int direction, int method) {
  std::vector<std::uint8_t> record = EncodeLookupCopyData(word, direction, method);
  // No answer counts as the answer 0, so the caller treats an unreachable window like one that
  // refuses.
  return directory.copy_data(window, 0, record).value_or(0);
}

std::optional<platform::EndpointId> FindLookupWindow(platform::WindowDirectory& directory) {
  for (const platform::EndpointInfo& window : directory.enumerate()) {
    std::string_view title = window.title;
    // The mark must lie wholly within the bytes searched: it is 21 bytes in UTF-8, so it may start
    // at byte 48 at the latest.
    if (title.substr(0, kTitleBytesSearched).find(kLookupTitleMark) != std::string_view::npos) return window.id;
  }
  return std::nullopt;
}

bool RunLookupApp(const LookupRequest& request, const LookupAppPorts& ports) {
  if (request.reuse != 0) {
    if (std::optional<platform::EndpointId> window = FindLookupWindow(ports.directory)) {
      if (SendLookupToWindow(ports.directory, *window, request.word, request.direction, request.method) != 0)
        return true;
    }
  }
  // A load result of 0 means success; an empty load function counts as not loaded, and the window
  // runs all the same.
  const bool loaded = ports.load_speech && ports.load_speech() == 0;
  ports.run_window(request, loaded);
  if (loaded && ports.unload_speech) ports.unload_speech();
  return false;
}

}  // namespace qvt::lookup
