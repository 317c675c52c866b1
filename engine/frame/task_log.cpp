/*
 * Names, fills and rolls over the log files, and keeps temporary source copies. A stamp taken from
 * the clock at construction names the log file; Write compares it with a stamp of the present
 * moment and replaces it when the date or the tens digit of the hour differs. Files are opened and
 * closed within each call, so no log descriptor is held between entries.
 */
#include "engine/frame/task_log.h"

#include <fcntl.h>
#include <locale.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace qvt::frame {
namespace {

// Writes all of `bytes` to an open descriptor; false on any failure.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Day and month names stay in the C locale whatever the process has set. The locale object is made
// once and kept. A result that does not fit the buffer comes back empty, as strftime_l then
// returns 0.
std::string format_c_locale(const char* format, const std::tm& tm) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  std::array<char, 128> buffer{};
  const std::size_t n = strftime_l(buffer.data(), buffer.size(), format, &tm, c_locale);
  return std::string(buffer.data(), n);
}

// Stamps of processes started at the same moment are serialised across
// processes, as the stamp names the log file of each.
class StampLock {
 public:
  explicit StampLock(std::string_view name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An unset or relative runtime folder falls back to /tmp, which users share, so the user id in
    // the file name separates their locks.
    std::filesystem::path folder = (runtime != nullptr && runtime[0] == '/') ? runtime : "/tmp";
    fd_ = ::open((folder / (std::string(name) + "." + std::to_string(::getuid()))).c_str(),
                 O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~StampLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  StampLock(const StampLock&) = delete;
  StampLock& operator=(const StampLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace

LocalTime current_local_time() {
  const auto now = std::chrono::system_clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  LocalTime t;
  localtime_r(&seconds, &t.tm);
  t.milliseconds = static_cast<unsigned>(ms % 1000);
  return t;
}

std::string MakeLogStamp(std::string_view prefix, const LocalTime& t) {
  std::array<char, 8> ms{};
  std::snprintf(ms.data(), ms.size(), "%03u", t.milliseconds % 1000);
  return std::string(prefix) + format_c_locale("%Y%m%d%H%M%S", t.tm) + ms.data();
}

std::string TaskLogHeader(const LocalTime& t, std::int32_t number) {
  std::array<char, 8> ms{};
  std::snprintf(ms.data(), ms.size(), "%03u", t.milliseconds % 1000);
  // strftime has no milliseconds, so the text is formatted in two pieces around them: 23:59:59 and
  // 42 ms give "23:59:59.042, 2006".
  return format_c_locale("%A, %B %d, %X.", t.tm) + ms.data() + format_c_locale(", %Y, TaskNumber = ", t.tm) +
         std::to_string(number) + "\n";
}

TaskLog::TaskLog(const EngineIdentity& identity, std::filesystem::path log_folder, Clock clock)
    : identity_(&identity), folder_(std::move(log_folder)), clock_(std::move(clock)) {
  StampLock lock(identity_->stamp_lock);
  stamp_ = MakeLogStamp(identity_->log_prefix, clock_());
}

std::filesystem::path TaskLog::file(std::string_view suffix) const {
  std::string name = stamp_;
  name += suffix;
  name += ".log";
  return folder_ / name;
}

std::int32_t TaskLog::Write(std::string_view text, std::int32_t number, std::string_view suffix) {
  const LocalTime now = clock_();
  const std::string current = MakeLogStamp(identity_->log_prefix, now);
  // The first 12 characters hold the date and the tens digit of the hour.
  if (current.compare(0, 12, stamp_, 0, 12) != 0) {
    // With a three-character prefix, 09:58 and 10:00 on 31 December 2006 compare as JK_200612310
    // and JK_200612311, so a new file is started.
    std::string name = current;
    name += suffix;
    name += ".log";
    // The new file is created before the stamp is replaced: if that fails, the old stamp and the
    // caller's number stay in use.
    const int fd = ::open((folder_ / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      stamp_ = current;
      task_number = 1;
      number = 1;
    }
  }
  const int fd = ::open(file(suffix).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return number;  // the entry is dropped
  std::string entry = TaskLogHeader(now, number);
  entry += text;
  entry += "\r\n\r\n";
  write_all(fd, entry);
  ::close(fd);
  return number;
}

SourceCopy SourceCopy::Create(const EngineIdentity& identity, const std::filesystem::path& log_folder,
                              std::string_view bytes) {
  SourceCopy copy;
  std::string pattern = (log_folder / (std::string(identity.log_prefix) + "XXXXXX")).string();
  // mkostemp writes the chosen name over the X's, so it needs a writable, terminated array.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return copy;
  copy.path_ = name.data();
  write_all(fd, bytes);
  ::close(fd);
  return copy;
}

SourceCopy& SourceCopy::operator=(SourceCopy&& other) noexcept {
  if (this != &other) {
    // The file held so far is removed first; emptying the other path afterwards keeps two objects
    // from removing the same file.
    Remove();
    path_ = std::move(other.path_);
    other.path_.clear();
  }
  return *this;
}

// A second call does nothing, as the path is emptied. Removal errors are swallowed because the
// destructor comes through here.
void SourceCopy::Remove() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
  path_.clear();
}

}  // namespace qvt::frame
