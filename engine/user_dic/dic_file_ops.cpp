/*
 * Implements the dictionary file operations directly on POSIX calls. The reader and writer each
 * own a descriptor that is closed when the object goes, so a caller can drop out of a copy at any
 * point. Failures come back as a null pointer, false, -1 or an empty optional, and errno is not
 * passed on. A new file counts as stored only when the writer's close() has returned true, since
 * that is where the data is forced to disk.
 */
#include "engine/user_dic/dic_file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace qvt::user_dic {
namespace {

// Owns one descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; false when close reports an error.
  bool close() {
    // The member is cleared before closing so that the destructor does not close the same number
    // again; by then another thread could have been given it for a different file.
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

class PosixReader final : public DicFileOps::Reader {
 public:
  PosixReader(int fd, unsigned permissions) : fd_(fd), permissions_(permissions) {}
  std::int64_t read(std::span<std::uint8_t> out) override {
    for (;;) {
      const ssize_t n = ::read(fd_.get(), out.data(), out.size());
      if (n >= 0) return n;
      // A signal that interrupts the read before any byte arrives is no error, so the call is
      // repeated.
      if (errno != EINTR) return -1;
    }
  }
  unsigned permissions() const override { return permissions_; }

 private:
  Descriptor fd_;
  unsigned permissions_;
};

class PosixWriter final : public DicFileOps::Writer {
 public:
  explicit PosixWriter(int fd) : fd_(fd) {}
  bool write(std::span<const std::uint8_t> data) override {
    // One call may take fewer bytes than offered, so the loop goes on with the rest: if 40000 of
    // 65536 bytes are taken, the next call gets the remaining 25536.
    while (!data.empty()) {
      const ssize_t n = ::write(fd_.get(), data.data(), data.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      data = data.subspan(static_cast<std::size_t>(n));
    }
    return true;
  }
  bool close() override {
    // The sync must come before the close, and its result is kept so that the descriptor is closed
    // even when the sync failed.
    const bool synced = ::fsync(fd_.get()) == 0;
    return fd_.close() && synced;
  }

 private:
  Descriptor fd_;
};

}  // namespace

std::unique_ptr<DicFileOps::Reader> PosixDicFileOps::open_read(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  // The check uses the open descriptor, so it judges the very file that will be read; folders and
  // devices are refused.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixReader>(fd, static_cast<unsigned>(st.st_mode & 07777));
}

std::unique_ptr<DicFileOps::Writer> PosixDicFileOps::create(const std::string& path, unsigned permissions) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  // The mode of an existing file is not changed by open; set it either way so
  // that the copy that replaces a dictionary keeps the dictionary's mode.
  if (::fchmod(fd, static_cast<mode_t>(permissions & 0777)) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixWriter>(fd);
}

std::optional<std::string> PosixDicFileOps::create_unique(const std::string& prefix, const std::string& extension) {
  std::string name = prefix + "XXXXXX" + extension;
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  // mkstemps overwrites the six X in place, hence the writable, terminated buffer, and needs the
  // extension's length to find them.
  const int fd = ::mkstemps(buffer.data(), static_cast<int>(extension.size()));
  if (fd < 0) return std::nullopt;
  ::close(fd);
  name.assign(buffer.data());
  // The empty file stays behind to reserve the name.
  return name.substr(0, name.size() - extension.size());
}

bool PosixDicFileOps::rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixDicFileOps::link(const std::string& from, const std::string& to) {
  return ::link(from.c_str(), to.c_str()) == 0;
}

bool PosixDicFileOps::sync(const std::string& path) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return false;
  return ::fsync(fd.get()) == 0;
}

bool PosixDicFileOps::remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool PosixDicFileOps::exists(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link whose target is gone still counts as existing.
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace qvt::user_dic
