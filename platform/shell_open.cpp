/*
 * Hands the document to the desktop's opener in a child process; true means only that the child
 * started.
 */
#include "platform/shell_open.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace qvt::platform {

bool XdgOpenShell::OpenDocument(const std::string& path) {
  std::string program = "xdg-open";
  std::string argument = path;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  // Waiting here would block the caller; not waiting would leave a zombie.
  std::thread([child] {
    int status = 0;
    ::waitpid(child, &status, 0);
  }).detach();
  return true;
}

}  // namespace qvt::platform
