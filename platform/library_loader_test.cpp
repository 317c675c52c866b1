/*
 * Loads a small probe library and checks binding order, folder lookup, failure reports and moves
 * of LoadedLibrary. Exports are reached by their position in each test's `names` array, so the
 * index given to entry_as() must follow that array.
 */
#include "platform/library_loader.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace qvt::platform {
namespace {

// The folder where the build puts the probe library (beside the programs).
const std::filesystem::path kProbeFolder = QVT_PROBE_FOLDER;

TEST(LibraryLoader, BindsEveryRequiredExportInOrder) {
  constexpr std::array<std::string_view, 2> names{"probe_own_folder", "probe_answer"};
  LibraryLoad load = LoadedLibrary::open(kProbeFolder, "QvtLoaderProbe", names);
  ASSERT_TRUE(load.ok()) << load.failure.detail;
  // Index 1 is probe_answer, the second name asked for; a binding out of order would call
  // probe_own_folder through the wrong function type.
  auto answer = load.library->entry_as<int (*)()>(1);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(load.library->file(), kProbeFolder / "libQvtLoaderProbe.so");
}

TEST(LibraryLoader, LibraryFindsItsOwnFolder) {
  constexpr std::array<std::string_view, 1> names{"probe_own_folder"};
  LibraryLoad load = LoadedLibrary::open(kProbeFolder, "QvtLoaderProbe", names);
  ASSERT_TRUE(load.ok()) << load.failure.detail;
  std::array<char, 4096> folder{};
  auto own_folder = load.library->entry_as<int (*)(char*, int)>(0);
  ASSERT_GT(own_folder(folder.data(), static_cast<int>(folder.size())), 0);
  // The probe is expected to report a resolved path, so the build's folder is made canonical
  // before the two are compared.
  EXPECT_EQ(std::filesystem::path(folder.data()), std::filesystem::weakly_canonical(kProbeFolder));
  // Too small a buffer is refused, not overrun.
  EXPECT_EQ(own_folder(folder.data(), 2), -1);
}

TEST(LibraryLoader, NamesTheMissingExport) {
  // The absent name stands between two present ones, so the load has to fail after one export is
  // already bound, and has to name the absent one.
  constexpr std::array<std::string_view, 3> names{"probe_answer", "probe_absent", "probe_own_folder"};
  LibraryLoad load = LoadedLibrary::open(kProbeFolder, "QvtLoaderProbe", names);
  ASSERT_FALSE(load.ok());
  EXPECT_EQ(load.failure.kind, LoadFailureKind::ExportMissing);
  EXPECT_EQ(load.failure.detail, "probe_absent");
}

TEST(LibraryLoader, MissingLibraryFailsWithItsPath) {
  LibraryLoad load = LoadedLibrary::open(kProbeFolder, "QvtNoSuchLibrary", {});
  ASSERT_FALSE(load.ok());
  EXPECT_EQ(load.failure.kind, LoadFailureKind::LibraryNotLoaded);
  EXPECT_EQ(load.failure.file, kProbeFolder / "libQvtNoSuchLibrary.so");
  EXPECT_FALSE(load.failure.detail.empty());
}

TEST(LibraryLoader, ProgramFolderIsFound) {
  // The address of an ordinary function is enough, as dladdr looks up whichever loaded object
  // contains it.
  auto folder = library_folder_of(reinterpret_cast<const void*>(&library_file_name));
  ASSERT_TRUE(folder.has_value());
  EXPECT_TRUE(std::filesystem::is_directory(*folder));
  EXPECT_FALSE(library_folder_of(nullptr).has_value());
}

TEST(LibraryLoader, MovedLibraryStaysLoadedOnce) {
  constexpr std::array<std::string_view, 1> names{"probe_answer"};
  LibraryLoad load = LoadedLibrary::open(kProbeFolder, "QvtLoaderProbe", names);
  ASSERT_TRUE(load.ok());
  LoadedLibrary moved = std::move(*load.library);
  load.library.reset();  // the moved-from object must not unload it
  EXPECT_EQ(moved.entry_as<int (*)()>(0)(), 42);
}

}  // namespace
}  // namespace qvt::platform
