#pragma once
// StandaloneAnalysisHost: the Japanese analysis' host outside a running
// engine (see engine/analysis/standalone_analysis_host.h), for the analysis
// benchmark and tests.
#include "engine/analysis/standalone_analysis_host.h"
#include "engine/jk/analysis/analysis_host.h"
#include "engine/jk/analysis/grammar_loader_jk.h"

namespace qvt::jk {

class StandaloneAnalysisHost final
    : public engine::StandaloneAnalysisHostOf<AnalysisHost_JK, engine::EngineGrammar_JK, EngineOptions> {
 public:
  StandaloneAnalysisHost(engine::EngineGrammar_JK& grammar, platform::Notifier& notifier)
      : StandaloneAnalysisHostOf(grammar, notifier, "QKJKDLL") {}
};

}  // namespace qvt::jk
