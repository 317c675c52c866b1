/*
 * Brings a Japanese-to-Korean engine up in a fixed order, then runs translation calls on it. Start
 * resolves the folders, loads two companion libraries, takes their entry points, loads the
 * language data, starts the parser and creates the task log; a step that fails yields no engine.
 * Transfer turns the source into Shift-JIS, translates it into engine code inside a logged task,
 * adjusts the position table and writes the text in the requested code page. Each call has its own
 * translator and options snapshot, while entry points and language data are shared.
 */
#include "engine/jk/engine.h"

#include <new>
#include <system_error>

#include "engine/frame/engine_analysis_host.h"
#include "engine/jk/analysis/analysis_host.h"
#include "engine/jk/input_text.h"
#include "engine/jk/output_text.h"
#include "engine/jk/translator.h"

namespace qvt::jk {
namespace {

// The engine as one translation call's analysis sees it.
class EngineAnalysisHost final : public frame::EngineAnalysisHostOver<Engine_JK, AnalysisHost_JK> {
 public:
  EngineAnalysisHost(Engine_JK& engine, const EngineOptions& options)
      : EngineAnalysisHostOver(engine, "QKJKDLL", options.show_messages), options_(options) {}

  const engine::EngineGrammar_JK* grammar() const override { return engine().grammar(); }
  const EngineOptions& options() const override { return options_; }

