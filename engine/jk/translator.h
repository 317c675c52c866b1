#pragma once
// Translator_JK: the translation driver of one JK_Transfer call.
//
// Mode 0 translates the whole text as one unit; modes 1 and 2 cut it into
// sentences (sentence_splitter.h) and translate, or only transliterate, each
// one, keeping the separators between them. A sentence goes through the
// pipeline: engine code with its position map, widening, analysis and
// transfer, the parser, the generator, and the mapping of the generator's
// source positions back to the input. Whatever cannot be analysed, parsed or
// generated comes back transliterated; nothing is dropped.
//
// One object per call on one thread; it borrows the engine's parts and
// entry points, which must outlive it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/exchange/pos_record.h"
#include "engine/frame/call_reporter.h"
#include "engine/jk/engine_parts.h"
#include "engine/jk/outside_entry_points.h"
#include "engine/jk/trans_config.h"
#include "platform/notifier.h"

namespace qvt::jk {

// Sentences longer than the analysis can hold, and sentences with more
// morphemes and phrases than the generator has slots (kSentenceSlots), are
// transliterated.
inline constexpr std::size_t kAnalysisTextLimit = 100000;

class AnalysisHost_JK;

struct TranslatorContext {
  const EngineParts* parts = nullptr;
  AnalysisHost_JK* host = nullptr;  // what the analysis reaches of the engine
  engine::JpnParseFn parse = nullptr;
  engine::HanModerateFn generate = nullptr;
  platform::Notifier* notifier = nullptr;
};

// Results of TranslateSentence besides the generator's own.
inline constexpr int kSentenceNoMemory = -1;

class Translator_JK {
 public:
  Translator_JK(const TranslatorContext& context, const EngineOptions& options)
      : context_(context), options_(options) {}

  // Mode 0, 1 or 2 (other non-zero values act as 1) over a Shift-JIS text;
  // the output is engine code. Returns kResultOk, kResultTransliterated, kResultOutputTooSmall,
  // kResultTableTooSmall, kResultNoAnalysisMemory or kResultNoMemory.
  int TranslateText(int mode, std::string_view sjis, std::string& output, engine::PosRecord* table,
                    std::int32_t* capacity);

  int TranslateUnit(bool transliterate_only, std::string_view unit, std::string& output,
                    engine::PosRecord* table, std::int32_t* capacity);

  // kSentenceNoMemory, kResultTransliterated, or the generator's kResultOk,
  // kResultOutputTooSmall, kResultTableTooSmall.
  int TranslateSentence(std::string_view unit, std::string& output, engine::PosRecord* table,
                        std::int32_t* capacity);

  std::string TransliterateSentence(std::string_view unit) const;

 private:
  int Fail(int result, platform::BeepKind beep, platform::NotifyIcon icon, std::string_view text) const;
  frame::CallReporter reporter() const { return {context_.notifier, "QKJKDLL", options_.show_messages}; }

  TranslatorContext context_;
  const EngineOptions& options_;
  std::unique_ptr<CallAnalysis> analysis_;  // made at the call's first analysed sentence
};

// The morphemes ("!" lines) and phrases ("*" lines) of the first sentence
// of a parse result.
std::size_t CountGeneratorSlots(std::string_view parse_result);

}  // namespace qvt::jk
