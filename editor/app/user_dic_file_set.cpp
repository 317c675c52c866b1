#include "editor/app/user_dic_file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

namespace qvt::editor {
namespace {

constexpr std::array<std::string_view, 5> kFiveFileExtensions = {".CCT", ".DB1", ".DC1", ".DDB", ".DIC"};
constexpr std::array<std::string_view, 2> kTwoFileExtensions = {".DDB", ".DIC"};

// A name beside `path` that nobody else uses: its own folder, a dot, the
// file name, the purpose and the mkstemp pattern.
std::string sibling_template(const std::string& path, std::string_view purpose) {
  const auto slash = path.rfind('/');
  const std::size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, name_at) + "." + path.substr(name_at) + "." + std::string(purpose) + ".XXXXXX";
}

struct Component {
  std::string source;
  std::string destination;
  std::string temp;     // the new copy, until it is renamed into place
  std::string backup;   // the old destination once moved aside; empty when there was none
  bool placed = false;  // the new copy is at the destination
};

// Copies one source into a fresh temporary beside its destination.
int copy_to_temp(Component& c, FileSetIo& io) {
  const int in = io.open_read(c.source);
  if (in < 0) return kFileSetSourceMissing;
  std::string temp = sibling_template(c.destination, "new");
  const int out = io.create_temp(temp);
  if (out < 0) {
    io.close(in);
    return kFileSetWriteFailed;
  }
  c.temp = temp;
  int result = kFileSetCopied;
  if (io.copy_mode(in, out) != 0) result = kFileSetWriteFailed;
  std::array<char, 64 * 1024> buffer;
  while (result == kFileSetCopied) {
    const ssize_t got = io.read(in, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      result = kFileSetReadFailed;
      break;
    }
    if (got == 0) break;
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = io.write(out, buffer.data() + done, static_cast<std::size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        result = kFileSetWriteFailed;
        break;
      }
      done += put;
    }
  }
  if (result == kFileSetCopied && io.sync(out) != 0) result = kFileSetWriteFailed;
  if (io.close(out) != 0 && result == kFileSetCopied) result = kFileSetWriteFailed;
  if (io.close(in) != 0 && result == kFileSetCopied) result = kFileSetReadFailed;
  return result;
}

// Moves the old destination aside, if there is one, and the copy in.
bool place(Component& c, FileSetIo& io) {
  if (io.exists(c.destination)) {
    // Reserve a backup name, then move the destination onto our own empty
    // file: nothing that was there before is overwritten.
    std::string backup = sibling_template(c.destination, "old");
    const int fd = io.create_temp(backup);
    if (fd < 0) return false;
    io.close(fd);
    if (io.rename(c.destination, backup) != 0) {
      io.unlink(backup);
      return false;
    }
    c.backup = backup;
  }
  if (io.rename(c.temp, c.destination) != 0) return false;
  c.temp.clear();
  c.placed = true;
  return true;
}

// Puts every old destination back and removes what this copy made.
void roll_back(std::vector<Component>& set, FileSetIo& io) {
  for (auto& c : set) {
    if (!c.backup.empty()) {
      io.rename(c.backup, c.destination);  // replaces the new copy, if placed
    } else if (c.placed) {
      io.unlink(c.destination);  // there was no old file
    }
    if (!c.temp.empty()) io.unlink(c.temp);
  }
}

}  // namespace

int FileSetIo::open_read(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }
ssize_t FileSetIo::read(int fd, void* buf, std::size_t n) { return ::read(fd, buf, n); }
int FileSetIo::create_temp(std::string& path_template) { return ::mkostemp(path_template.data(), O_CLOEXEC); }
ssize_t FileSetIo::write(int fd, const void* buf, std::size_t n) { return ::write(fd, buf, n); }
int FileSetIo::sync(int fd) { return ::fsync(fd); }
int FileSetIo::close(int fd) { return ::close(fd); }
int FileSetIo::rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()); }
int FileSetIo::unlink(const std::string& path) { return ::unlink(path.c_str()); }
bool FileSetIo::exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}
int FileSetIo::copy_mode(int from_fd, int to_fd) {
  struct stat st;
  if (::fstat(from_fd, &st) != 0) return -1;
  return ::fchmod(to_fd, st.st_mode & 0777);
}

int CopyUserDicFileSet(const std::string& destination_base, const std::string& source_base, int file_count,
                       FileSetIo& io) {
  const std::span<const std::string_view> extensions =
      file_count == kFiveFileSet ? std::span<const std::string_view>(kFiveFileExtensions)
                                 : std::span<const std::string_view>(kTwoFileExtensions);
  std::vector<Component> set;
  for (const auto ext : extensions) {
    set.push_back({source_base + std::string(ext), destination_base + std::string(ext), {}, {}, false});
  }
  for (auto& c : set) {
    const int result = copy_to_temp(c, io);
    if (result != kFileSetCopied) {
      roll_back(set, io);
      return result;
    }
  }
  for (auto& c : set) {
    if (!place(c, io)) {
      roll_back(set, io);
      return kFileSetWriteFailed;
    }
  }
  for (const auto& c : set) {
    if (!c.backup.empty()) io.unlink(c.backup);
  }
  return kFileSetCopied;
}

int CopyUserDicFileSet(const std::string& destination_base, const std::string& source_base, int file_count) {
  FileSetIo io;
  return CopyUserDicFileSet(destination_base, source_base, file_count, io);
}

}  // namespace qvt::editor
