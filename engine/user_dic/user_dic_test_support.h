#pragma once
// Test support for the dictionary functions of both engines: file
// operations that fail on request, and the bytes of a whole folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/user_dic/dic_file_ops.h"

namespace qvt::user_dic::test {

// Real file operations, of which the n-th write or rename (counted from 0
// over the object's life), or every link, can be made to fail.
class FaultyFileOps final : public DicFileOps {
 public:
  int fail_write_at = -1;
  int fail_rename_at = -1;
  bool fail_links = false;
  int writes = 0;
  int renames = 0;

  std::unique_ptr<Reader> open_read(const std::string& path) override { return real_.open_read(path); }
  std::unique_ptr<Writer> create(const std::string& path, unsigned permissions) override {
    auto inner = real_.create(path, permissions);
    if (!inner) return nullptr;
    return std::make_unique<CountingWriter>(std::move(inner), *this);
  }
  std::optional<std::string> create_unique(const std::string& prefix, const std::string& ext) override {
    return real_.create_unique(prefix, ext);
  }
  bool rename(const std::string& from, const std::string& to) override {
    if (renames++ == fail_rename_at) return false;
    return real_.rename(from, to);
  }
  bool link(const std::string& from, const std::string& to) override { return !fail_links && real_.link(from, to); }
  bool sync(const std::string& path) override { return real_.sync(path); }
  bool remove(const std::string& path) override { return real_.remove(path); }
  bool exists(const std::string& path) override { return real_.exists(path); }

 private:
  class CountingWriter final : public Writer {
   public:
    CountingWriter(std::unique_ptr<Writer> inner, FaultyFileOps& owner) : inner_(std::move(inner)), owner_(owner) {}
    bool write(std::span<const std::uint8_t> data) override {
      if (owner_.writes++ == owner_.fail_write_at) return false;
      return inner_->write(data);
    }
    bool close() override { return inner_->close(); }

   private:
    std::unique_ptr<Writer> inner_;
    FaultyFileOps& owner_;
  };
  PosixDicFileOps real_;
};

// Every file of a folder with its bytes.
using FolderImage = std::map<std::string, std::vector<char>>;
inline FolderImage ImageOf(const std::filesystem::path& folder) {
  FolderImage image;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    image[e.path().filename().string()] = std::vector<char>(std::istreambuf_iterator<char>(in), {});
  }
  return image;
}

}  // namespace qvt::user_dic::test
