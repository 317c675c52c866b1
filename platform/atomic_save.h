#pragma once
// Saving a file without ever leaving it half written: the bytes go into a
// temporary file beside the target, reach the disk, and only then replace
// the target in one rename. A failure at any step leaves the target as it
// was (or absent, when it did not exist) and removes the temporary. The new
// file keeps the old file's permission bits; a new name gets 0666 less the
// process's umask applied to `new_mode`. Any thread; two saves to one path
// race like any rename.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qvt::platform {

// How bytes reach a descriptor: ::write unless a test puts a failing one in.
using FileWriter = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

struct SaveOutcome {
  bool ok = false;
  std::string error;  // what failed, with the system's reason
};

SaveOutcome SaveFileAtomically(const std::string& path, std::string_view bytes,
                               const FileWriter& writer = {}, mode_t new_mode = 0666);

}  // namespace qvt::platform
