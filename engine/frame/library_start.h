#pragma once
// How an engine library starts and answers its exports: it starts once, on
// the first call of any export, and keeps either the started engine or why
// it could not start; no exception crosses the library boundary.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/library_loader.h"

namespace qvt::frame {

// Why an engine did not start, by the engine's own failure codes (an enum
// with None = 0 and negative values), with the text of the fault.
template <typename Failure>
struct StartStatus {
  Failure failure = Failure::None;
  std::string message;
  bool ok() const { return failure == Failure::None; }
};

// "<file> cannot be loaded: <why>" or "<file> lacks the export <name>".
std::string LoadFailureText(const platform::LoadFailure& failure);

// Loads folder/lib<name>.so with its required exports; on failure fills
// `status` with `not_loaded` or `export_missing` and the reason.
template <typename Failure>
std::optional<platform::LoadedLibrary> LoadCompanion(const std::filesystem::path& folder, std::string_view name,
                                                     std::span<const std::string_view> exports, Failure not_loaded,
                                                     Failure export_missing, StartStatus<Failure>& status) {
  platform::LibraryLoad load = platform::LoadedLibrary::open(folder, name, exports);
  if (load.ok()) return std::move(load.library);
  status = {load.failure.kind == platform::LoadFailureKind::ExportMissing ? export_missing : not_loaded,
            LoadFailureText(load.failure)};
  return std::nullopt;
}

// The engine of one loaded library, started once on first use; lives until
// the library is unloaded.
template <typename Engine, typename Failure>
class LibraryEngine {
 public:
  // The engine, started by `start(status)` on the first call; nullptr when
  // it did not start.
  template <typename Start>
  Engine* Started(Start start) {
    std::call_once(once_, [&] { engine_ = start(status_); });
    return engine_.get();
  }
  // Why the start failed; meaningful once Started has run.
  const StartStatus<Failure>& status() const { return status_; }

 private:
  std::once_flag once_;
  StartStatus<Failure> status_;
  std::unique_ptr<Engine> engine_;
};

// Runs `work` on the engine `started()` gives; `failure` when there is none
// or the work threw.
template <typename Started, typename Work>
int WithEngine(Started started, int failure, Work work) {
  try {
    auto* engine = started();
    return engine != nullptr ? work(*engine) : failure;
  } catch (...) {
    return failure;
  }
}

// Copies `text` into `out` of `size` bytes, cut with a terminator; returns
// the full length of the text.
inline int CopyBoundedText(std::string_view text, char* out, int size) {
  if (out != nullptr && size > 0) {
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
  }
  return static_cast<int>(text.size());
}

}  // namespace qvt::frame
