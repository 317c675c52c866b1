#pragma once
// The exports of the two translation engines that the editor calls, as
// ports: EngineLibraries binds the real ones from the program folder, tests
// put scripted fakes in their place. Both engines take their configuration
// record by value and answer with the result codes of
// engine/exchange/exchange_formats.h. For the user-interface thread.
#include <cstdint>

#include "engine/exchange/pos_record.h"
#include "engine/jk/trans_config.h"
#include "engine/kj/trans_config_kj.h"

struct UserDicEntry_JK;  // the 156-byte dictionary entry of the Japanese-to-Korean engine
struct UserDicEntry_KJ;  // the 320-byte one of the Korean-to-Japanese engine
struct LookupSummary_KJ;  // its 424-byte look-up summary

namespace qvt::editor {

// What the run driver needs of either engine: one translation call.
class TransferPort {
 public:
  virtual ~TransferPort() = default;
  virtual int Transfer(int mode, int input_code_page, int output_code_page, const char* source, char* output,
                       std::int32_t* output_size, engine::PosRecord* table, std::int32_t* table_capacity) = 0;
};

class JkEngine : public TransferPort {
 public:
  virtual int Set_JKTrans_Configure(const jk::TransConfig_JK& config) = 0;
  virtual int CheckIfUDicFile_JK(const char* path) = 0;
  virtual int QKJK_ReHanModerate(char* output, int size, engine::PosRecord* table) = 0;
  virtual int nReadJKDicData(const char* word, int dic_no, UserDicEntry_JK* entries, std::int16_t* flags,
                             int use_order, int capacity) = 0;
  virtual int UserDicRecover_JK(const char* path) = 0;
};

class KjEngine : public TransferPort {
 public:
  virtual int Set_KJTrans_Configure(const kj::TransConfig_KJ& config) = 0;
  virtual int CheckIfUDicFile_KJ(const char* path) = 0;
  virtual int QKKJ_ReWaModerate(char* output, int size, engine::PosRecord* table) = 0;
  virtual int nReadKJDicData(const char* word, int dic_no, UserDicEntry_KJ* entries, LookupSummary_KJ* summary,
                             int mode, int capacity, int include_all) = 0;
  virtual int UserDicRecover_KJ(const char* path) = 0;
};

}  // namespace qvt::editor
