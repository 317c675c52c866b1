/*
 * Starts the engine, runs translation calls through it and shuts it down. Start loads three
 * companion libraries, the code tables and the grammar, then sets up the analyzer and the task
 * log; a failure on the way returns null with the reason, and the half-built engine frees what it
 * holds. Transfer turns the source into engine code, has a Translator_KJ produce Shift-JIS,
 * adjusts the position table and encodes the text for the caller. It works on a snapshot of the
 * options, so Configure may replace them during a call.
 */
#include "engine/kj/engine_kj.h"

#include <span>

#include "engine/frame/engine_analysis_host.h"
#include "engine/frame/output_buffer.h"
#include "engine/frame/source_text.h"
#include "engine/kj/analysis/grammar_resources_kj.h"
#include "engine/kj/analysis/analysis_host_kj.h"
#include "engine/kj/translator_kj.h"
#include "platform/code_page.h"

namespace qvt::kj {
namespace {

constexpr std::string_view kLibrary = "QKKJDLL";

// The engine as one translation call's analysis sees it.
class EngineAnalysisHost_KJ final : public frame::EngineAnalysisHostOver<Engine_KJ, AnalysisHost_KJ> {
 public:
  EngineAnalysisHost_KJ(Engine_KJ& engine, const EngineOptions_KJ& options)
      : EngineAnalysisHostOver(engine, kLibrary, options.show_messages), options_(options) {}

  const engine::EngineGrammar_KJ* grammar() const override { return &engine().grammar(); }
  const EngineOptions_KJ& options() const override { return options_; }

