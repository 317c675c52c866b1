// The library's dictionary exports over the one process-wide engine.
#include "engine/kj/user_dic/dic_exports_kj.h"

#include <cstring>
#include <memory>
#include <mutex>

#include "engine/kj/user_dic/user_dic_functions_kj.h"
#include "engine/kj/user_dic/user_dic_service_kj.h"

namespace qvt::kj {
namespace {

constexpr int kEngineUnavailable = -1;

// The parts the dictionary functions share, made once after the engine
// started; they live until the library is unloaded.
UserDicService_KJ* dictionary_service(const DicHost& host) {
  static std::once_flag once;
  static std::unique_ptr<UserDicService_KJ> service;
  // The first call's host alone decides the folders. If Make throws, call_once leaves the flag
  // unset and a later call tries again; if it returns null, the flag is set and later calls get
  // null too.
  std::call_once(once, [&host] { service = UserDicService_KJ::Make(host.folders()); });
  return service.get();
}

// Runs `work` on a context over the started engine; `failure` when it did
// not start or the work threw (no exception crosses the library boundary).
template <typename Work>
int with_dictionaries(int failure, Work work) {
  // LibraryDicHost may throw, so it is called inside the try, as are the making of the service and
  // the work itself.
  try {
    DicHost* host = LibraryDicHost();
    if (host == nullptr) return failure;
    UserDicService_KJ* service = dictionary_service(*host);
    return service != nullptr ? work(service->Context(*host)) : failure;
  } catch (...) {
    // The caller gets the same value as for an engine that did not start and cannot tell the two
    // apart.
    return failure;
  }
}

}  // namespace
}  // namespace qvt::kj

using qvt::kj::kEngineUnavailable;
using qvt::kj::UserDicContext_KJ;
using qvt::kj::with_dictionaries;

int CheckIfUDicFile_KJ(const char* path) {
  // The failure value is 0 here because -1 is non-zero and would read as a yes. The check needs
  // just the path, yet it answers 0 while there is no started engine.
  return with_dictionaries(0, [&](const UserDicContext_KJ&) { return qvt::kj::CheckIfUDicFile(path); });
}

int nCreatUserDic_KJ(const char* path) {
  return with_dictionaries(kEngineUnavailable, [&](const UserDicContext_KJ&) { return qvt::kj::CreateUserDic(path); });
}

int nGetUserDicInfo_KJ(char* slot, char* path, int* count) {
  return with_dictionaries(kEngineUnavailable,
                           [&](const UserDicContext_KJ& c) { return qvt::kj::GetUserDicInfo(c, slot, path, count); });
}

int nUpdateUserDic_KJ(const char* path, char slot, UserDicEntry_KJ* entry, int op) {
  // The work runs before with_dictionaries returns, so capturing the parameters by reference is
  // enough.
  return with_dictionaries(kEngineUnavailable, [&](const UserDicContext_KJ& c) {
    return qvt::kj::UpdateUserDic(c, path, slot, entry, op);
  });
}

int nListDataFromUserDic_KJ(const char* path, char slot, int step, UserDicEntry_KJ* entries, int n) {
  return with_dictionaries(kEngineUnavailable, [&](const UserDicContext_KJ& c) {
    return qvt::kj::ListUserDic(c, path, slot, step, entries, n);
  });
}

int nRemoveSystemIdx_KJ() {
  return with_dictionaries(kEngineUnavailable,
                           [&](const UserDicContext_KJ& c) { return qvt::kj::RemoveSystemIdx(c.host); });
}

// When the engine did not start, the lambda does not run, and entries and summary keep what the
// caller had in them.
int nReadKJDicData(const char* word, int dicNo, UserDicEntry_KJ* entries, LookupSummary_KJ* summary, int useOrder,
                   int capacity, int allPos) {
  return with_dictionaries(kEngineUnavailable, [&](const UserDicContext_KJ& c) {
    return qvt::kj::ReadDicData(c, word, dicNo, entries, summary, useOrder, capacity, allPos);
  });
}

int nKJDicOrderChange(char slot, UserDicEntry_KJ* list, int count) {
  return with_dictionaries(kEngineUnavailable,
                           [&](const UserDicContext_KJ& c) { return qvt::kj::DicOrderChange(c, slot, list, count); });
}

int UserDicIkkatuAppend_KJ(const char* text_path, const char* dic_path) {
  return with_dictionaries(kEngineUnavailable,
                           [&](const UserDicContext_KJ& c) { return qvt::kj::ImportUserDic(c, text_path, dic_path); });
}

int UserDicMerge_KJ(const char* first_path, const char* second_path, int keep) {
  return with_dictionaries(kEngineUnavailable, [&](const UserDicContext_KJ& c) {
    return qvt::kj::MergeUserDics(c, first_path, second_path, keep);
  });
}

int UserDicRecover_KJ(const char* path) {
  return with_dictionaries(kEngineUnavailable,
                           [&](const UserDicContext_KJ& c) { return qvt::kj::RecoverUserDicFiles(c, path); });
}

int QKKJ_ImportErrorLogPath(char* out, int size) {
  return with_dictionaries(kEngineUnavailable, [&](const UserDicContext_KJ& c) {
    const std::string path = c.host.folders().error_log.string();
    // A null buffer or a size of 0 or less skips the copy but still gets the length, so a caller
    // can ask for the length first.
    if (out != nullptr && size > 0) {
      // With size 8 and a path of 20 bytes, n is min(20, 7) = 7 and the terminator goes to out[7].
      // Testing size > 0 first keeps size - 1 from wrapping to a huge unsigned value.
      const std::size_t n = std::min(path.size(), static_cast<std::size_t>(size) - 1);
      std::memcpy(out, path.data(), n);
      out[n] = '\0';
    }
    // A result equal to or above size tells the caller that the copy was cut.
    return static_cast<int>(path.size());
  });
}
