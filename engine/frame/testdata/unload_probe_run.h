#pragma once
// Runs the unload probe (unload_probe.cpp) on an engine library in a child
// process, so that a crash while the library unloads or the program exits
// shows as the child's status instead of ending the test program. Test
// programs that use it depend on the target unload_probe and define
// QVT_UNLOAD_PROBE as its file.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace qvt::frame::test {

// The probe's exit status (0: loaded, started, translated, unloaded and
// exited cleanly), or "signal N" when it was killed.
inline std::string RunUnloadProbe(const std::filesystem::path& library, const char* start_export,
                                  const char* transfer_export, const char* utf8_text) {
  const std::string probe = QVT_UNLOAD_PROBE;
  const std::string file = library.string();
  char* const argv[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(file.c_str()),
                        const_cast<char*>(start_export), const_cast<char*>(transfer_export),
                        const_cast<char*>(utf8_text), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, probe.c_str(), nullptr, nullptr, argv, environ) != 0) return "not started";
  int status = 0;
  if (waitpid(child, &status, 0) != child) return "lost";
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return std::to_string(WEXITSTATUS(status));
}

}  // namespace qvt::frame::test
