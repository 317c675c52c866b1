#pragma once
// The seam between the sentence pipeline and the Korean analysis with its
// transfer: the pipeline makes one analysis object per sentence, hands it
// the sentence's jamo form and takes back the intermediate lines.
//
// An analyser is immutable after start and makes objects for any number of
// threads at once; each object is used by one thread for one sentence.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/exchange/exchange_formats.h"

namespace qvt::engine {
struct EngineGrammar_KJ;
class EngineCodec_KJ;
}

namespace qvt::kj {

class AnalysisHost_KJ;

// The jamo form an analysis object holds at most (bytes, without the
// terminator); a longer sentence is not analysed.
inline constexpr std::size_t kJamoFormLimit = 249999;

class SentenceAnalysis_KJ {
 public:
  virtual ~SentenceAnalysis_KJ() = default;
  // Analyses the jamo form (at most kJamoFormLimit bytes) and, when that
  // succeeds, transfers it into intermediate lines appended to `lines`
  // (without the closing "E" line); false when it was not analysed.
  virtual bool AnalyseAndTransfer(std::string_view jamo_form, std::string& lines) = 0;
};

class SentenceAnalyzer_KJ {
 public:
  virtual ~SentenceAnalyzer_KJ() = default;
  // A new analysis object with its working memory, reaching the engine
  // through `host`, which outlives it; nullptr (or std::bad_alloc) when the
  // memory cannot be had.
  virtual std::unique_ptr<SentenceAnalysis_KJ> Make(AnalysisHost_KJ& host) const = 0;
};

// The Korean analysis the library is built with (Analyzer_KJ), over the
// engine's loaded grammar and KJMAIN, its code converter and the kana
// library's KNChange, all of which must outlive it.
std::shared_ptr<const SentenceAnalyzer_KJ> KoreanAnalyzer_KJ(const engine::EngineGrammar_KJ& grammar,
                                                             const engine::EngineCodec_KJ& codec,
                                                             engine::KNChangeFn kn_change);

}  // namespace qvt::kj
