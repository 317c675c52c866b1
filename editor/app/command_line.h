#pragma once
// The editor's command line, token by token.
//
// "/DDE=n" counts only as the first token and "/SW=MINI" only as the whole
// command line. A token that starts with "/" and holds no further "/" is a
// switch ("/KJ", "/JK", "/CLIP", "/READONLY", matched as prefixes without
// regard to case, later ones winning); so an absolute path is never taken
// for switches. The first other token not starting with "-" names the file.
#include <optional>
#include <string>
#include <vector>

namespace qvt::editor {

struct CommandLine {
  int dde_instance = 0;
  bool minimise = false;
  std::optional<int> direction;  // set by "/JK" (0) or "/KJ" (1)
  bool clipboard_start = false;
  bool read_only = false;
  std::string file;              // empty: a new document
  bool empty = true;             // no tokens at all
};

// `args` are the tokens after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace qvt::editor
