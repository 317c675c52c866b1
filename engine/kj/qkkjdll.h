#pragma once
// The exported functions of libQKKJDLL.so, the Korean-to-Japanese engine:
// the engine's own here, the dictionary functions in
// user_dic/dic_exports_kj.h.
//
// The engine starts on the first call of any export (or of QKKJ_Start): it
// finds its own folder, loads libHanFore.so, libWaMod.so and libSlimchar.so
// from it, loads its code and grammar tables and opens systemdic/KJMAIN.
// When that fails every export answers with its failure value (KJ_Transfer
// -1, Set_KJTrans_Configure 0), and QKKJ_Start / QKKJ_StartMessage say why.
#include <cstdint>

#include "engine/exchange/pos_record.h"
#include "engine/kj/trans_config_kj.h"

#define QKKJ_EXPORT extern "C" __attribute__((visibility("default")))

// Starts the engine if it has not started; 0 when it is ready, else the
// negative qvt::kj::StartFailure_KJ code.
QKKJ_EXPORT int QKKJ_Start();
// Copies why the start failed (empty when it did not), cut to `size` bytes
// with a terminator; returns the full length of the message.
QKKJ_EXPORT int QKKJ_StartMessage(char* out, int size);

// KJ_Transfer(mode, input code page, output code page, source, output,
//             output size, word-position table or NULL, its capacity)
// Input 65001, 1200, 10932 (engine code) or KS X 1001 for any other value;
// output 932, 65001 or 1200 (else 111). Mode 0 translates the source as one
// unit, any other value sentence by sentence.
QKKJ_EXPORT int KJ_Transfer(int mode, int input_code_page, int output_code_page, const char* source, char* output,
                            std::int32_t* output_size, qvt::engine::PosRecord* table, std::int32_t* table_capacity);
// Reads the record's first 1596 bytes (a longer block that begins with it
// configures the engine alike); returns 1.
QKKJ_EXPORT int Set_KJTrans_Configure(qvt::kj::TransConfig_KJ config);
// Makes a sentence's Japanese again from its edited word-position table,
// through the generator the engine loaded (its ReWaModerate).
QKKJ_EXPORT int QKKJ_ReWaModerate(char* out, int out_size, qvt::engine::PosRecord* table);
