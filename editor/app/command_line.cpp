/*
 * Turns the argument tokens into a CommandLine. The first token is tried for the instance number
 * and a lone token for the minimise switch; then one walk over all tokens sets the switches and
 * picks the file.
 */
#include "editor/app/command_line.h"

#include <cctype>
#include <string_view>

namespace qvt::editor {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != std::toupper(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}

bool IsSwitchToken(std::string_view token) {
  return !token.empty() && token[0] == '/' && token.find('/', 1) == std::string_view::npos;
}

// "12x" gives 12 and an empty text 0. Stopping once past 1,000,000 keeps the value at 10,000,009
// or less, so it fits an int.
int LeadingNumber(std::string_view text) {
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > 1'000'000) break;  // no editor runs with more instances than this
  }
  return static_cast<int>(value);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  line.empty = args.empty();
  if (!args.empty() && StartsWithNoCase(args[0], "/DDE=")) line.dde_instance = LeadingNumber(args[0].substr(5));
  if (args.size() == 1) {
    const std::string& only = args[0];
    // The length check turns the prefix match into a whole match and refuses "/SW=MINIX".
    line.minimise = only.size() == 8 && StartsWithNoCase(only, "/SW=MINI");
  }
  for (const std::string& token : args) {
    if (IsSwitchToken(token)) {
      if (StartsWithNoCase(token, "/KJ")) line.direction = 1;
      if (StartsWithNoCase(token, "/JK")) line.direction = 0;
      if (StartsWithNoCase(token, "/CLIP")) line.clipboard_start = true;
      if (StartsWithNoCase(token, "/READONLY")) line.read_only = true;
      // Unknown switches end here too, so "/DDE=2" never becomes the file name.
      continue;
    }
    if (line.file.empty() && !token.empty() && token[0] != '-') line.file = token;
  }
  return line;
}

}  // namespace qvt::editor
