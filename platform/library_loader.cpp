/*
 * Opens a companion library with dlopen, binds the requested exports with dlsym, and finds the
 * folder of the object holding an address with dladdr. The handle goes into a LoadedLibrary as
 * soon as it is open, so each later exit from open() either passes it on or closes it. Bound
 * addresses sit in request order, which is what entry() indexes by.
 */
#include "platform/library_loader.h"

#include <dlfcn.h>

#include <system_error>
#include <utility>

namespace qvt::platform {

std::optional<std::filesystem::path> library_folder_of(const void* address) {
  Dl_info info{};
  if (address == nullptr || dladdr(address, &info) == 0) return std::nullopt;
  std::filesystem::path file;
  if (info.dli_fname != nullptr && info.dli_fname[0] != '\0') file = info.dli_fname;
  std::error_code ec;
  // The program itself is listed under the name it was started by, which may
  // be relative to a directory we have since left; its own link is reliable.
  if (file.empty() || !file.has_parent_path()) {
    file = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
  }
  // Symbolic links are resolved, so the folder is that of the real file; if this fails, the path
  // found so far is used.
  std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ec);
  if (!ec) file = std::move(canonical);
  return file.parent_path();
}

std::string library_file_name(std::string_view name) {
  std::string file = "lib";
  file += name;
  file += ".so";
  return file;
}

LibraryLoad LoadedLibrary::open(const std::filesystem::path& folder, std::string_view name,
                                std::span<const std::string_view> required_exports) {
  LibraryLoad result;
  result.failure.file = folder / library_file_name(name);
  // Clear any message left over from an earlier call on this thread.
  dlerror();
  void* handle = dlopen(result.failure.file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // Reading dlerror() also clears its message, so it is fetched once and kept.
    const char* message = dlerror();
    result.failure.kind = LoadFailureKind::LibraryNotLoaded;
    result.failure.detail = message != nullptr ? message : "cannot be loaded";
    return result;
  }
  LoadedLibrary library(handle, result.failure.file, {});
  library.entries_.reserve(required_exports.size());
  for (std::string_view export_name : required_exports) {
    const std::string symbol(export_name);
    void* address = dlsym(handle, symbol.c_str());
    if (address == nullptr) {
      result.failure.kind = LoadFailureKind::ExportMissing;
      result.failure.detail = symbol;
      return result;  // `library` unloads on the way out
    }
    library.entries_.push_back(address);
  }
  result.library.emplace(std::move(library));
  return result;
}

// The source is left with a null handle, which unload() skips, so the library is closed only once.
LoadedLibrary::LoadedLibrary(LoadedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      file_(std::move(other.file_)),
      entries_(std::move(other.entries_)) {}

LoadedLibrary& LoadedLibrary::operator=(LoadedLibrary&& other) noexcept {
  // Without this check a self-assignment would close the very library it is meant to keep.
  if (this != &other) {
    unload();
    handle_ = std::exchange(other.handle_, nullptr);
    file_ = std::move(other.file_);
    entries_ = std::move(other.entries_);
  }
  return *this;
}

LoadedLibrary::~LoadedLibrary() { unload(); }

void LoadedLibrary::unload() noexcept {
  if (handle_ != nullptr) dlclose(handle_);
  handle_ = nullptr;
  entries_.clear();
}

}  // namespace qvt::platform
