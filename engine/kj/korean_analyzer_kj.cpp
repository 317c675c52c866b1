// The sentence pipeline's analysis object over Analyzer_KJ: one per
// sentence, made with its working memory and freed when the sentence is done.
#include <optional>

#include "engine/analysis/grammar_loader.h"
#include "engine/kj/analysis/analyzer_kj.h"
#include "engine/kj/sentence_analysis_kj.h"

namespace qvt::kj {
namespace {

class KoreanAnalysis final : public SentenceAnalysis_KJ {
 public:
  KoreanAnalysis(const AnalysisModel_KJ& model, AnalysisHost_KJ& host) : analyzer_(model, host) {}
  bool AnalyseAndTransfer(std::string_view jamo_form, std::string& lines) override {
    // Only a result of 1 counts as analysed; otherwise `lines` is left untouched. The order
    // matters: TransferSentence is given no sentence, so it works from what AnalyzeSentence left
    // in analyzer_.
    if (analyzer_.AnalyzeSentence(jamo_form) != 1) return false;
    analyzer_.TransferSentence(lines);
    return true;
  }

 private:
  Analyzer_KJ analyzer_;
};

// Holds the one model that each analysis it makes is constructed from. Make only reads it, so no
// per-sentence state collects here.
class KoreanAnalyzer final : public SentenceAnalyzer_KJ {
 public:
  KoreanAnalyzer(const engine::GrammarTables& tables, const engine::FixedPos_KJ& fixed,
                 const engine::EngineCodec_KJ& codec, engine::KNChangeFn kn_change)
      : model_{tables, fixed, codec, kn_change} {}
  std::unique_ptr<SentenceAnalysis_KJ> Make(AnalysisHost_KJ& host) const override {
    // make_unique throws std::bad_alloc when memory runs out, so this implementation never returns
    // nullptr.
    return std::make_unique<KoreanAnalysis>(model_, host);
  }

 private:
  AnalysisModel_KJ model_;
};

}  // namespace

// grammar.tables is dereferenced at once, so the grammar must be loaded before this call.
std::shared_ptr<const SentenceAnalyzer_KJ> KoreanAnalyzer_KJ(const engine::EngineGrammar_KJ& grammar,
                                                             const engine::EngineCodec_KJ& codec,
                                                             engine::KNChangeFn kn_change) {
  return std::make_shared<KoreanAnalyzer>(*grammar.tables, grammar.fixed, codec, kn_change);
}

}  // namespace qvt::kj
