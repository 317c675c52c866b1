#pragma once
// For tests: a private temporary folder standing in for the user's home.
// While it lives, XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_RUNTIME_DIR and
// XDG_CACHE_HOME point at folders inside it (runtime made 0700, as a login
// session makes it), so nothing a test does touches the real account. The
// variables are put back and the folder removed on destruction. Not
// thread-safe: environment changes belong to one test at a time.
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qvt::platform::testing {

class ScratchHome {
 public:
  ScratchHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvt_home_XXXXXX").string();
    root_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    set("XDG_CONFIG_HOME", root_ / "config");
    set("XDG_CONFIG_DIRS", root_ / "machine");
    set("XDG_RUNTIME_DIR", root_ / "runtime");
    set("XDG_CACHE_HOME", root_ / "cache");
    std::filesystem::create_directories(root_ / "runtime");
    std::filesystem::permissions(root_ / "runtime", std::filesystem::perms::owner_all);
  }
  ~ScratchHome() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first.c_str());
      }
    }
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path config() const { return root_ / "config"; }
  std::filesystem::path machine_config() const { return root_ / "machine"; }
  std::filesystem::path runtime() const { return root_ / "runtime"; }

 private:
  void set(const std::string& name, const std::filesystem::path& value) {
    const char* old = ::getenv(name.c_str());
    saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
    ::setenv(name.c_str(), value.c_str(), 1);
  }

  std::filesystem::path root_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace qvt::platform::testing
