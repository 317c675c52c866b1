#include "engine/kj/translator_kj.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "engine/common/engine_codec_kj.h"
#include "engine/frame/sentence_loop.h"
#include "engine/frame/work_buffer.h"
#include "engine/kj/sentence_analysis_kj.h"
#include "platform/text_bounds.h"

namespace qvt::kj {
namespace {

// A pair whose position lies beyond every byte: what the list holds where
// the pre-processor wrote nothing.
constexpr std::int32_t kBeyondEveryByte = std::numeric_limits<std::int32_t>::max();

// The unit copy is this much longer than the unit and its terminator: room
// the pre-processor may grow the sentence into.
constexpr std::size_t kPreprocessGrowth = 3;

struct Change {
  std::size_t position;
  std::size_t length;
};

// The changes of the pre-processor's list, up to the pair that lies beyond
// the unit (or the 64th); none at all when a pair does not rise above the
// one before or its rewritten stretch (the word, its bracket, the same
// length again and the closing bracket) leaves the unit.
std::vector<Change> read_changes(std::string_view unit, std::span<const std::int32_t> pairs) {
  std::vector<Change> changes;
  const std::size_t count = std::min(pairs.size() / 2, kPreprocessPairs);
  for (std::size_t i = 0; i < count; ++i) {
    const std::int64_t position = pairs[2 * i];
    const std::int64_t length = pairs[2 * i + 1];
    if (position >= static_cast<std::int64_t>(unit.size())) break;  // the end pair
    const bool rises = changes.empty() || position > static_cast<std::int64_t>(changes.back().position);
    if (position < 0 || length < 0 || !rises ||
        position + 2 * length + 2 > static_cast<std::int64_t>(unit.size()))
      return {};
    changes.push_back({static_cast<std::size_t>(position), static_cast<std::size_t>(length)});
  }
  return changes;
}

bool blank_at(std::string_view text, std::size_t i) {
  if (text[i] == ' ') return true;
  return static_cast<unsigned char>(text[i]) == 0x81 && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) == 0x40;
}

std::size_t char_width(std::string_view text, std::size_t i) {
  return platform::is_sjis_lead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

}  // namespace

std::size_t ByteSpanOfChars(std::string_view text, std::size_t start, std::int64_t count) {
  std::size_t p = start;
  const auto more = [&] { return p < text.size() && text[p] != '\0'; };
  for (; count > 0 && more(); --count) {
    if (!blank_at(text, p)) {
      p += char_width(text, p);
      continue;
    }
    while (more() && blank_at(text, p)) p += char_width(text, p);
  }
  return p - std::min(start, p);
}

void Translator_KJ::MapPreprocessedPositions(const engine::PosTable& table, std::string_view unit,
                                             std::span<const std::int32_t> pairs) {
  const std::vector<Change> changes = read_changes(unit, pairs);
  std::int64_t c = 0;    // characters of the analysed sentence walked
  std::size_t p = 0;     // bytes of the unit walked
  std::size_t k = 0;     // the current change
  bool inside = false;   // p is inside the current change's stretch
  for (engine::PosRecord& record : table.spans()) {
    const std::int64_t s = record.source_offset;
    const std::int64_t n = std::max<std::int32_t>(record.source_length, 0);
    if (c < s) {
      p += ByteSpanOfChars(unit, std::min(p, unit.size()), s - c);
      c = s;
    }
    bool skip_to_span = false;
    if (inside) {
      const Change& change = changes[k];
      if (p < change.position + 2 * change.length + 1) {
        skip_to_span = true;
      } else {
        p += 1;
        ++k;
        inside = false;
      }
    }
    if (!skip_to_span && k < changes.size() && p >= changes[k].position) {
      inside = true;
      p += changes[k].length + 1;
    }
    p = std::min(p, unit.size());
    const std::size_t bytes = ByteSpanOfChars(unit, p, n);
    record.source_offset = static_cast<std::int32_t>(p);
    record.source_length = static_cast<std::int32_t>(bytes);
    c += n;
    p += bytes;
  }
}

void Translator_KJ::CoverWholeUnit(engine::PosRecord* table, std::int32_t* capacity, std::int32_t given_capacity,
                                   std::size_t source_length, std::size_t output_length) {
  std::int32_t room = given_capacity;
  if (!engine::FillSingleSpan(table, room, static_cast<std::int32_t>(source_length),
                              static_cast<std::int32_t>(output_length)))
    return;
  *capacity = 2;
}

int Translator_KJ::TranslateText(int mode, std::string_view engine_text, std::string& output,
                                 engine::PosRecord* table, std::int32_t* capacity) {
  output.clear();
  if (mode != 0) {
    return frame::TranslateBySentence(
        engine_text, options_.split, output, capacity, reporter(),
        [&](std::string_view sentence, std::string& sentence_output, std::int32_t* sentence_capacity) {
          return TranslateSentence(sentence, sentence_output, table, sentence_capacity);
        });
  }
  const std::int32_t given_capacity = capacity != nullptr ? *capacity : 0;
  const int result = TranslateSentence(engine_text, output, table, capacity);
  if (result < 0) {
    output.clear();
    return reporter().Fail(engine::kResultNoAnalysisMemory, platform::BeepKind::Error, platform::NotifyIcon::Error,
                           frame::kCannotTranslate);
  }
  // A unit the generator gave no span gets one over all of it. An empty
  // output stays empty: the unit's Korean is no Shift-JIS text to show.
  if (table != nullptr && capacity != nullptr && given_capacity > 1 && !engine_text.empty() &&
      engine::PosTable(table, given_capacity).span_count() == 0)
    CoverWholeUnit(table, capacity, given_capacity, engine_text.size(), output.size());
  return result;
}

int Translator_KJ::TranslateSentence(std::string_view unit, std::string& output, engine::PosRecord* table,
                                     std::int32_t* capacity) {
  output.clear();
  const std::int32_t given_capacity = capacity != nullptr ? *capacity : 0;
  auto no_memory = [this] {
    return reporter().Fail(kSentenceNoMemory, platform::BeepKind::Warning, platform::NotifyIcon::Warning,
                           frame::kMorphNoMemory);
  };
  // The analysis and the generator read the unit only up to a zero byte.
  if (const std::size_t nul = unit.find('\0'); nul != std::string_view::npos) unit = unit.substr(0, nul);

  std::vector<char> copy;
  frame::TextBuffer generated;
  PreprocessPairs pairs;
  if (!frame::TryAllocate(copy, unit.size() + 1 + kPreprocessGrowth)) return no_memory();
  std::memcpy(copy.data(), unit.data(), unit.size());
  // The pre-processor need not end its list: every pair it leaves is an end pair.
  for (std::size_t i = 0; i < pairs.size(); i += 2) pairs[i] = kBeyondEveryByte, pairs[i + 1] = 0;
  context_.preprocess(copy.data(), pairs.data(), engine::kPreprocessPairInts);
  std::string_view preprocessed;
  if (std::memchr(copy.data(), '\0', copy.size()) != nullptr) {
    preprocessed = std::string_view(copy.data());
  } else {
    // The copy was left unterminated: the unit is translated as it was.
    preprocessed = unit;
    for (std::size_t i = 0; i < pairs.size(); i += 2) pairs[i] = kBeyondEveryByte, pairs[i + 1] = 0;
  }

  std::unique_ptr<SentenceAnalysis_KJ> analysis;
  std::string collapsed, jamo, lines;
  try {
    analysis = context_.analyzer->Make(*context_.host);
    if (analysis != nullptr) {
      engine::EngineCodec_KJ::CollapseBlanks_KJ(collapsed, preprocessed);
      context_.codec->HangulToJamoInput_KJ(jamo, collapsed);
    }
  } catch (const std::bad_alloc&) {
    analysis.reset();
  }
  if (analysis == nullptr) return no_memory();
  // A sentence the analysis cannot hold is not analysed and gives nothing.
  if (jamo.size() > kJamoFormLimit) return engine::kResultTransliterated;

  try {
    if (!analysis->AnalyseAndTransfer(jamo, lines)) lines.clear();
    lines += "E\n";
  } catch (const std::bad_alloc&) {
    return no_memory();
  }
  analysis.reset();
  if (!frame::TryAllocate(generated, engine::kWorkBufferSize)) return no_memory();
  const int answer = context_.generate(lines.c_str(), generated.data(), table, capacity, 1, engine::kWorkBufferSize);
  if (answer < 0) return engine::kResultTransliterated;
  generated.back() = '\0';
  if (table != nullptr && capacity != nullptr && answer == engine::kResultOk) {
    const engine::PosTable view(table, std::min(*capacity, given_capacity));
    if (view.span_count() > 0) MapPreprocessedPositions(view, unit, pairs);
  }
  output = generated.data();
  return answer;
}

}  // namespace qvt::kj
