/*
 * Binds the two translation engines from their shared libraries and presents them as the JkEngine
 * and KjEngine ports. Open loads a library together with its whole export table, and the engine
 * classes then turn each port call into a call of the export at a fixed index, returning the
 * result code unchanged. The export tables, the Export enumeration and the function types must
 * agree, since a call is cast to its type by index alone.
 */
#include "editor/app/engine_libraries.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/exchange/exchange_formats.h"
#include "platform/library_loader.h"

namespace qvt::editor {
namespace {

using SetJkConfigureFn = int (*)(jk::TransConfig_JK);
using SetKjConfigureFn = int (*)(kj::TransConfig_KJ);
using ReadJkDicFn = int (*)(const char*, int, UserDicEntry_JK*, std::int16_t*, int, int);
using ReadKjDicFn = int (*)(const char*, int, UserDicEntry_KJ*, LookupSummary_KJ*, int, int, int);

// Export order of each library; the indexes below follow it.
enum Export { kTransfer, kConfigure, kCheck, kRegenerate, kReadDic, kRecover, kExports };
// kExports comes last in the enumeration and so equals 6, the size of both tables. A surplus name
// does not compile, but two swapped names do, and would then be called through the wrong
// signature.
constexpr std::array<std::string_view, kExports> kJkExports = {
    "JK_Transfer", "Set_JKTrans_Configure", "CheckIfUDicFile_JK", "QKJK_ReHanModerate", "nReadJKDicData",
    "UserDicRecover_JK"};
// The same six roles in the same order as the other table, so one enumeration serves both engines.
// Only kConfigure and kReadDic need function types of their own for each engine.
constexpr std::array<std::string_view, kExports> kKjExports = {
    "KJ_Transfer", "Set_KJTrans_Configure", "CheckIfUDicFile_KJ", "QKKJ_ReWaModerate", "nReadKJDicData",
    "UserDicRecover_KJ"};

// Gives the loaded library, or nothing with the reason in error; error is left untouched on
// success.
std::optional<platform::LoadedLibrary> Open(const std::filesystem::path& folder, std::string_view name,
                                            std::span<const std::string_view> exports, std::string& error) {
  platform::LibraryLoad load = platform::LoadedLibrary::open(folder, name, exports);
  if (load.ok()) return std::move(load.library);
  // The text is the file, a colon and the loader's detail, with "no export " put before the detail
  // when the library was found but lacks a function.
  error = load.failure.file.string() + ": " +
          (load.failure.kind == platform::LoadFailureKind::ExportMissing ? "no export " : "") + load.failure.detail;
  return std::nullopt;
}

// Owns its library by value, so the library lives exactly as long as the engine object that calls
// into it.
class LibraryJkEngine final : public JkEngine {
 public:
  explicit LibraryJkEngine(platform::LoadedLibrary library) : lib_(std::move(library)) {}
  int Transfer(int mode, int in_cp, int out_cp, const char* source, char* output, std::int32_t* size,
               engine::PosRecord* table, std::int32_t* capacity) override {
    // The size and capacity pointers go straight to the export, so whatever it writes there
    // reaches the caller.
    return lib_.entry_as<engine::TransferFn>(kTransfer)(mode, in_cp, out_cp, source, output, size, table, capacity);
  }
  int Set_JKTrans_Configure(const jk::TransConfig_JK& config) override {
    // The port takes a reference but the export takes the record by value, so the copy is made
    // here. The record's layout must therefore match the library's exactly.
    return lib_.entry_as<SetJkConfigureFn>(kConfigure)(config);
  }
  int CheckIfUDicFile_JK(const char* path) override { return lib_.entry_as<engine::CheckUserDicFn>(kCheck)(path); }
  int QKJK_ReHanModerate(char* output, int size, engine::PosRecord* table) override {
    return lib_.entry_as<engine::RegenerateFn>(kRegenerate)(output, size, table);
  }
  int nReadJKDicData(const char* word, int dic_no, UserDicEntry_JK* entries, std::int16_t* flags, int use_order,
                     int capacity) override {
    return lib_.entry_as<ReadJkDicFn>(kReadDic)(word, dic_no, entries, flags, use_order, capacity);
  }
  int UserDicRecover_JK(const char* path) override {
    return lib_.entry_as<engine::UserDicRecoverFn>(kRecover)(path);
  }

 private:
  platform::LoadedLibrary lib_;
};

// The Korean-to-Japanese counterpart, under the same ownership rule.
class LibraryKjEngine final : public KjEngine {
 public:
  explicit LibraryKjEngine(platform::LoadedLibrary library) : lib_(std::move(library)) {}
  int Transfer(int mode, int in_cp, int out_cp, const char* source, char* output, std::int32_t* size,
               engine::PosRecord* table, std::int32_t* capacity) override {
    return lib_.entry_as<engine::TransferFn>(kTransfer)(mode, in_cp, out_cp, source, output, size, table, capacity);
  }
  int Set_KJTrans_Configure(const kj::TransConfig_KJ& config) override {
    return lib_.entry_as<SetKjConfigureFn>(kConfigure)(config);
  }
  int CheckIfUDicFile_KJ(const char* path) override { return lib_.entry_as<engine::CheckUserDicFn>(kCheck)(path); }
  int QKKJ_ReWaModerate(char* output, int size, engine::PosRecord* table) override {
    return lib_.entry_as<engine::RegenerateFn>(kRegenerate)(output, size, table);
  }
  int nReadKJDicData(const char* word, int dic_no, UserDicEntry_KJ* entries, LookupSummary_KJ* summary, int mode,
                     int capacity, int include_all) override {
    // This export takes seven arguments where the other engine's takes six, with a summary record
    // in place of the flags, so the two function types cannot be shared.
    return lib_.entry_as<ReadKjDicFn>(kReadDic)(word, dic_no, entries, summary, mode, capacity, include_all);
  }
  int UserDicRecover_KJ(const char* path) override {
    return lib_.entry_as<engine::UserDicRecoverFn>(kRecover)(path);
  }

 private:
  platform::LoadedLibrary lib_;
};

}  // namespace

// Null means failure, with the reason in error. The caller holds a base pointer, and the virtual
// destructor of TransferPort makes deleting it release the library too.
std::unique_ptr<JkEngine> OpenJkEngine(const std::filesystem::path& folder, std::string& error) {
  auto lib = Open(folder, "QKJKDLL", kJkExports, error);
  return lib ? std::make_unique<LibraryJkEngine>(std::move(*lib)) : nullptr;
}

std::unique_ptr<KjEngine> OpenKjEngine(const std::filesystem::path& folder, std::string& error) {
  auto lib = Open(folder, "QKKJDLL", kKjExports, error);
  return lib ? std::make_unique<LibraryKjEngine>(std::move(*lib)) : nullptr;
}

// Stops at the first failure, so if both libraries are missing the error names the
// Japanese-to-Korean one. If only the second fails, the engine already opened is released on
// return, and a caller never gets half a pair.
std::optional<EngineLibraries> OpenEngineLibraries(const std::filesystem::path& folder, std::string& error) {
  EngineLibraries engines;
  engines.jk = OpenJkEngine(folder, error);
  if (!engines.jk) return std::nullopt;
  engines.kj = OpenKjEngine(folder, error);
  if (!engines.kj) return std::nullopt;
  return engines;
}

}  // namespace qvt::editor
