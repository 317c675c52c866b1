#pragma once
// Translator_KJ: the translation driver of one KJ_Transfer call.
//
// Mode 0 translates the whole engine-code text as one unit; any other mode
// cuts it into sentences with the splitter both engines share and keeps the
// separators. A sentence goes through the pipeline: the outside
// pre-processor HanForeProcess on a copy, blank collapsing, the jamo form,
// analysis and transfer into intermediate lines, the Japanese generator
// WaModerate, and the mapping of the generator's source positions back
// through the pre-processor's changes. The output is Shift-JIS. A sentence
// that is not generated contributes no output; nothing is transliterated.
//
// One object per call on one thread; it borrows the engine's parts and
// entry points, which must outlive it.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/exchange/exchange_formats.h"
#include "engine/exchange/pos_record.h"
#include "engine/frame/call_reporter.h"
#include "engine/kj/trans_config_kj.h"
#include "platform/notifier.h"

namespace qvt::engine {
class EngineCodec_KJ;
}

namespace qvt::kj {

class AnalysisHost_KJ;
class SentenceAnalyzer_KJ;

struct TranslatorContext_KJ {
  const engine::EngineCodec_KJ* codec = nullptr;
  const SentenceAnalyzer_KJ* analyzer = nullptr;
  AnalysisHost_KJ* host = nullptr;  // what the analysis reaches of the engine
  engine::HanForeProcessFn preprocess = nullptr;
  engine::WaModerateFn generate = nullptr;
  platform::Notifier* notifier = nullptr;
};

// The pre-processor's change list: 64 (position, length) pairs.
inline constexpr std::size_t kPreprocessPairs = engine::kPreprocessPairInts / 2;
using PreprocessPairs = std::array<std::int32_t, engine::kPreprocessPairInts>;

// The result of TranslateSentence when the analysis object could not be made.
inline constexpr int kSentenceNoMemory = -1;

class Translator_KJ {
 public:
  Translator_KJ(const TranslatorContext_KJ& context, const EngineOptions_KJ& options)
      : context_(context), options_(options) {}

  // Returns kResultOk, kResultTransliterated (mode 0: not generated, no
  // output), kResultOutputTooSmall, kResultTableTooSmall,
  // kResultNoAnalysisMemory or kResultNoMemory.
  int TranslateText(int mode, std::string_view engine_text, std::string& output, engine::PosRecord* table,
                    std::int32_t* capacity);

  // kSentenceNoMemory, kResultTransliterated (not generated, or too long to
  // analyse; no output), or the generator's kResultOk,
  // kResultOutputTooSmall, kResultTableTooSmall.
  int TranslateSentence(std::string_view unit, std::string& output, engine::PosRecord* table,
                        std::int32_t* capacity);

  // Rewrites the source spans of the table's records from characters of the
  // analysed sentence to bytes of `unit`, the sentence before
  // pre-processing, through the pre-processor's `pairs`. Pairs that do not
  // rise or leave the unit count as no change; no span reaches past the unit.
  static void MapPreprocessedPositions(const engine::PosTable& table, std::string_view unit,
                                       std::span<const std::int32_t> pairs);

 private:
  frame::CallReporter reporter() const { return {context_.notifier, "QKKJDLL", options_.show_messages}; }
  // The one record a mode-0 unit gets when the generator wrote none.
  static void CoverWholeUnit(engine::PosRecord* table, std::int32_t* capacity, std::int32_t given_capacity,
                             std::size_t source_length, std::size_t output_length);

  TranslatorContext_KJ context_;
  const EngineOptions_KJ& options_;
};

// The byte length of `count` characters of `text` from byte `start`, where
// a lead byte spans two bytes and a run of blanks counts as one character;
// it stops at the text's end or a zero byte.
std::size_t ByteSpanOfChars(std::string_view text, std::size_t start, std::int64_t count);

}  // namespace qvt::kj
