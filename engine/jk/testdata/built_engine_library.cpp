/*
 * Opens the built engine library at run time and calls its exported JK_Transfer by address. Get
 * makes the one shared object on first use. Both calling methods go through transfer_ unchecked,
 * so a test must see loaded() return true first.
 */
#include "engine/jk/testdata/built_engine_library.h"

#include <dlfcn.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qvt::jk::test {

const BuiltEngineLibrary& BuiltEngineLibrary::Get() {
  static const BuiltEngineLibrary library;
  return library;
}

// RTLD_NOW resolves every needed symbol here, so a missing one gives a null handle that loaded()
// reports, instead of stopping a test at its first call. The handle then stays null and dlsym is
// skipped.
BuiltEngineLibrary::BuiltEngineLibrary()
    : handle_(dlopen((std::filesystem::path(QVT_BINARY_DIR) / "bin" / "libQKJKDLL.so").c_str(),
                     RTLD_NOW | RTLD_LOCAL)) {
  if (handle_ != nullptr) transfer_ = reinterpret_cast<decltype(&JK_Transfer)>(dlsym(handle_, "JK_Transfer"));
}

BuiltEngineLibrary::~BuiltEngineLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

std::string BuiltEngineLibrary::Translate(const char* japanese, int mode) const {
  std::vector<char> out(1024);
  std::int32_t size = static_cast<std::int32_t>(out.size());
  const int rc = transfer_(mode, 65001, 65001, japanese, out.data(), &size, nullptr, nullptr);
  if (rc != 0) return "(" + std::to_string(rc) + ")";
  return out.data();
}

int BuiltEngineLibrary::TransferWithTable(int mode, const char* japanese, engine::PosRecord* table,
                                          std::int32_t* capacity) const {
  std::vector<char> out(4096);
  std::int32_t size = static_cast<std::int32_t>(out.size());
  return transfer_(mode, 65001, 65001, japanese, out.data(), &size, table, capacity);
}

}  // namespace qvt::jk::test
