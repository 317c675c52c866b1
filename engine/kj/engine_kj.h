#pragma once
// Engine_KJ: the process-wide state of one loaded Korean-to-Japanese engine
// and the work behind its exports.
//
// Made once by Start (the exports do that on first use); Start either hands
// back a ready engine or says why it could not start, having freed whatever
// it had loaded. The engine owns the pre-processor, generator and kana
// libraries it loaded from its folder, the code converter, the grammar
// tables with the open KJMAIN, the dictionary slots and the task log, and
// gives them up in its destructor (KJMAIN first, then the libraries; nothing
// of the pre-processor is called at stop).
//
// Thread safety: every method may be called from any thread at once; the
// slots, options and task log are kept as EngineState says. The pre-processor, the generator and the kana reading are called on
// the caller's thread without an engine lock.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/analysis/grammar_loader.h"
#include "engine/common/engine_codec_kj.h"
#include "engine/exchange/exchange_formats.h"
#include "engine/exchange/pos_record.h"
#include "engine/frame/engine_folders.h"
#include "engine/frame/library_start.h"
#include "engine/kj/sentence_analysis_kj.h"
#include "engine/kj/trans_config_kj.h"
#include "engine/user_dic/engine_state.h"
#include "platform/library_loader.h"
#include "platform/notifier.h"

namespace qvt::kj {

enum class StartFailure_KJ : int {
  None = 0,
  NoFolder = -1,               // the library could not find its own folder
  HanForeNotLoaded = -2,
  HanForeExportMissing = -3,
  WaModNotLoaded = -4,
  WaModExportMissing = -5,
  SlimcharNotLoaded = -6,
  SlimcharExportMissing = -7,
  CodeTables = -8,             // the code or spelling tables could not be loaded
  GrammarTables = -9,
  SystemDictionary = -10,      // KJMAIN did not open (reported to the user first)
  Internal = -11,              // out of memory or another unexpected failure
};

using StartStatus_KJ = frame::StartStatus<StartFailure_KJ>;

struct StartInputs_KJ {
  std::filesystem::path folder;  // the engine folder
  // Empty: the Korean analysis the library is built with.
  std::shared_ptr<const SentenceAnalyzer_KJ> analyzer;
  platform::Notifier* notifier = nullptr;  // must outlive the engine
  frame::Clock clock = frame::current_local_time;
};

// Returned by the exports when the engine did not start or an argument they
// need is missing.
inline constexpr int kEngineUnavailable_KJ = -1;

// The export names the engine binds, in binding order.
inline constexpr std::array<std::string_view, 1> kHanForeExports{"HanForeProcess"};
inline constexpr std::array<std::string_view, 2> kWaModExports{"WaModerate", "ReWaModerate"};
inline constexpr std::array<std::string_view, 1> kSlimcharExports{"KNChange"};

class Engine_KJ final : public user_dic::EngineState<EngineOptions_KJ> {
  struct Token {};

 public:
  static std::unique_ptr<Engine_KJ> Start(StartInputs_KJ inputs, StartStatus_KJ& status);

  explicit Engine_KJ(Token, StartInputs_KJ inputs);
  ~Engine_KJ();
  Engine_KJ(const Engine_KJ&) = delete;
  Engine_KJ& operator=(const Engine_KJ&) = delete;

  // Set_KJTrans_Configure; returns 1.
  int Configure(const TransConfig_KJ& config);

  // KJ_Transfer.
  int Transfer(int mode, int input_code_page, int output_code_page, const char* source, char* output,
               std::int32_t* output_size, engine::PosRecord* table, std::int32_t* table_capacity);

  const engine::EngineCodec_KJ& codec() const { return *codec_; }
  const engine::EngineGrammar_KJ& grammar() const { return grammar_; }
  // Hands KJMAIN's records for `text` to `visitor` under the slot lock '4'.
  // A read error closes the dictionary and leaves its report in `problem`.
  std::int32_t VisitSystemDic(std::string_view text, engine::SysDicVisitor& visitor, std::string& problem);
  platform::Notifier& notifier() const override { return *inputs_.notifier; }
  std::string_view library_name() const override { return "QKKJDLL"; }
  // The entry points bound at start.
  engine::ReWaModerateFn regenerate() const { return regenerate_; }
  engine::KNChangeFn kana_reading() const { return kana_reading_; }

 private:
  StartInputs_KJ inputs_;
  std::optional<platform::LoadedLibrary> hanfore_;
  std::optional<platform::LoadedLibrary> wamod_;
  std::optional<platform::LoadedLibrary> slimchar_;
  engine::HanForeProcessFn preprocess_ = nullptr;
  engine::WaModerateFn generate_ = nullptr;
  engine::ReWaModerateFn regenerate_ = nullptr;
  engine::KNChangeFn kana_reading_ = nullptr;
  std::optional<engine::EngineCodec_KJ> codec_;
  engine::EngineGrammar_KJ grammar_;  // its dictionary's searches under the slot lock '4'
};

// The source of KJ_Transfer in the engine code: UTF-8 and UTF-16 through
// code page 949, 10932 as it is, anything else read as KS X 1001; a pair
// outside KS X 1001 becomes 〓 and keeps its two bytes.
std::string SourceToEngine_KJ(const engine::EngineCodec_KJ& codec, const char* source, int input_code_page);

// The Shift-JIS output in `code_page` (932, 65001, 1200; UTF-16LE bytes);
// false for any other code page.
bool EncodeOutput_KJ(std::string_view sjis, int code_page, std::string& encoded);

}  // namespace qvt::kj
