#pragma once
// StandaloneAnalysisHost_KJ: the Korean analysis' host outside a running
// engine (see engine/analysis/standalone_analysis_host.h), for the analysis
// benchmark and tests.
#include "engine/analysis/standalone_analysis_host.h"
#include "engine/kj/analysis/analysis_host_kj.h"
#include "engine/kj/analysis/grammar_loader_kj.h"

namespace qvt::kj {

class StandaloneAnalysisHost_KJ final
    : public engine::StandaloneAnalysisHostOf<AnalysisHost_KJ, engine::EngineGrammar_KJ, EngineOptions_KJ> {
 public:
  StandaloneAnalysisHost_KJ(engine::EngineGrammar_KJ& grammar, platform::Notifier& notifier)
      : StandaloneAnalysisHostOf(grammar, notifier, "QKKJDLL") {}
};

}  // namespace qvt::kj
