#pragma once
// Engine_JK: the process-wide state of one loaded Japanese-to-Korean engine
// and the work behind its exports.
//
// Made once by Start (the exports do that on first use); Start either hands
// back a ready engine or says why it could not start, having freed whatever
// it had loaded. The engine owns the loaded parser and generator libraries,
// the language data, the locks and the task log, and gives them up in its
// destructor (system dictionary, then the parser's stop, then the
// libraries).
//
// Thread safety: every method may be called from any thread at once; the
// slots, options and task log are kept as EngineState says.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/exchange/pos_record.h"
#include "engine/frame/library_start.h"
#include "engine/jk/engine_parts.h"
#include "engine/jk/outside_entry_points.h"
#include "engine/jk/trans_config.h"
#include "engine/user_dic/engine_state.h"
#include "platform/library_loader.h"
#include "platform/notifier.h"

namespace qvt::jk {

enum class StartFailure : int {
  None = 0,
  NoFolder = -1,             // the library could not find its own folder
  LexcutNotLoaded = -2,
  LexcutExportMissing = -3,
  HanModNotLoaded = -4,
  HanModExportMissing = -5,
  GrammarTables = -6,
  SystemDictionary = -7,
  ParserInit = -8,           // InitJpnParse did not answer 0
  Internal = -9,             // out of memory or another unexpected failure
  CodeTables = -10,          // the code tables could not be loaded
};

using StartStatus = frame::StartStatus<StartFailure>;

struct StartInputs {
  std::filesystem::path folder;     // the engine folder
  EngineParts parts;
  platform::Notifier* notifier = nullptr;  // must outlive the engine
  Clock clock = current_local_time;
};

// Returned by the exports when the engine did not start or an argument they
// need is missing.
inline constexpr int kEngineUnavailable = -1;

class Engine_JK final : public user_dic::EngineState<EngineOptions> {
  struct Token {};

 public:
  static std::unique_ptr<Engine_JK> Start(StartInputs inputs, StartStatus& status);

  explicit Engine_JK(Token, StartInputs inputs);
  ~Engine_JK();
  Engine_JK(const Engine_JK&) = delete;
  Engine_JK& operator=(const Engine_JK&) = delete;

  // Set_JKTrans_Configure; returns 1.
  int Configure(const TransConfig_JK& config);

  // JK_Transfer.
  int Transfer(int mode, int input_code_page, int output_code_page, const char* source, char* output,
               std::int32_t* output_size, engine::PosRecord* table, std::int32_t* table_capacity);

  // QKJK_ReHanModerate.
  int ReHanModerate(char* output, int output_size, engine::PosRecord* table);

  // nRemoveSystemIdx_JK: removes the translation-order file; 0.
  int RemoveSystemIdx();

  const EngineParts& parts() const { return inputs_.parts; }
  // The grammar tables of the language data; nullptr when it holds none.
  const engine::EngineGrammar_JK* grammar() const;
  // Hands the system dictionary's records for `text` to `visitor` under the
  // slot lock '4'. A read error closes the dictionary and leaves its report
  // in `problem`.
  std::int32_t VisitSystemDic(std::string_view text, engine::SysDicVisitor& visitor, std::string& problem);
  platform::Notifier& notifier() const override { return *inputs_.notifier; }
  std::string_view library_name() const override { return "QKJKDLL"; }

 private:
  StartInputs inputs_;
  std::optional<platform::LoadedLibrary> lexcut_;
  std::optional<platform::LoadedLibrary> hanmod_;
  std::unique_ptr<LoadedLanguageData> language_;
  bool parser_started_ = false;
  engine::JpnParseFn parse_ = nullptr;
  engine::HanModerateFn generate_ = nullptr;
  engine::ReHanModerateFn regenerate_ = nullptr;
  engine::TerminateJpnParseFn terminate_parser_ = nullptr;
};

}  // namespace qvt::jk
