#pragma once
// The file operations behind the dictionary functions that replace a whole
// user dictionary (bulk registration, merge, recovery): whole-file copies,
// renames, links and removals. An interface so that tests can make any one
// of them fail midway and check that the user's files survive.
//
// PosixDicFileOps is stateless and may be shared by any number of threads.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace qvt::user_dic {

class DicFileOps {
 public:
  class Reader {
   public:
    virtual ~Reader() = default;
    // Bytes read into `out`, 0 at the end, -1 on an error.
    virtual std::int64_t read(std::span<std::uint8_t> out) = 0;
    // The file's permission bits.
    virtual unsigned permissions() const = 0;
  };
  class Writer {
   public:
    virtual ~Writer() = default;
    virtual bool write(std::span<const std::uint8_t> data) = 0;
    // Writes the file through to the disk and closes it; false when either fails.
    virtual bool close() = 0;
  };

  virtual ~DicFileOps() = default;
  virtual std::unique_ptr<Reader> open_read(const std::string& path) = 0;
  // Creates or truncates `path` with the permission bits `permissions`.
  virtual std::unique_ptr<Writer> create(const std::string& path, unsigned permissions) = 0;
  // Creates `prefix` + a unique part + `extension` that did not exist
  // before; the name without the extension, or nothing.
  virtual std::optional<std::string> create_unique(const std::string& prefix, const std::string& extension) = 0;
  // Replaces `to` by `from` in one step.
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  // A second name `to` for the file `from`.
  virtual bool link(const std::string& from, const std::string& to) = 0;
  // Writes a file closed by someone else through to the disk.
  virtual bool sync(const std::string& path) = 0;
  virtual bool remove(const std::string& path) = 0;
  virtual bool exists(const std::string& path) = 0;
};

class PosixDicFileOps final : public DicFileOps {
 public:
  std::unique_ptr<Reader> open_read(const std::string& path) override;
  std::unique_ptr<Writer> create(const std::string& path, unsigned permissions) override;
  std::optional<std::string> create_unique(const std::string& prefix, const std::string& extension) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool link(const std::string& from, const std::string& to) override;
  bool sync(const std::string& path) override;
  bool remove(const std::string& path) override;
  bool exists(const std::string& path) override;
};

}  // namespace qvt::user_dic
