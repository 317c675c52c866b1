// The parts the library is built with: the code converter and the
// transliteration over the tables compiled into the library, the Japanese
// analysis, and the start step that loads the grammar tables and opens the
// system dictionary.
#include <memory>
#include <new>
#include <optional>

#include "engine/common/engine_codec.h"
#include "engine/jk/analysis/analysis_host.h"
#include "engine/jk/analysis/analyzer_jk.h"
#include "engine/jk/analysis/grammar_loader_jk.h"
#include "engine/jk/analysis/grammar_resources_jk.h"
#include "engine/jk/analysis/kana_hangul.h"
#include "engine/jk/engine_parts.h"

namespace qvt::jk {
namespace {

// The engine's code converter, built from the row tables compiled into
// the library.
class EngineTextCodec final : public TextCodec {
 public:
  explicit EngineTextCodec(engine::EngineCodec_JK codec) : codec_(std::move(codec)) {}

  std::string ShiftJisToEngine(std::string_view sjis) const override {
    std::string out;
    engine::EngineCodec_JK::ShiftJisToEngine(out, sjis);
    return out;
  }
  std::string ShiftJisToEngineMapped(std::string_view sjis, std::vector<std::uint32_t>& map) const override {
    std::string out;
    engine::EngineCodec_JK::ShiftJisToEngineMapped(out, map, sjis);
    return out;
  }
  std::string WidenToDoubleByte(std::string_view engine_text) const override {
    std::string out;
    engine::EngineCodec_JK::WidenToDoubleByte(out, engine_text);
    return out;
  }
  std::string EngineToKs(std::string_view engine_text) const override {
    std::string out;
    codec_.EngineToKs(out, engine_text);
    return out;
  }

 private:
  engine::EngineCodec_JK codec_;
};

// Kana to Hangul and Kanji to Hanja over the tables compiled into the library.
class KanaTransliterator final : public Transliterator {
 public:
  explicit KanaTransliterator(engine::KanaHangulConverter converter) : converter_(std::move(converter)) {}
  std::string KanaToHangul(std::string_view sjis, int mode) const override {
    std::string out;
    converter_.KanaToHangul(out, sjis, mode);
    return out;
  }

 private:
  engine::KanaHangulConverter converter_;
};

// One call's Japanese analysis and transfer over the grammar the start
// loaded; without a grammar every sentence goes unanalysed.
class JapaneseCallAnalysis final : public CallAnalysis {
 public:
  JapaneseCallAnalysis(const engine::KanaHangulConverter& kana, AnalysisHost_JK& host) : host_(host) {
    const engine::EngineGrammar_JK* grammar = host.grammar();
    if (grammar == nullptr || !grammar->tables) return;
    model_.emplace(AnalysisModel_JK{*grammar->tables, grammar->fixed, kana});
  }

  AnalysisOutcome Analyse(std::string_view widened, std::string& lines) override {
    if (!model_) return AnalysisOutcome::NotAnalysed;
    try {
      if (!analyzer_) analyzer_.emplace(*model_, host_);
      if (analyzer_->AnalyzeSentence(widened) != 1) return AnalysisOutcome::NotAnalysed;
      analyzer_->TransferSentence(lines);
      return AnalysisOutcome::Analysed;
    } catch (const std::bad_alloc&) {
      // What the failed sentence made is given back before the next one.
      analyzer_.reset();
      lines.clear();
      host_.Report(kNoMemory, platform::BeepKind::Error, platform::NotifyIcon::Error);
      return AnalysisOutcome::NotAnalysed;
    }
  }

 private:
  static constexpr std::string_view kNoMemory = "メモリ不足！";
  AnalysisHost_JK& host_;
  std::optional<AnalysisModel_JK> model_;
  std::optional<Analyzer_JK> analyzer_;
};

class JapaneseAnalysis final : public SentenceAnalyzer {
 public:
  explicit JapaneseAnalysis(engine::KanaHangulConverter kana) : kana_(std::move(kana)) {}
  std::unique_ptr<CallAnalysis> Begin(AnalysisHost_JK& host) const override {
    return std::make_unique<JapaneseCallAnalysis>(kana_, host);
  }

 private:
  engine::KanaHangulConverter kana_;
};

// The grammar tables compiled into the library and the system dictionary,
// open for the engine's lifetime.
class LanguageData_JK final : public LoadedLanguageData {
 public:
  ~LanguageData_JK() override { engine::UnloadGrammarTables_JK(grammar_); }
  engine::EngineGrammar_JK* grammar() override { return &grammar_; }
  std::int32_t VisitSystemDic(std::string_view text, engine::SysDicVisitor& visitor, std::string& problem) override {
    const std::int32_t rc = grammar_.dic.Visit(text, visitor);
    if (rc < 0 && rc != engine::kSysDicOutputFull) problem = grammar_.dic.ReportError(rc);
    return rc;
  }
  engine::EngineGrammar_JK& data() { return grammar_; }

 private:
  engine::EngineGrammar_JK grammar_;
};

class GrammarAndDictionaryLoader final : public LanguageDataLoader {
 public:
  LanguageDataLoad Load(const EngineFolders& folders) const override {
    LanguageDataLoad load;
    auto data = std::make_unique<LanguageData_JK>();
    engine::GrammarLoad_JK loaded =
        engine::LoadGrammarTables_JK(data->data(), engine::grammar_jk::resources(), folders.dictionary.string());
    if (loaded.ok()) {
      load.data = std::move(data);
      return load;
    }
    load.dictionary_failed = loaded.failure == engine::GrammarLoadFailure::SystemDictionary;
    load.message = std::move(loaded.problem);
    return load;
  }
};

}  // namespace

EngineParts DefaultEngineParts() {
  EngineParts parts{nullptr, nullptr, nullptr, std::make_shared<GrammarAndDictionaryLoader>()};
  if (auto codec = engine::EngineCodec_JK::LoadBuiltin()) parts.codec = std::make_shared<EngineTextCodec>(std::move(*codec));
  if (auto kana = engine::KanaHangulConverter::LoadBuiltin()) {
    parts.analyzer = std::make_shared<JapaneseAnalysis>(*kana);
    parts.transliterator = std::make_shared<KanaTransliterator>(std::move(*kana));
  }
  return parts;
}

}  // namespace qvt::jk
