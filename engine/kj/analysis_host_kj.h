#pragma once
// What the Korean analysis and transfer use of the engine they run in: what
// both engines' analyses reach (dic_access_host.h), the loaded grammar with
// the open KJMAIN, the options of the call, the code converter, and the
// katakana reading of libSlimchar.so.
//
// One per translation call, used by that call's thread.
#include "engine/exchange/exchange_formats.h"
#include "engine/frame/dic_access_host.h"
#include "engine/kj/trans_config_kj.h"

namespace qvt::engine {
struct EngineGrammar_KJ;
class EngineCodec_KJ;
}

namespace qvt::kj {

class AnalysisHost_KJ : public frame::DicAccessHost {
 public:
  // The tables, the fixed parts of speech and KJMAIN.
  virtual const engine::EngineGrammar_KJ& grammar() const = 0;
  virtual const EngineOptions_KJ& options() const = 0;
  virtual const engine::EngineCodec_KJ& codec() const = 0;
  // KNChange of libSlimchar.so, bound at start.
  virtual engine::KNChangeFn kana_reading() const = 0;
};

}  // namespace qvt::kj
