#pragma once
// The dictionary functions of the Korean-to-Japanese engine, one per export
// of the same name in qkkjdll_dic.h. Each opens the files it needs and
// closes them before it returns; results are the exports' codes.
#include <cstdint>

#include "engine/kj/user_dic/user_dic_context_kj.h"
#include "engine/kj/user_dic/user_dic_entry_kj.h"

namespace qvt::kj {

// Kinds of change of nUpdateUserDic_KJ.
enum UserDicOp_KJ : int { kOpAdd = 0, kOpChange = 1, kOpDelete = 2, kOpRead = 3 };

int CheckIfUDicFile(const char* path);
int CreateUserDic(const char* path);
int GetUserDicInfo(const UserDicContext_KJ& ctx, char* slot, char* path, int* count);
int UpdateUserDic(const UserDicContext_KJ& ctx, const char* path, char slot, UserDicEntry_KJ* entry, int op);
int ListUserDic(const UserDicContext_KJ& ctx, const char* path, char slot, int step, UserDicEntry_KJ* entries,
                int n);
int RemoveSystemIdx(DicHost& host);

int ReadDicData(const UserDicContext_KJ& ctx, const char* word, int dic_no, UserDicEntry_KJ* entries,
                LookupSummary_KJ* summary, int use_order, int capacity, int all_pos);
int DicOrderChange(const UserDicContext_KJ& ctx, char slot, UserDicEntry_KJ* list, int count);

int ImportUserDic(const UserDicContext_KJ& ctx, const char* text_path, const char* dic_path);
int MergeUserDics(const UserDicContext_KJ& ctx, const char* first_path, const char* second_path, int keep);
int RecoverUserDicFiles(const UserDicContext_KJ& ctx, const char* path);

}  // namespace qvt::kj
