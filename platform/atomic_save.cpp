/*
 * Builds the new contents in a uniquely named sibling file, then carries it through a fixed chain:
 * mode, data, fsync, close, rename, directory fsync. Until the rename succeeds, a failing step
 * goes through one lambda that records the error and unlinks the sibling. Renaming before the data
 * is on disk could leave an empty or partial target after a crash.
 */
#include "platform/atomic_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/unique_fd.h"

namespace qvt::platform {
namespace {

std::string Reason(std::string_view step, int error_number) {
  return std::string(step) + ": " + std::strerror(error_number);
}

// A fresh temporary beside the target. O_EXCL with the mode lets the kernel
// apply the umask, so the umask is never read or changed here.
int CreateTemporary(const std::string& path, std::string& temp_path, mode_t mode) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 32; ++attempt) {
    temp_path = path + ".tmp" + std::to_string(random() % 1000000000u);
    const int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    // Only a name collision is worth another try; other errors return -1 with errno kept for the
    // caller's message.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, std::string_view bytes, const FileWriter& writer) {
  while (!bytes.empty()) {
    const ssize_t n = writer ? writer(fd, bytes.data(), bytes.size()) : ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A zero result sets no errno and would repeat forever, so it becomes EIO.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    // After a short write of 3 out of 10 bytes, the loop goes on with the other 7.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

SaveOutcome SaveFileAtomically(const std::string& path, std::string_view bytes, const FileWriter& writer,
                               mode_t new_mode) {
  SaveOutcome outcome;
  struct stat old_file {};
  const bool replacing = ::stat(path.c_str(), &old_file) == 0;
  std::string temp_path;
  UniqueFd fd(CreateTemporary(path, temp_path, new_mode));
  if (!fd.ok()) {
    outcome.error = Reason("cannot create a file beside " + path, errno);
    return outcome;
  }
  const auto fail = [&](std::string_view step) {
    // Taken before unlink, which may change errno.
    outcome.error = Reason(step, errno);
    ::unlink(temp_path.c_str());
    return outcome;
  };
  // fchmod ignores the umask: an old mode of 0664 is restored under umask 022, where creation gave
  // 0644.
  if (replacing && ::fchmod(fd.get(), old_file.st_mode & 07777) != 0) return fail("cannot keep the file's permissions");
  if (!WriteAll(fd.get(), bytes, writer)) return fail("cannot write " + path);
  if (::fsync(fd.get()) != 0) return fail("cannot write " + path);
  // Closed by hand so that a late write error is reported while the target is still untouched.
  if (::close(fd.release()) != 0) return fail("cannot write " + path);
  if (::rename(temp_path.c_str(), path.c_str()) != 0) return fail("cannot replace " + path);
  // The rename itself must reach the disk too.
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The target is already replaced, so a failure here does not change the outcome.
  if (dir.ok()) ::fsync(dir.get());
  outcome.ok = true;
  return outcome;
}

}  // namespace qvt::platform
