// The library's exported functions over the one process-wide engine.
#include <cstring>
#include <exception>
#include <mutex>

#include "engine/jk/engine.h"
#include "engine/jk/qkjkdll.h"

namespace qvt::jk {
namespace {

// The engine of this loaded library, started once on first use; lives until
// the library is unloaded.
struct LibraryEngine {
  std::once_flag once;
  StartStatus status;
  std::unique_ptr<Engine_JK> engine;
};

LibraryEngine& library_engine() {
  static LibraryEngine instance;
  return instance;
}

platform::Notifier& library_notifier() {
  static platform::StderrNotifier notifier;
  return notifier;
}

Engine_JK* started_engine() {
  LibraryEngine& library = library_engine();
  std::call_once(library.once, [&library] {
    StartInputs inputs;
    if (auto folder = platform::library_folder_of(reinterpret_cast<const void*>(&JK_Transfer))) inputs.folder = *folder;
    inputs.parts = DefaultEngineParts();
    inputs.notifier = &library_notifier();
    library.engine = Engine_JK::Start(std::move(inputs), library.status);
  });
  return library.engine.get();
}

// Runs `work` on the started engine; `failure` when it did not start or the
// work threw (no exception crosses the library boundary).
template <typename Work>
int with_engine(int failure, Work work) {
  try {
    Engine_JK* engine = started_engine();
    return engine != nullptr ? work(*engine) : failure;
  } catch (...) {
    return failure;
  }
}

}  // namespace
}  // namespace qvt::jk

using qvt::jk::Engine_JK;
using qvt::jk::kEngineUnavailable;

int QKJK_Start() {
  try {
    qvt::jk::started_engine();
  } catch (...) {
  }
  return static_cast<int>(qvt::jk::library_engine().status.failure);
}

int QKJK_StartMessage(char* out, int size) {
  QKJK_Start();
  const std::string& message = qvt::jk::library_engine().status.message;
  if (out != nullptr && size > 0) {
    const std::size_t n = std::min(message.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(out, message.data(), n);
    out[n] = '\0';
  }
  return static_cast<int>(message.size());
}

int JK_Transfer(int mode, int input_code_page, int output_code_page, const char* source, char* output,
                std::int32_t* output_size, qvt::engine::PosRecord* table, std::int32_t* table_capacity) {
  return qvt::jk::with_engine(kEngineUnavailable, [&](Engine_JK& e) {
    return e.Transfer(mode, input_code_page, output_code_page, source, output, output_size, table, table_capacity);
  });
}

int Set_JKTrans_Configure(qvt::jk::TransConfig_JK config) {
  return qvt::jk::with_engine(0, [&](Engine_JK& e) { return e.Configure(config); });
}

int QKJK_ReHanModerate(char* out, int out_size, qvt::engine::PosRecord* table) {
  return qvt::jk::with_engine(kEngineUnavailable, [&](Engine_JK& e) { return e.ReHanModerate(out, out_size, table); });
}

int nRemoveSystemIdx_JK() {
  return qvt::jk::with_engine(kEngineUnavailable, [](Engine_JK& e) { return e.RemoveSystemIdx(); });
}

// The dictionary functions come with the dictionary layer; until then they
// report failure, after the start check every export makes.
namespace {
constexpr int kNotAvailable = -1;
int not_available(int failure) {
  return qvt::jk::with_engine(failure, [failure](Engine_JK&) { return failure; });
}
}  // namespace

int CheckIfUDicFile_JK(const char*) { return not_available(0); }
int nCreatUserDic_JK(const char*) { return not_available(kNotAvailable); }
int nGetUserDicInfo_JK(char*, char*, int*) { return not_available(kNotAvailable); }
int nListDataFromUserDic_JK(const char*, char, int, UserDicEntry_JK*, int) { return not_available(kNotAvailable); }
int nUpdateUserDic_JK(const char*, char, UserDicEntry_JK*, int) { return not_available(kNotAvailable); }
int nReadJKDicData(const char*, int, UserDicEntry_JK*, std::int16_t*, int, int) { return not_available(kNotAvailable); }
int nJKDicOrderChange(char, UserDicEntry_JK*, int, int, int) { return not_available(kNotAvailable); }
int nGetKatsuForm_Gobi(int, int, char*) { return not_available(kNotAvailable); }
int UserDicIkkatuAppend_JK(const char*, const char*) { return not_available(kNotAvailable); }
int UserDicMerge_JK(const char*, const char*, int) { return not_available(kNotAvailable); }
int UserDicRecover_JK(const char*) { return not_available(kNotAvailable); }