 private:
  // A reference, so the options must outlive the host; Transfer keeps them alive with its
  // shared_ptr.
  const EngineOptions_KJ& options_;
};

}  // namespace

// The code page 949 text is rewritten in place, so its length stays: 가 is three bytes in UTF-8, B0
// A1 in code page 949 and still two bytes in engine code.
std::string SourceToEngine_KJ(const engine::EngineCodec_KJ& codec, const char* source, int input_code_page) {
  if (input_code_page == frame::kCodePageEngine) return std::string(frame::SourceBytes(source, input_code_page));
  std::string text = frame::SourceInCodePage(source, input_code_page, platform::CodePage::Cp949);
  codec.KsToEngine(std::span<char>(text.data(), text.size()));
  return text;
}

// UTF-16 is the halfway form for both Unicode outputs. For an unsupported code page encoded is
// left as it was.
bool EncodeOutput_KJ(std::string_view sjis, int code_page, std::string& encoded) {
  switch (code_page) {
    case frame::kCodePageShiftJis: encoded = sjis; return true;
    case frame::kCodePageUtf8:
    case frame::kCodePageUtf16: {
      const std::u16string wide = platform::to_utf16(sjis, platform::CodePage::Cp932).text;
      encoded = code_page == frame::kCodePageUtf8 ? platform::from_utf16(wide, platform::CodePage::Utf8).bytes
                                                  : platform::utf16_to_le_bytes(wide);
      return true;
    }
    default: return false;
  }
}

std::unique_ptr<Engine_KJ> Engine_KJ::Start(StartInputs_KJ inputs, StartStatus_KJ& status) {
  status = {};
  auto fail = [&](StartFailure_KJ failure, std::string message) {
    status = {failure, std::move(message)};
    return nullptr;
  };
  try {
    if (inputs.folder.empty()) return fail(StartFailure_KJ::NoFolder, "the engine folder is unknown");
    // Static, so that it outlives the engines that point to it.
    static platform::StderrNotifier fallback_notifier;
    if (inputs.notifier == nullptr) inputs.notifier = &fallback_notifier;
    // From here on inputs has been moved from; the rest of Start reads e.inputs_.
    auto engine = std::make_unique<Engine_KJ>(Token{}, std::move(inputs));
    Engine_KJ& e = *engine;
    e.folders_ = frame::EngineFolders::Resolve(frame::kIdentity_KJ, e.inputs_.folder);

    e.hanfore_ = frame::LoadCompanion(e.folders_.engine, "HanFore", kHanForeExports,
                                      StartFailure_KJ::HanForeNotLoaded, StartFailure_KJ::HanForeExportMissing, status);
    if (!e.hanfore_) return nullptr;
    // The generator finds the libraries it links against (libSlimchar.so)
    // beside it in the engine folder through its own run path.
    e.wamod_ = frame::LoadCompanion(e.folders_.engine, "WaMod", kWaModExports, StartFailure_KJ::WaModNotLoaded,
                                    StartFailure_KJ::WaModExportMissing, status);
    if (!e.wamod_) return nullptr;
    e.slimchar_ = frame::LoadCompanion(e.folders_.engine, "Slimchar", kSlimcharExports,
                                       StartFailure_KJ::SlimcharNotLoaded, StartFailure_KJ::SlimcharExportMissing,
                                       status);
    if (!e.slimchar_) return nullptr;
    // The numbers are positions in the export arrays: in kWaModExports 0 is WaModerate and 1 is
    // ReWaModerate. Reordering an array would bind a function under the wrong type.
    e.preprocess_ = e.hanfore_->entry_as<engine::HanForeProcessFn>(0);
    e.generate_ = e.wamod_->entry_as<engine::WaModerateFn>(0);
    e.regenerate_ = e.wamod_->entry_as<engine::ReWaModerateFn>(1);
    e.kana_reading_ = e.slimchar_->entry_as<engine::KNChangeFn>(0);

    std::string problem;
    e.codec_ = engine::EngineCodec_KJ::LoadBuiltin(&problem);
    if (!e.codec_) return fail(StartFailure_KJ::CodeTables, problem);

    engine::GrammarLoad_KJ loaded =
        engine::LoadGrammarTables_KJ(e.grammar_, engine::grammar_kj::resources(), e.folders_.dictionary.string());
    if (loaded.failure == engine::GrammarLoadFailure::GrammarTable)
      return fail(StartFailure_KJ::GrammarTables, loaded.problem);
    if (loaded.failure == engine::GrammarLoadFailure::SystemDictionary) {
      // Messages are on until the first configuration.
      e.notifier().beep(platform::BeepKind::Warning);
      e.notifier().message_box(kLibrary, loaded.problem, platform::NotifyIcon::Warning);
      return fail(StartFailure_KJ::SystemDictionary, loaded.problem);
    }

    // Comes after the grammar, the converter and the kana reading because it is built from them;
    // an analyzer passed in by the caller is kept.
    if (!e.inputs_.analyzer) e.inputs_.analyzer = KoreanAnalyzer_KJ(e.grammar_, *e.codec_, e.kana_reading_);
    // Transfer uses tasks_ without checking it, so it must be set before the engine is handed out.
    e.tasks_.emplace(frame::kIdentity_KJ, e.folders_.log, e.inputs_.clock);
    return engine;
  } catch (const std::exception& ex) {
    return fail(StartFailure_KJ::Internal, ex.what());
  }
}

Engine_KJ::Engine_KJ(Token, StartInputs_KJ inputs) : inputs_(std::move(inputs)) {}

// Also runs when Start gives up halfway; resetting a library that was not loaded does nothing.
Engine_KJ::~Engine_KJ() {
  engine::UnloadGrammarTables_KJ(grammar_);
  slimchar_.reset();
  wamod_.reset();
  hanfore_.reset();
}

std::int32_t Engine_KJ::VisitSystemDic(std::string_view text, engine::SysDicVisitor& visitor, std::string& problem) {
  const auto lock = slots_.LockSystem();
  const std::int32_t rc = grammar_.dic.Visit(text, visitor);
  // kSysDicOutputFull is negative too but does not count as a read error: it goes back to the
  // caller with problem untouched.
  if (rc < 0 && rc != engine::kSysDicOutputFull) problem = grammar_.dic.ReportError(rc);
  return rc;
}

int Engine_KJ::Configure(const TransConfig_KJ& config) {
  ReadConfig_KJ read = ReadTransConfig_KJ(config);
  return EngineState::Configure(read.dic_paths, std::move(read.options), "Set KJ Configuration");
}

int Engine_KJ::Transfer(int mode, int input_code_page, int output_code_page, const char* source, char* output,
                        std::int32_t* output_size, engine::PosRecord* table, std::int32_t* table_capacity) {
  if (output == nullptr || output_size == nullptr) return kEngineUnavailable_KJ;
  const std::shared_ptr<const EngineOptions_KJ> options = this->options();
  // Declared outside the lambda because the position table and the encoding below need these texts
  // after the task has ended.
  std::string engine_text, sjis;
  const int result = tasks_->Run(*options, source, input_code_page, [&] {
    engine_text = SourceToEngine_KJ(*codec_, source, input_code_page);
    EngineAnalysisHost_KJ host(*this, *options);
    const TranslatorContext_KJ context{&*codec_, inputs_.analyzer.get(), &host, preprocess_, generate_,
                                       inputs_.notifier};
    Translator_KJ translator(context, *options);
    return translator.TranslateText(mode, engine_text, sjis, table, table_capacity);
  });

  // Nothing is written for a failure: this engine has no transliteration.
  if (result != engine::kResultOk && result != engine::kResultTableTooSmall) return result;
  // The records count bytes, which suits Shift-JIS output; Unicode output gets character counts.
  // For 가나 the second source span goes from offset 2, length 2 to offset 1, length 1. A table that
  // was too short is not converted.
  if (result == engine::kResultOk && table != nullptr && table_capacity != nullptr &&
      output_code_page != frame::kCodePageShiftJis) {
    const engine::PosTable view(table, *table_capacity);
    if (view.span_count() > 0) engine::PosRecordsToCharCounts(view, engine_text, sjis);
  }
  std::string encoded;
  // The output code page is judged only here, after the translation, while output is still
  // untouched.
  if (!EncodeOutput_KJ(sjis, output_code_page, encoded)) return engine::kResultBadCodePage;
  // An output that is too small outranks a short table; otherwise a short table is still reported,
  // along with the full text.
  if (frame::WriteOutput(encoded, output_code_page, output, output_size) == engine::kResultOutputTooSmall)
    return engine::kResultOutputTooSmall;
  return result;
}

}  // namespace qvt::kj
