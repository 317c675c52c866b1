#pragma once
// The seams between the engine frame and the linguistic modules it drives:
// code conversion, transliteration, morphological analysis with transfer,
// and the start-up step that loads the grammar tables and opens the system
// dictionary. Each is an interface so that the frame can be built and
// tested before, and independently of, the modules behind it.
//
// Implementations are immutable after start and are called from any number
// of threads at once.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/frame/engine_folders.h"
#include "engine/frame/task_log.h"

namespace qvt::engine {
struct EngineGrammar_JK;
class SysDicVisitor;
}

namespace qvt::jk {

// The frame both engines share, as this engine names it.
using frame::Clock;
using frame::current_local_time;
using frame::EngineFolders;
using frame::LocalTime;
using frame::SourceCopy;
using frame::TaskLog;

class AnalysisHost_JK;

class TextCodec {
 public:
  virtual ~TextCodec() = default;
  // Shift-JIS to engine code with the blank rule.
  virtual std::string ShiftJisToEngine(std::string_view sjis) const = 0;
  // The same, filling `map` with one source byte offset per character of the
  // widened text plus the source length.
  virtual std::string ShiftJisToEngineMapped(std::string_view sjis, std::vector<std::uint32_t>& map) const = 0;
  // Every character as two bytes, for the analysis.
  virtual std::string WidenToDoubleByte(std::string_view engine_text) const = 0;
  // Engine code to KS X 1001 in its two-byte form; the same length.
  virtual std::string EngineToKs(std::string_view engine_text) const = 0;
};

class Transliterator {
 public:
  virtual ~Transliterator() = default;
  // The kana of a Shift-JIS text as Hangul, in engine code (mode 0, 1 or 2).
  virtual std::string KanaToHangul(std::string_view sjis, int mode) const = 0;
};

enum class AnalysisOutcome {
  Analysed,    // `lines` holds the morpheme lines of the sentence
  NotAnalysed, // no analysis; the sentence will be transliterated
  NoMemory,    // the analysis could not get its working memory
};

// The analysis of one translation call, used for each of its sentences on
// the call's thread; it keeps its working memory from one sentence to the
// next rather than making it afresh for each.
class CallAnalysis {
 public:
  virtual ~CallAnalysis() = default;
  // Analyses the widened engine-code sentence and transfers it into
  // intermediate lines (without the closing "E" line) appended to `lines`.
  virtual AnalysisOutcome Analyse(std::string_view widened, std::string& lines) = 0;
};

class SentenceAnalyzer {
 public:
  virtual ~SentenceAnalyzer() = default;
  // The analysis of a call that reaches the engine's grammar and
  // dictionaries through `host`, which outlives it.
  virtual std::unique_ptr<CallAnalysis> Begin(AnalysisHost_JK& host) const = 0;
};

// What the grammar and system-dictionary step of the start leaves behind;
// the system dictionary stays open as long as this object lives.
class LoadedLanguageData {
 public:
  virtual ~LoadedLanguageData() = default;
  // The grammar tables and the open system dictionary; nullptr when the
  // data holds none.
  virtual engine::EngineGrammar_JK* grammar() { return nullptr; }
  // Hands the system dictionary's records to `visitor`; the caller holds its lock. A read error
  // closes the dictionary and leaves its report in `problem`.
  virtual std::int32_t VisitSystemDic(std::string_view text, engine::SysDicVisitor& visitor, std::string& problem) {
    (void)text, (void)visitor, (void)problem;
    return -21;
  }
};

struct LanguageDataLoad {
  std::unique_ptr<LoadedLanguageData> data;  // empty on failure
  bool dictionary_failed = false;            // the system dictionary did not open
  std::string message;                       // why, for the start status and the message box
};

class LanguageDataLoader {
 public:
  virtual ~LanguageDataLoader() = default;
  virtual LanguageDataLoad Load(const EngineFolders& folders) const = 0;
};

// Everything the frame needs from the modules.
struct EngineParts {
  std::shared_ptr<const TextCodec> codec;
  std::shared_ptr<const Transliterator> transliterator;
  std::shared_ptr<const SentenceAnalyzer> analyzer;
  std::shared_ptr<const LanguageDataLoader> language_data;
};

// The parts the library is built with; `codec` and `transliterator` are
// empty when the tables compiled into the library are damaged.
EngineParts DefaultEngineParts();

}  // namespace qvt::jk
