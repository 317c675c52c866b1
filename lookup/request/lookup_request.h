#pragma once
// How other programs start the look-up program and hand it a word: the
// command line `LookupRequest`, the copy-data record `LookupCopyData` sent
// to an open look-up window, and the start-up that chooses between handing
// over and opening a window.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_directory.h"

namespace qvt::lookup {

inline constexpr std::size_t kRequestWordBytes = 383;
inline constexpr std::string_view kLookupTitleMark = "韓日・日韓辞典";
inline constexpr std::size_t kTitleBytesSearched = 69;

struct LookupRequest {
  std::string word;  // percent-encoded, at most 383 bytes; empty for none
  int direction = 0;
  int method = 0;
  int reuse = 0;
  bool operator==(const LookupRequest&) const = default;
};

// The arguments after the program name joined with single blanks.
std::string JoinArguments(int argc, const char* const* argv);
// Leading blanks are skipped: the editor writes one, and a real blank in a
// word is always encoded as "+".
LookupRequest ParseLookupRequest(std::string_view command_line);

// The record: char[256] word, int32 direction at 256, int32 method at 260.
struct LookupCopyData {
  char word[256];
  std::int32_t direction;
  std::int32_t method;
};
static_assert(sizeof(LookupCopyData) == 264);
static_assert(offsetof(LookupCopyData, word) == 0);
static_assert(offsetof(LookupCopyData, direction) == 256);
static_assert(offsetof(LookupCopyData, method) == 260);

// The record's bytes (the word cut to 255 bytes and terminated).
std::vector<std::uint8_t> EncodeLookupCopyData(std::string_view word, int direction, int method);

struct HandOver {
  std::string word;
  int direction = 0;
  int method = 0;
};
// Nothing unless the record is 264 bytes, its word is terminated inside its
// 256 bytes, the direction is 0 or 1 and the method 0 to 2.
std::optional<HandOver> DecodeLookupCopyData(std::span<const std::uint8_t> bytes);

// Sends the record; the receiver's answer, 0 when it cannot be reached.
std::int64_t SendLookupToWindow(platform::WindowDirectory& directory, const platform::EndpointId& window,
                                std::string_view word, int direction, int method);

// A look-up window of any program: the first whose title (its first 69
// bytes) holds "韓日・日韓辞典".
std::optional<platform::EndpointId> FindLookupWindow(platform::WindowDirectory& directory);

// What start-up needs besides the directory: the speech library's load and
// unload, and the window, run to its end.
struct LookupAppPorts {
  platform::WindowDirectory& directory;
  std::function<int()> load_speech;     // LoadSAITEngine("", 16000, 0)
  std::function<void()> unload_speech;  // UnLoadSAITEngine()
  std::function<void(const LookupRequest&, bool speech_loaded)> run_window;
};

// CLookupApp::InitInstance and ExitInstance: hands the request to an open
// window when asked to and one takes it; else runs a window of its own.
// True when the request was handed over.
bool RunLookupApp(const LookupRequest& request, const LookupAppPorts& ports);

}  // namespace qvt::lookup
