#pragma once
// Test support for the dictionary functions of both engines: the code pages
// of their fields, file operations that fail on request, the bytes of a
// whole folder, and damage done to one file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/dic_test_support.h"
#include "engine/user_dic/dic_file_ops.h"
#include "platform/code_page.h"

namespace qvt::user_dic::test {

// Texts between UTF-8 and the fields' code pages: Shift-JIS (Japanese) and
// KS X 1001 (Korean).
inline std::string Sjis(std::string_view utf8) {
  return platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
}
inline std::string FromSjis(std::string_view sjis) {
  return platform::convert(sjis, platform::CodePage::Cp932, platform::CodePage::Utf8).bytes;
}
inline std::string Ks(std::string_view utf8) {
  return platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp949).bytes;
}
inline std::string FromKs(std::string_view ks) {
  return platform::convert(ks, platform::CodePage::Cp949, platform::CodePage::Utf8).bytes;
}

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

// Writes `value` little-endian over the four bytes at `offset` of a file.
inline void Patch32(const std::string& path, std::size_t offset, std::uint32_t value) {
  auto bytes = engine::test::ReadFile(path);
  ASSERT_GE(bytes.size(), offset + 4) << path;
  for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  engine::test::WriteFile(path, bytes);
}

// One way to damage a dictionary's files, named for the test's trace.
struct Damage {
  const char* what;
  std::function<void(const std::string& stem)> apply;
};

}  // namespace qvt::user_dic::test
