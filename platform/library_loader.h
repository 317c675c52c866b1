#pragma once
// Finding a library's own folder and loading a companion library from it.
//
// A library that depends on other libraries of the system takes them from
// its own folder by full path, never through the search path, so that an
// installed copy cannot pick up a stray library of the same name. Loading
// binds every export the caller needs at once; a missing export fails the
// whole load and names the export, so start-up can report exactly why.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qvt::platform {

// The folder of the shared object (or program) that holds `address`, which
// is any function or object of that library; nothing when the address
// belongs to no loaded object.
std::optional<std::filesystem::path> library_folder_of(const void* address);

// "lib" + name + ".so", the file name under which library `name` is built.
std::string library_file_name(std::string_view name);

enum class LoadFailureKind {
  LibraryNotLoaded,  // the file is missing or could not be loaded
  ExportMissing,     // the library loaded but lacks a required export
};

struct LoadFailure {
  LoadFailureKind kind = LoadFailureKind::LibraryNotLoaded;
  std::filesystem::path file;  // full path that was tried
  std::string detail;          // the loader's message, or the missing export's name
};

struct LibraryLoad;

// One loaded library and its bound exports. Move-only; unloads the library
// when destroyed, so the bound addresses must not outlive it. The object is
// immutable after loading and may be read from any thread.
class LoadedLibrary {
 public:
  // Opens folder/lib<name>.so (symbols resolved now, kept local to it) and
  // binds every name of `required_exports`, in that order.
  static LibraryLoad open(const std::filesystem::path& folder, std::string_view name,
                          std::span<const std::string_view> required_exports);

  LoadedLibrary(LoadedLibrary&& other) noexcept;
  LoadedLibrary& operator=(LoadedLibrary&& other) noexcept;
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;
  ~LoadedLibrary();

  // The address of required export number `index` (the order of open()).
  void* entry(std::size_t index) const { return entries_.at(index); }

  // The same as a function pointer of the caller's declared type.
  template <typename Function>
  Function entry_as(std::size_t index) const {
    return reinterpret_cast<Function>(entry(index));
  }

  const std::filesystem::path& file() const { return file_; }

 private:
  LoadedLibrary(void* handle, std::filesystem::path file, std::vector<void*> entries)
      : handle_(handle), file_(std::move(file)), entries_(std::move(entries)) {}
  void unload() noexcept;

  void* handle_ = nullptr;
  std::filesystem::path file_;
  std::vector<void*> entries_;
};

// Either a loaded library or the reason there is none.
struct LibraryLoad {
  std::optional<LoadedLibrary> library;
  LoadFailure failure;  // meaningful only when `library` is empty

  bool ok() const { return library.has_value(); }
};

}  // namespace qvt::platform
