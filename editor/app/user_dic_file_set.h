#pragma once
// Copying a user-dictionary file set (one base path, several extensions) as
// a whole, the way the DDE reload puts a prepared dictionary in place.
//
// Every source is first copied into a fresh temporary beside its
// destination; only when all copies are on disk are the old destinations
// moved aside (to fresh backup names) and the copies renamed into place.
// Any failure puts the old files back and removes what was made, so a
// destination is either wholly the old set or wholly the new one, and an
// engine holding an old file open keeps reading the old bytes. Temporaries
// and backups get unique names: leftovers of an earlier run are never
// touched.
//
// File operations go through FileSetIo, which makes the system calls;
// tests derive from it to make any step fail. Not thread-safe against another copy onto the same destination.
#include <cstddef>
#include <string>
#include <sys/types.h>

namespace qvt::editor {

// The system calls the copy makes.
class FileSetIo {
 public:
  virtual ~FileSetIo() = default;
  virtual int open_read(const std::string& path);                  // fd or -1
  virtual ssize_t read(int fd, void* buf, std::size_t n);
  virtual int create_temp(std::string& path_template);             // mkstemp: fd or -1, template filled in
  virtual ssize_t write(int fd, const void* buf, std::size_t n);
  virtual int sync(int fd);
  virtual int close(int fd);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int unlink(const std::string& path);
  virtual bool exists(const std::string& path);
  virtual int copy_mode(int from_fd, int to_fd);                   // permission bits of one file onto another
};

// Kind of set: the five-file Japanese-to-Korean set (.CCT .DB1 .DC1 .DDB
// .DIC) or the two-file Korean-to-Japanese one (.DDB .DIC).
inline constexpr int kFiveFileSet = 5;
inline constexpr int kTwoFileSet = 2;

// Result codes of CopyUserDicFileSet.
inline constexpr int kFileSetCopied = 0;
inline constexpr int kFileSetSourceMissing = -1;  // a source file could not be opened
inline constexpr int kFileSetReadFailed = -2;
inline constexpr int kFileSetWriteFailed = -3;    // a destination could not be made or written

// Copies `source_base` + each extension onto `destination_base` + the same
// extension. `file_count` 5 names the five-file set; any other value the
// two-file set.
int CopyUserDicFileSet(const std::string& destination_base, const std::string& source_base, int file_count,
                       FileSetIo& io);
int CopyUserDicFileSet(const std::string& destination_base, const std::string& source_base, int file_count);

}  // namespace qvt::editor
