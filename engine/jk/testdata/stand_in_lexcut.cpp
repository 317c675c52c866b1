// A stand-in of the parser library for the engine's tests: every first
// candidate line of the morpheme text becomes one phrase of one morpheme.
// InitJpnParse refuses when a file "<dictionary>.refuse" exists, and
// JpnParse fails on lines that hold "PARSEFAIL".
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <unistd.h>

#define STAND_IN_EXPORT extern "C" __attribute__((visibility("default")))

STAND_IN_EXPORT int InitJpnParse(const char* dictionary) {
  const std::string refuse = std::string(dictionary) + ".refuse";
  return ::access(refuse.c_str(), F_OK) == 0 ? 7 : 0;
}

STAND_IN_EXPORT int TerminateJpnParse() { return 0; }

STAND_IN_EXPORT int JpnParse(int, const char* lines, char* out, int, int, int, int) {
  constexpr std::size_t kOut = 0x8000;
  const std::string_view text(lines);
  if (text.find("\t##\t") != std::string_view::npos) return 1;
  std::string result = "#\n";
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    if (text[pos] == '\t') result += "*\n!" + std::to_string(pos) + "\n";
    pos = end + 1;
  }
  result += "E\n";
  if (result.size() + 1 > kOut) return 2;
  std::memcpy(out, result.c_str(), result.size() + 1);
  return 0;
}
