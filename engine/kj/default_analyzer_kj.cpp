// The analysis the library is built with. Until the Korean analysis is
// built in, no sentence is analysed: each one reaches the generator as an
// empty sentence.
#include "engine/kj/sentence_analysis_kj.h"

namespace qvt::kj {
namespace {

class NoAnalysis final : public SentenceAnalysis_KJ {
 public:
  bool AnalyseAndTransfer(std::string_view, std::string&) override { return false; }
};

class NoAnalyzer final : public SentenceAnalyzer_KJ {
 public:
  std::unique_ptr<SentenceAnalysis_KJ> Make(AnalysisHost_KJ&) const override { return std::make_unique<NoAnalysis>(); }
};

}  // namespace

std::shared_ptr<const SentenceAnalyzer_KJ> DefaultAnalyzer_KJ() { return std::make_shared<NoAnalyzer>(); }

}  // namespace qvt::kj
