#include "engine/jk/translator.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "engine/frame/sentence_loop.h"
#include "engine/frame/work_buffer.h"
#include "engine/jk/output_text.h"

namespace qvt::jk {
namespace {

using frame::kCannotTranslate;
using frame::kMorphNoMemory;

// A sentence that opens with a closing corner bracket (」, 』 in Shift-JIS)
// ends the quotation of the sentence before, whose full stop cut the text
// there: the mark follows that sentence without a blank.
bool OpensWithClosingQuote(std::string_view sjis) {
  return sjis.size() >= 2 && sjis[0] == '\x81' && (sjis[1] == '\x76' || sjis[1] == '\x78');
}

}  // namespace

std::size_t CountGeneratorSlots(std::string_view parse_result) {
  std::size_t slots = 0;
  while (!parse_result.empty()) {
    const char kind = parse_result.front();
    if (kind == engine::kParseEnd) break;
    if (kind == engine::kParseWord || kind == engine::kParsePhrase) ++slots;
    const std::size_t end = parse_result.find('\n');
    if (end == std::string_view::npos) break;
    parse_result.remove_prefix(end + 1);
  }
  return slots;
}

int Translator_JK::Fail(int result, platform::BeepKind beep, platform::NotifyIcon icon,
                        std::string_view text) const {
  return reporter().Fail(result, beep, icon, text);
}

int Translator_JK::TranslateText(int mode, std::string_view sjis, std::string& output,
                                 engine::PosRecord* table, std::int32_t* capacity) {
  output.clear();
  if (mode == 0) {
    const int result = TranslateUnit(false, sjis, output, table, capacity);
    if (result >= 0) return result;
    output.clear();
    return Fail(engine::kResultNoAnalysisMemory, platform::BeepKind::Error, platform::NotifyIcon::Error, kCannotTranslate);
  }
  return frame::TranslateBySentence(
      sjis, options_.split, output, capacity, reporter(),
      [&](std::string_view sentence, std::string& sentence_output, std::int32_t* sentence_capacity) {
        if (OpensWithClosingQuote(sentence) && !output.empty() && output.back() == ' ') output.pop_back();
        return TranslateUnit(mode == 2, context_.parts->codec->ShiftJisToEngine(sentence), sentence_output, table,
                             sentence_capacity);
      });
}

int Translator_JK::TranslateUnit(bool transliterate_only, std::string_view unit, std::string& output,
                                 engine::PosRecord* table, std::int32_t* capacity) {
  output.clear();
  if (transliterate_only) {
    output = TransliterateSentence(unit);
    return engine::kResultOk;
  }
  const int result = TranslateSentence(unit, output, table, capacity);
  if (result != engine::kResultTransliterated) return result;
  output = TransliterateSentence(unit);
  if (table != nullptr && capacity != nullptr &&
      !engine::FillSingleSpan(table, *capacity, static_cast<std::int32_t>(unit.size()),
                              static_cast<std::int32_t>(output.size()))) {
    return engine::kResultTableTooSmall;
  }
  return engine::kResultTransliterated;
}

int Translator_JK::TranslateSentence(std::string_view unit, std::string& output, engine::PosRecord* table,
                                     std::int32_t* capacity) {
  output.clear();
  const EngineParts& parts = *context_.parts;
  std::vector<std::uint32_t> map;
  std::string widened;
  std::string lines;
  frame::TextBuffer parse_result, generated;
  try {
    const std::string engine_text =
        table != nullptr ? parts.codec->ShiftJisToEngineMapped(unit, map) : parts.codec->ShiftJisToEngine(unit);
    widened = parts.codec->WidenToDoubleByte(engine_text);
  } catch (const std::bad_alloc&) {
    return Fail(kSentenceNoMemory, platform::BeepKind::Warning, platform::NotifyIcon::Warning, kMorphNoMemory);
  }
  // The analysis reads its text only up to the first zero byte.
  if (const std::size_t nul = widened.find('\0'); nul != std::string::npos) widened.resize(nul);
  if (widened.empty()) return engine::kResultTransliterated;
  if (widened.size() >= kAnalysisTextLimit) return engine::kResultTransliterated;

  try {
    if (!analysis_) analysis_ = parts.analyzer->Begin(*context_.host);
  } catch (const std::bad_alloc&) {
    return Fail(kSentenceNoMemory, platform::BeepKind::Warning, platform::NotifyIcon::Warning, kMorphNoMemory);
  }
  switch (analysis_->Analyse(widened, lines)) {
    case AnalysisOutcome::NoMemory:
      return Fail(kSentenceNoMemory, platform::BeepKind::Warning, platform::NotifyIcon::Warning, kMorphNoMemory);
    case AnalysisOutcome::NotAnalysed: lines.clear(); break;
    case AnalysisOutcome::Analysed: break;
  }
  // Without a single word there is nothing to parse or generate.
  if (lines.empty()) return engine::kResultTransliterated;
  lines += "E\n";

  if (!frame::TryAllocate(parse_result, engine::kWorkBufferSize) ||
      !frame::TryAllocate(generated, engine::kWorkBufferSize))
    return Fail(kSentenceNoMemory, platform::BeepKind::Warning, platform::NotifyIcon::Warning, kMorphNoMemory);
  if (context_.parse(0, lines.c_str(), parse_result.data(), 0, 0, 1, 0) != engine::kParseOk) return engine::kResultTransliterated;
  parse_result.back() = '\0';
  const std::string_view parsed(parse_result.data());
  // A sentence the generator has no slots for would be skipped and reported
  // as a full table on every retry.
  if (CountGeneratorSlots(parsed) > static_cast<std::size_t>(engine::kSentenceSlots)) return engine::kResultTransliterated;

  const std::int32_t room = capacity != nullptr ? *capacity : 0;
  const int answer = context_.generate(0, lines.c_str(), parse_result.data(), generated.data(), table, capacity,
                                       1, engine::kWorkBufferSize);
  if (answer < 0) return engine::kResultTransliterated;
  generated.back() = '\0';
  if (table != nullptr && capacity != nullptr && answer != engine::kResultTableTooSmall) {
    // The generator's count is one record more per sentence than its
    // records take, so a sentence that just fits would report more records
    // than the table holds; a table that took everything reports what it
    // really holds.
    const engine::PosTable view(table, room);
    *capacity = view.records_held();
    if (answer == engine::kResultOk && view.span_count() > 0) engine::MapSourcePositions(view, map);
  }
  output = generated.data();
  return answer;
}

std::string Translator_JK::TransliterateSentence(std::string_view unit) const {
  return context_.parts->transliterator->KanaToHangul(unit, 2);
}

}  // namespace qvt::jk
