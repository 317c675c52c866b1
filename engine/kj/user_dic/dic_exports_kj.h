#pragma once
// The dictionary functions libQKKJDLL.so exports, the Korean-to-Japanese
// twins of those of libQKJKDLL.so: the editor's dictionary dialogs call
// them. Each answers -1 (CheckIfUDicFile_KJ 0) when the engine did not
// start. Defined in dic_exports_kj.cpp, which the library compiles in
// itself; they reach the engine through LibraryDicHost.
#include <cstdint>

#include "engine/kj/user_dic/user_dic_entry_kj.h"
#include "engine/user_dic/dic_host.h"

#define QKKJ_DIC_EXPORT extern "C" __attribute__((visibility("default")))

QKKJ_DIC_EXPORT int CheckIfUDicFile_KJ(const char* path);
QKKJ_DIC_EXPORT int nCreatUserDic_KJ(const char* path);
QKKJ_DIC_EXPORT int nGetUserDicInfo_KJ(char* slot, char* path, int* count);
QKKJ_DIC_EXPORT int nUpdateUserDic_KJ(const char* path, char slot, UserDicEntry_KJ* entry, int op);
QKKJ_DIC_EXPORT int nListDataFromUserDic_KJ(const char* path, char slot, int step, UserDicEntry_KJ* entries, int n);
QKKJ_DIC_EXPORT int nRemoveSystemIdx_KJ();
QKKJ_DIC_EXPORT int nReadKJDicData(const char* word, int dicNo, UserDicEntry_KJ* entries, LookupSummary_KJ* summary,
                                   int useOrder, int capacity, int allPos);
QKKJ_DIC_EXPORT int nKJDicOrderChange(char slot, UserDicEntry_KJ* list, int count);
QKKJ_DIC_EXPORT int UserDicIkkatuAppend_KJ(const char* text_path, const char* dic_path);
QKKJ_DIC_EXPORT int UserDicMerge_KJ(const char* first_path, const char* second_path, int keep);
QKKJ_DIC_EXPORT int UserDicRecover_KJ(const char* path);
// Copies the path of the error log of UserDicIkkatuAppend_KJ (errorlog.txt
// in the engine's writable folder), cut to `size` bytes with a terminator;
// returns the full length of the path.
QKKJ_DIC_EXPORT int QKKJ_ImportErrorLogPath(char* out, int size);

namespace qvt::kj {

// The started engine of the loaded library as the dictionary functions'
// host, or nullptr when it did not start. Defined beside the engine's own
// exports; it may throw, which the dictionary exports turn into their
// failure value.
user_dic::DicHost* LibraryDicHost();

}  // namespace qvt::kj
