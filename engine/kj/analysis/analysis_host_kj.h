#pragma once
// What the Korean analysis of one sentence uses of the engine it runs in:
// what every analysis host gives (engine/analysis/analysis_host.h), and the
// loaded grammar and the options of the call; its order file is
// SYSTEM_KJ.IDX.
//
// One per translation call, used by that call's thread; implementations
// make every method safe against other calls running at the same time.
#include "engine/analysis/analysis_host.h"
#include "engine/kj/trans_config_kj.h"

namespace qvt::engine {
struct EngineGrammar_KJ;
}

namespace qvt::kj {

class AnalysisHost_KJ : public engine::AnalysisHost {
 public:
  // The tables, fixed parts of speech and KJMAIN; nullptr when the engine
  // has none.
  virtual const engine::EngineGrammar_KJ* grammar() const = 0;
  virtual const EngineOptions_KJ& options() const = 0;

 protected:
  bool OrderFileExistsLocked() const override;
};

}  // namespace qvt::kj
