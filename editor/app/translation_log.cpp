/*
 * Appends text to a log file, giving up silently on failure.
 */
#include "editor/app/translation_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace qvt::editor {

void WriteTranslationLog(const std::string& path, std::string_view text) {
  if (path.empty()) return;
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < text.size()) {
    // A write may take only part of the bytes; done moves past those, and an interrupted call
    // retries from the same offset.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace qvt::editor
