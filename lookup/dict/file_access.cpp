/*
 * Implements file and clock access on POSIX calls, plus two helpers that work through the abstract
 * interfaces. An open descriptor passes to a PosixFile, which closes it when destroyed. Failures
 * come back as null, false or a short count, not as exceptions of this code's own.
 */
#include "lookup/dict/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "lookup/dict/scramble.h"

namespace qvt::lookup {
namespace {

class PosixFile final : public DictFile {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override { ::close(fd_); }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  bool Seek(std::uint64_t offset) override {
    return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset);
  }

  // Loops because read() may deliver less than asked and a signal may interrupt it. End of file
  // and a real error both end the loop, so a short count does not tell which happened.
  std::size_t Read(std::span<std::uint8_t> out) override {
    std::size_t done = 0;
    while (done < out.size()) {
      ssize_t n = ::read(fd_, out.data() + done, out.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    return done;
  }

  std::uint64_t Size() override {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  }

 private:
  int fd_;
};

}  // namespace

bool PosixFiles::Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::unique_ptr<DictFile> PosixFiles::Open(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  // A directory can be opened read-only too, hence the file type check. No PosixFile owns the
  // descriptor yet, so it is closed by hand here.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixFile>(fd);
}

void SystemClock::SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Existence is tested once, before the loop. The wait also follows the last failure, so giving up
// takes 7 * 500 = 3500 ms.
std::unique_ptr<DictFile> OpenExistingFile(FileSystem& files, Clock& clock, const std::string& path) {
  if (!files.Exists(path)) return nullptr;
  for (int attempt = 0; attempt < kFileAttempts; ++attempt) {
    if (auto file = files.Open(path)) return file;
    clock.SleepMs(kRetryWaitMs);
  }
  return nullptr;
}

std::size_t ReadExamplesRecords(DictFile& file, std::uint64_t offset, std::span<std::uint8_t> buffer,
                                std::size_t record_size, std::size_t count) {
  if (record_size == 0 || !file.Seek(offset)) return 0;
  std::size_t wanted = std::min(count, buffer.size() / record_size) * record_size;
  std::size_t got = file.Read(buffer.first(wanted));
  // Descrambles a partial last record too, though the result leaves it out: 20 bytes of 8-byte
  // records count as 2.
  Descramble(buffer.first(got), offset);
  return got / record_size;
}

}  // namespace qvt::lookup
