/*
 * Small helpers that build strings from their arguments, except for the program folder, which
 * comes from the running process; none of them reads or changes a ShellState.
 */
#include "editor/app/shell_state.h"

#include <unistd.h>

#include <array>

namespace qvt::editor {

InstanceNames MakeInstanceNames(int dde_instance) {
  // Instance 0 adds no digits: it gives "GENBUN.TMP", while instance 2 gives "GENBUN2.TMP".
  const std::string number = dde_instance != 0 ? std::to_string(dde_instance) : std::string();
  return {"tDX/JC" + number, "GENBUN" + number + ".TMP", "TERGET" + number + ".TMP", "QVTDesk" + number + ".INI"};
}

std::string RunningProgramFolder() {
  std::array<char, 4096> buffer{};
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  // readlink adds no terminating zero and cuts a long path silently, so a completely filled buffer
  // counts as a failure.
  if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return {};
  const std::string path(buffer.data(), static_cast<std::size_t>(n));
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string TranslationLogPath(const std::string& setting, const std::tm& start) {
  if (setting.empty()) return {};
  // The suffix takes nine characters and a zero: the 5th at 14:03:09 gives ".05140309".
  std::array<char, 16> suffix{};
  std::strftime(suffix.data(), suffix.size(), ".%d%H%M%S", &start);
  return setting + suffix.data();
}

std::string CutUtf8(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return std::string(text);
  // text[end] is the first byte left out. Cutting 61 C3 A9 at 2 starts on A9, steps back to C3 and
  // keeps only "a".
  std::size_t end = max_bytes;
  // Back off continuation bytes so the cut falls before a character's lead.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end));
}

}  // namespace qvt::editor
