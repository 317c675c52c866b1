#pragma once
// The exported functions of libQKJKDLL.so, the Japanese-to-Korean engine.
//
// The engine starts on the first call of any export (or of QKJK_Start): it
// finds its own folder, loads libLexcut.so and libHanMod.so from it, loads
// its grammar tables, opens systemdic/JKMAIN and starts the parser. When that
// fails every export answers with its failure value (JK_Transfer and the
// dictionary functions -1, Set_JKTrans_Configure 0, CheckIfUDicFile_JK 0),
// and QKJK_Start / QKJK_StartMessage say why.
#include <cstdint>

#include "engine/exchange/pos_record.h"
#include "engine/jk/trans_config.h"

struct UserDicEntry_JK;  // the 156-byte dictionary entry of the dictionary functions

#define QKJK_EXPORT extern "C" __attribute__((visibility("default")))

// Starts the engine if it has not started; 0 when it is ready, else the
// negative qvt::jk::StartFailure code.
QKJK_EXPORT int QKJK_Start();
// Copies why the start failed (empty when it did not), cut to `size` bytes
// with a terminator; returns the full length of the message.
QKJK_EXPORT int QKJK_StartMessage(char* out, int size);

QKJK_EXPORT int JK_Transfer(int mode, int input_code_page, int output_code_page, const char* source, char* output,
                            std::int32_t* output_size, qvt::engine::PosRecord* table, std::int32_t* table_capacity);
QKJK_EXPORT int Set_JKTrans_Configure(qvt::jk::TransConfig_JK config);
QKJK_EXPORT int QKJK_ReHanModerate(char* out, int out_size, qvt::engine::PosRecord* table);
QKJK_EXPORT int nRemoveSystemIdx_JK();

// The dictionary functions. UserDicEntry_JK is defined in user_dic_entry.h.
QKJK_EXPORT int CheckIfUDicFile_JK(const char* path);
QKJK_EXPORT int nCreatUserDic_JK(const char* path);
QKJK_EXPORT int nGetUserDicInfo_JK(char* slot, char* path, int* count);
QKJK_EXPORT int nListDataFromUserDic_JK(const char* path, char slot, int step, UserDicEntry_JK* entries, int n);
QKJK_EXPORT int nUpdateUserDic_JK(const char* path, char slot, UserDicEntry_JK* entry, int op);
QKJK_EXPORT int nReadJKDicData(const char* word, int dic_no, UserDicEntry_JK* entries, std::int16_t* flags,
                               int use_order, int capacity);
QKJK_EXPORT int nJKDicOrderChange(char slot, UserDicEntry_JK* list, int count, int from, int to);
QKJK_EXPORT int nGetKatsuForm_Gobi(int type, int form, char* ending);
QKJK_EXPORT int UserDicIkkatuAppend_JK(const char* text_path, const char* dic_path);
QKJK_EXPORT int UserDicMerge_JK(const char* first_path, const char* second_path, int keep);
QKJK_EXPORT int UserDicRecover_JK(const char* path);
// Copies the path of the error log of UserDicIkkatuAppend_JK (errorlog.txt in
// the engine's writable folder), cut to `size` bytes with a terminator;
// returns the full length of the path.
QKJK_EXPORT int QKJK_ImportErrorLogPath(char* out, int size);
