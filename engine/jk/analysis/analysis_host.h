#pragma once
// What the Japanese analysis of one sentence uses of the engine it runs in:
// what every analysis host gives (engine/analysis/analysis_host.h), and the
// loaded grammar and the options of the call; its order file is
// SYSTEM_JK.IDX.
//
// One per translation call, used by that call's thread; implementations
// make every method safe against other calls running at the same time.
#include "engine/analysis/analysis_host.h"
#include "engine/jk/trans_config.h"

namespace qvt::engine {
struct EngineGrammar_JK;
}

namespace qvt::jk {

class AnalysisHost_JK : public engine::AnalysisHost {
 public:
  // The tables and fixed parts of speech; nullptr when the engine has none.
  virtual const engine::EngineGrammar_JK* grammar() const = 0;
  virtual const EngineOptions& options() const = 0;

 protected:
  bool OrderFileExistsLocked() const override;
};

}  // namespace qvt::jk
