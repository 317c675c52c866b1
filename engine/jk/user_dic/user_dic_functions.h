#pragma once
// The dictionary functions of the Japanese-to-Korean engine, one per export
// of the same name in qkjkdll.h (which adds only the engine start). Each
// opens the files it needs and closes them before it returns; results are
// the exports' codes.
#include <cstdint>

#include "engine/jk/user_dic/user_dic_context.h"
#include "engine/jk/user_dic/user_dic_entry.h"

namespace qvt::jk {

// Kinds of change of nUpdateUserDic_JK.
enum UserDicOp : int { kOpAdd = 0, kOpChange = 1, kOpDelete = 2, kOpRead = 3 };

int CheckIfUDicFile(const char* path);
int CreateUserDic(const char* path);
int GetUserDicInfo(const UserDicContext& ctx, char* slot, char* path, int* count);
int UpdateUserDic(const UserDicContext& ctx, const char* path, char slot, UserDicEntry_JK* entry, int op);
int ListUserDic(const UserDicContext& ctx, const char* path, char slot, int step, UserDicEntry_JK* entries, int n);

int ReadDicData(const UserDicContext& ctx, const char* word, int dic_no, UserDicEntry_JK* entries,
                std::int16_t* flags, int use_order, int capacity);
int DicOrderChange(const UserDicContext& ctx, char slot, UserDicEntry_JK* list, int count, int from, int to);
int GetKatsuFormGobi(const DicLanguage_JK& language, int type, int form, char* ending);

int ImportUserDic(const UserDicContext& ctx, const char* text_path, const char* dic_path);
int MergeUserDics(const UserDicContext& ctx, const char* first_path, const char* second_path, int keep);
int RecoverUserDicFiles(const UserDicContext& ctx, const char* path);

}  // namespace qvt::jk
