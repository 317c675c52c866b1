/*
 * Copies whole files between disk and memory in binary mode, so no newline translation alters the
 * bytes.
 */
#include "tools/whole_file.h"

#include <fstream>
#include <sstream>

namespace qvt::tools {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  // An empty file sets failbit on s, not in; the result is still an empty string, not nullopt.
  s << in.rdbuf();
  return s.str();
}

bool WriteWholeFile(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing first exposes buffered write errors; a failed open also yields false here.
  return static_cast<bool>(out.flush());
}

bool WriteWholeFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  return WriteWholeFile(p, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace qvt::tools
