// The library's exported functions over the one process-wide engine.
#include <mutex>

#include "engine/jk/engine.h"
#include "engine/jk/qkjkdll.h"
#include "engine/jk/user_dic/user_dic_functions.h"
#include "engine/jk/user_dic/user_dic_service.h"

namespace qvt::jk {
namespace {

using LibraryEngine = frame::LibraryEngine<Engine_JK, StartFailure>;

// A function-local static is made on the first call, once even when threads race, and not while
// the library loads. Every export reaches the engine through here, so they share one start and one
// status.
LibraryEngine& library_engine() {
  static LibraryEngine instance;
  return instance;
}

// Static because Start is given its address, not a copy: the object has to outlast the call that
// starts the engine.
platform::Notifier& library_notifier() {
  static platform::StderrNotifier notifier;
  return notifier;
}

// Gives Started the steps of a start. They report through status, which QKJK_Start and
// QKJK_StartMessage read afterwards from the library engine.
Engine_JK* started_engine() {
  return library_engine().Started([](StartStatus& status) {
    StartInputs inputs;
    // The address of an exported function lies inside this library, so the folder found is the
    // library's own and not the host program's. When none is found, folder keeps its default.
    if (auto folder = platform::library_folder_of(reinterpret_cast<const void*>(&JK_Transfer))) inputs.folder = *folder;
    inputs.parts = DefaultEngineParts();
    inputs.notifier = &library_notifier();
    return Engine_JK::Start(std::move(inputs), status);
  });
}

// An export passes as failure a value its callers can tell from success: 0 for
// Set_JKTrans_Configure, which answers 1 when it worked, and kEngineUnavailable for JK_Transfer,
// where 0 is success.
template <typename Work>
int with_engine(int failure, Work work) {
  return frame::WithEngine(started_engine, failure, work);
}

}  // namespace
}  // namespace qvt::jk

using qvt::jk::Engine_JK;
using qvt::jk::kEngineUnavailable;

// Exceptions end here so that none crosses the exported boundary. The answer is read from the
// stored status, not from the pointer: 0 after a good start, the StartFailure value after a failed
// one.
int QKJK_Start() {
  try {
    qvt::jk::started_engine();
  } catch (...) {
  }
  return static_cast<int>(qvt::jk::library_engine().status().failure);
}

// Starts first so that the status is filled before its message is copied. A longer message is cut
// but its full length returned: with size 8 the caller gets 7 characters and the closing null.
int QKJK_StartMessage(char* out, int size) {
  QKJK_Start();
  return qvt::frame::CopyBoundedText(qvt::jk::library_engine().status().message, out, size);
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

namespace qvt::jk {
namespace {

// The parts the dictionary functions share, made once after the engine
// started; destroyed before the engine, which was made first.
UserDicService_JK* dictionary_service(const Engine_JK& engine) {
  static std::once_flag once;
  static std::unique_ptr<UserDicService_JK> service;
  // If Make throws, the flag stays unset and the next call tries again. If it returns null, the
  // flag is set and later calls keep getting null, which with_dictionaries turns into failure.
  std::call_once(once, [&engine] { service = UserDicService_JK::Make(engine); });
  return service.get();
}

// Runs inside with_engine, so the service is never asked for before the engine has started. A
// missing engine and a missing service give the caller the same failure value.
template <typename Work>
int with_dictionaries(int failure, Work work) {
  return with_engine(failure, [&](Engine_JK& e) {
    UserDicService_JK* service = dictionary_service(e);
    return service != nullptr ? work(service->Context(e)) : failure;
  });
}

}  // namespace
}  // namespace qvt::jk

using qvt::jk::UserDicContext;
using qvt::jk::with_dictionaries;

// The context goes unused, but the engine must still start: 0 is the answer both for a failed
// start and for a file that is no dictionary.
int CheckIfUDicFile_JK(const char* path) {
  return with_dictionaries(0, [&](const UserDicContext&) { return qvt::jk::CheckIfUDicFile(path); });
}

int nCreatUserDic_JK(const char* path) {
  return with_dictionaries(kEngineUnavailable, [&](const UserDicContext&) { return qvt::jk::CreateUserDic(path); });
}

int nGetUserDicInfo_JK(char* slot, char* path, int* count) {
  return with_dictionaries(kEngineUnavailable,
                           [&](const UserDicContext& c) { return qvt::jk::GetUserDicInfo(c, slot, path, count); });
}

int nListDataFromUserDic_JK(const char* path, char slot, int step, UserDicEntry_JK* entries, int n) {
  return with_dictionaries(kEngineUnavailable, [&](const UserDicContext& c) {
    return qvt::jk::ListUserDic(c, path, slot, step, entries, n);
  });
}

int nUpdateUserDic_JK(const char* path, char slot, UserDicEntry_JK* entry, int op) {
  return with_dictionaries(kEngineUnavailable,
                           [&](const UserDicContext& c) { return qvt::jk::UpdateUserDic(c, path, slot, entry, op); });
}

// The result counts the entries read: 2 for a word with two translations and capacity 4. That
// count and the filled list are what nJKDicOrderChange takes next.
int nReadJKDicData(const char* word, int dic_no, UserDicEntry_JK* entries, std::int16_t* flags, int use_order,
                   int capacity) {
  return with_dictionaries(kEngineUnavailable, [&](const UserDicContext& c) {
    return qvt::jk::ReadDicData(c, word, dic_no, entries, flags, use_order, capacity);
  });
}

// Positions count from 0: with count 2, from 1 and to 0, the second translation becomes the first.
int nJKDicOrderChange(char slot, UserDicEntry_JK* list, int count, int from, int to) {
  return with_dictionaries(kEngineUnavailable, [&](const UserDicContext& c) {
    return qvt::jk::DicOrderChange(c, slot, list, count, from, to);
  });
}

int nGetKatsuForm_Gobi(int type, int form, char* ending) {
  return with_dictionaries(kEngineUnavailable, [&](const UserDicContext& c) {
    return qvt::jk::GetKatsuFormGobi(c.language, type, form, ending);
  });
}

int UserDicIkkatuAppend_JK(const char* text_path, const char* dic_path) {
  return with_dictionaries(kEngineUnavailable,
                           [&](const UserDicContext& c) { return qvt::jk::ImportUserDic(c, text_path, dic_path); });
}

int UserDicMerge_JK(const char* first_path, const char* second_path, int keep) {
  return with_dictionaries(kEngineUnavailable, [&](const UserDicContext& c) {
    return qvt::jk::MergeUserDics(c, first_path, second_path, keep);
  });
}

int UserDicRecover_JK(const char* path) {
  return with_dictionaries(kEngineUnavailable,
                           [&](const UserDicContext& c) { return qvt::jk::RecoverUserDicFiles(c, path); });
}

// Needs the engine's folders but no dictionary service, so it goes through with_engine directly.
// The full path length is returned even when out holds only a cut copy.
int QKJK_ImportErrorLogPath(char* out, int size) {
  return qvt::jk::with_engine(kEngineUnavailable, [&](Engine_JK& e) {
    return qvt::frame::CopyBoundedText(e.folders().error_log.string(), out, size);
  });
}
