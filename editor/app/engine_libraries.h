#pragma once
// The real engine ports: libQKJKDLL.so and libQKKJDLL.so opened from the
// program folder with every export the editor calls bound at once, so a
// missing library or export is known, and named, before the editor shows a
// window. The libraries stay loaded for the object's lifetime.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "editor/app/engine_ports.h"

namespace qvt::editor {

struct EngineLibraries {
  std::unique_ptr<JkEngine> jk;
  std::unique_ptr<KjEngine> kj;
};

// Both engines, or nothing with the reason in `error`.
std::optional<EngineLibraries> OpenEngineLibraries(const std::filesystem::path& folder, std::string& error);

// One engine alone (tests of the real Japanese-to-Korean engine).
std::unique_ptr<JkEngine> OpenJkEngine(const std::filesystem::path& folder, std::string& error);
std::unique_ptr<KjEngine> OpenKjEngine(const std::filesystem::path& folder, std::string& error);

}  // namespace qvt::editor
