#include "engine/jk/translator.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "engine/jk/output_text.h"
#include "engine/frame/sentence_splitter.h"

namespace qvt::jk {

using frame::MakeWorkingCopy;
using frame::SentenceSplitter;

namespace {

constexpr std::string_view kCannotTranslate = "翻訳できませんでした。";
constexpr std::string_view kNoMemory = "使用可能なメモリ領域が十分ではありません。";
constexpr std::string_view kMorphNoMemory = "Memory Out!!!(Morph)";

// A buffer of `size` bytes, or nothing when memory runs out.
bool allocate(std::vector<char>& buffer, std::size_t size) {
  try {
    buffer.assign(size, '\0');
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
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
  if (context_.notifier != nullptr) {
    context_.notifier->beep(beep);
    if (options_.show_messages) context_.notifier->message_box("QKJKDLL", text, icon);
  }
  return result;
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
  std::string working;
  try {
    working = MakeWorkingCopy(sjis);
  } catch (const std::bad_alloc&) {
    return Fail(engine::kResultNoMemory, platform::BeepKind::Error, platform::NotifyIcon::Error, kNoMemory);
  }
  SentenceSplitter splitter(working, options_.split);
  std::string separator, sentence, unit_output;
  // Every sentence refills the caller's table from its start, so each one is
  // given the whole of it: the count a sentence writes back is what it
  // needed, not room the caller has.
  const std::int32_t table_capacity = capacity != nullptr ? *capacity : 0;
  std::int32_t last_count = table_capacity;
  std::int32_t most_needed = 0;
  bool table_too_small = false;
  for (;;) {
    const bool exhausted = splitter.NextSentence(separator, sentence);
    output += separator;
    std::int32_t sentence_capacity = table_capacity;
    const int result = TranslateUnit(mode == 2, context_.parts->codec->ShiftJisToEngine(sentence), unit_output,
                                     table, capacity != nullptr ? &sentence_capacity : nullptr);
    if (result < 0) {
      output.clear();
      return Fail(engine::kResultNoAnalysisMemory, platform::BeepKind::Error, platform::NotifyIcon::Error,
                  kCannotTranslate);
    }
    output += unit_output;
    last_count = sentence_capacity;
    if (result == engine::kResultTableTooSmall) {
      table_too_small = true;
      most_needed = std::max(most_needed, sentence_capacity);
    }
    if (exhausted) break;
  }
  // A sentence whose records did not fit makes the call ask for the room
  // the largest one needs; otherwise the count is that of the table's
  // last sentence, whose records the table holds.
  if (capacity != nullptr) *capacity = table_too_small ? most_needed : last_count;
  return table_too_small ? engine::kResultTableTooSmall : engine::kResultOk;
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
  std::vector<char> parse_result, generated;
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

  if (!allocate(parse_result, engine::kWorkBufferSize) || !allocate(generated, engine::kWorkBufferSize))
    return Fail(kSentenceNoMemory, platform::BeepKind::Warning, platform::NotifyIcon::Warning, kMorphNoMemory);
  if (context_.parse(0, lines.c_str(), parse_result.data(), 0, 0, 1, 0) != engine::kParseOk) return engine::kResultTransliterated;
  parse_result.back() = '\0';
  const std::string_view parsed(parse_result.data());
  // A sentence the generator has no slots for would be skipped and reported
  // as a full table on every retry.
  if (CountGeneratorSlots(parsed) > static_cast<std::size_t>(engine::kSentenceSlots)) return engine::kResultTransliterated;

  const int answer = context_.generate(0, lines.c_str(), parse_result.data(), generated.data(), table, capacity,
                                       1, engine::kWorkBufferSize);
  if (answer < 0) return engine::kResultTransliterated;
  generated.back() = '\0';
  if (table != nullptr && capacity != nullptr && answer == engine::kResultOk) {
    const engine::PosTable view(table, *capacity);
    if (view.span_count() > 0) engine::MapSourcePositions(view, map);
  }
  output = generated.data();
  return answer;
}

std::string Translator_JK::TransliterateSentence(std::string_view unit) const {
  return context_.parts->transliterator->KanaToHangul(unit, 2);
}

}  // namespace qvt::jk