 private:
  // Borrowed from the shared_ptr that Transfer holds; the host is a local of that call and is gone
  // before it.
  const EngineOptions& options_;
};

}  // namespace

std::unique_ptr<Engine_JK> Engine_JK::Start(StartInputs inputs, StartStatus& status) {
  status = {};
  // Leaving Start through this lambda also drops a half-built engine, whose destructor unloads
  // what was already loaded.
  auto fail = [&](StartFailure failure, std::string message) {
    status = {failure, std::move(message)};
    return nullptr;
  };
  try {
    if (inputs.folder.empty()) return fail(StartFailure::NoFolder, "the engine folder is unknown");
    // Static, because the engine keeps the pointer after Start has returned.
    static platform::StderrNotifier fallback_notifier;
    if (inputs.notifier == nullptr) inputs.notifier = &fallback_notifier;
    // Tested before the inputs move into the engine; Transfer later dereferences the codec without
    // a check.
    if (!inputs.parts.codec || !inputs.parts.transliterator || !inputs.parts.analyzer || !inputs.parts.language_data)
      return fail(StartFailure::CodeTables, "the code tables or another built-in part could not be loaded");
    auto engine = std::make_unique<Engine_JK>(Token{}, std::move(inputs));
    Engine_JK& e = *engine;
    e.folders_ = EngineFolders::Resolve(frame::kIdentity_JK, e.inputs_.folder);

    // LoadCompanion is handed the status to fill, hence the bare nullptr on failure.
    e.lexcut_ = frame::LoadCompanion(e.folders_.engine, "Lexcut", kLexcutExports, StartFailure::LexcutNotLoaded,
                                     StartFailure::LexcutExportMissing, status);
    if (!e.lexcut_) return nullptr;
    e.hanmod_ = frame::LoadCompanion(e.folders_.engine, "HanMod", kHanModExports, StartFailure::HanModNotLoaded,
                                     StartFailure::HanModExportMissing, status);
    if (!e.hanmod_) return nullptr;
    // These pointers lead into the loaded libraries and are valid as long as lexcut_ and hanmod_
    // hold them.
    e.parse_ = e.lexcut_->entry_as<engine::JpnParseFn>(kJpnParse);
    e.terminate_parser_ = e.lexcut_->entry_as<engine::TerminateJpnParseFn>(kTerminateJpnParse);
    e.generate_ = e.hanmod_->entry_as<engine::HanModerateFn>(kHanModerate);
    e.regenerate_ = e.hanmod_->entry_as<engine::ReHanModerateFn>(kReHanModerate);

    LanguageDataLoad language = e.inputs_.parts.language_data->Load(e.folders_);
    if (!language.data) {
      // Without dictionary_failed the cause is the grammar tables, reported through the status
      // alone; with it the user also gets a beep and a message box.
      if (!language.dictionary_failed) return fail(StartFailure::GrammarTables, language.message);
      // Messages are on until the first configuration.
      e.notifier().beep(platform::BeepKind::Warning);
      e.notifier().message_box("QKJKDLL", language.message, platform::NotifyIcon::Warning);
      return fail(StartFailure::SystemDictionary, language.message);
    }
    e.language_ = std::move(language.data);

    const std::string parser_dictionary = e.folders_.parser_dictionary().string();
    const int init = e.lexcut_->entry_as<engine::InitJpnParseFn>(kInitJpnParse)(parser_dictionary.c_str());
    if (init != 0) return fail(StartFailure::ParserInit, "InitJpnParse answered " + std::to_string(init));
    // Set after a 0 answer, so the destructor does not stop a parser that refused to start.
    e.parser_started_ = true;

    e.tasks_.emplace(frame::kIdentity_JK, e.folders_.log, e.inputs_.clock);
    return engine;
  } catch (const std::exception& ex) {
    return fail(StartFailure::Internal, ex.what());
  }
}

Engine_JK::Engine_JK(Token, StartInputs inputs) : inputs_(std::move(inputs)) {}

Engine_JK::~Engine_JK() {
  language_.reset();  // closes the system dictionary
  // The stop function lives in the lexcut_ library, so it has to run before that is unloaded.
  if (parser_started_ && terminate_parser_ != nullptr) terminate_parser_();
  hanmod_.reset();
  lexcut_.reset();
}

const engine::EngineGrammar_JK* Engine_JK::grammar() const {
  return language_ ? language_->grammar() : nullptr;
}

std::int32_t Engine_JK::VisitSystemDic(std::string_view text, engine::SysDicVisitor& visitor,
                                       std::string& problem) {
  if (!language_) return -21;
  const auto lock = slots_.LockSystem();
  return language_->VisitSystemDic(text, visitor, problem);
}

int Engine_JK::Configure(const TransConfig_JK& config) {
  ReadConfig read = ReadTransConfig(config);
  return EngineState::Configure(read.dic_paths, std::move(read.options), "Set JK Configuration");
}

int Engine_JK::Transfer(int mode, int input_code_page, int output_code_page, const char* source, char* output,
                        std::int32_t* output_size, engine::PosRecord* table, std::int32_t* table_capacity) {
  if (output == nullptr || output_size == nullptr) return kEngineUnavailable;
  // Held for the whole call: a Configure on another thread can publish new options without
  // changing this translation.
  const std::shared_ptr<const EngineOptions> options = this->options();
  std::string sjis, result_text;
  const int result = tasks_->Run(*options, source, input_code_page, [&] {
    sjis = SourceToShiftJis(source, input_code_page);
    EngineAnalysisHost host(*this, *options);
    const TranslatorContext context{&inputs_.parts, &host, parse_, generate_, inputs_.notifier};
    Translator_JK translator(context, *options);
    return translator.TranslateText(mode, sjis, result_text, table, table_capacity);
  });

  // These three results come with a text to deliver; any other returns with the output buffer
  // untouched.
  if (result != engine::kResultOk && result != engine::kResultTransliterated && result != engine::kResultTableTooSmall) return result;
  if (result != engine::kResultTableTooSmall && table != nullptr && table_capacity != nullptr) {
    const engine::PosTable view(table, *table_capacity);
    if (view.span_count() > 0) {
      engine::ClipSpans(view, sjis.size(), result_text.size());
      // Spans are byte offsets so far. KS text is as long as engine code, so there they stand;
      // otherwise they become character counts: in 日本 the second word moves from source byte 2 to
      // character 1.
      if (output_code_page != kCodePageEngine && output_code_page != kCodePageKs)
        engine::PosRecordsToCharCounts(view, sjis, result_text);
    }
  }
  std::string encoded;
  if (!EncodeOutput(*inputs_.parts.codec, result_text, output_code_page, encoded)) return engine::kResultBadCodePage;
  // A short buffer overrides the translation's own result, even kResultTableTooSmall.
  if (WriteOutput(encoded, output_code_page, output, output_size) == engine::kResultOutputTooSmall)
    return engine::kResultOutputTooSmall;
  return result;
}

int Engine_JK::ReHanModerate(char* output, int output_size, engine::PosRecord* table) {
  return regenerate_(output, output_size, table);
}

int Engine_JK::RemoveSystemIdx() {
  std::lock_guard lock(order_lock_);
  std::error_code ignored;
  // Removing a missing file is no error, and other failures land in the ignored code, so the
  // answer is 0 either way.
  std::filesystem::remove(folders_.order_file, ignored);
  return 0;
}

}  // namespace qvt::jk
