#pragma once
// The translation run driver: one request at a time, from the view's
// WM_TRANSLATE_REQUEST through the engine of the view's direction back to
// the view's result intake, with the controller program told when a request
// starts and ends, and the work-file run of DDE jobs.
//
// A request that finds a message waiting before the engine call returns 2
// and stays saved (RunPending); the idle handler resumes it (kind 1) or the
// view cancels it (kind 2). The saved text is dropped exactly once, when its
// request ends. The driver owns no view; it is told the one to answer. For
// the user-interface thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/engine_ports.h"
#include "editor/app/shell_state.h"
#include "editor/app/top_level_windows.h"
#include "engine/exchange/pos_record.h"
#include "platform/notifier.h"

namespace qvt::editor {

inline constexpr std::uint32_t WM_TRANSLATOR_BUSY = 0x0400 + 6;     // 1030, to the controller
inline constexpr std::uint32_t WM_TRANSLATE_REQUEST = 0x0400 + 13;  // 1037, to the main frame

inline constexpr int kRequestNew = 0;
inline constexpr int kRequestResume = 1;
inline constexpr int kRequestCancel = 2;

// Codes of a translation result.
inline constexpr int kResultEmpty = 0;
inline constexpr int kResultTranslated = 1;
inline constexpr int kResultFailed = 2;

// An engine that keeps asking for larger buffers is given up on after this
// many calls.
inline constexpr int kMaxEngineCalls = 8;

inline constexpr const char* kOutOfMemoryMessage = "使用可能なメモリ領域が十分ではありません。";  // 61407

using PosBlock = std::vector<engine::PosRecord>;

// The view's result intake.
class TranslationView {
 public:
  virtual ~TranslationView() = default;
  virtual int Direction() const = 0;
  virtual void OnTranslationResultJK(int code, std::string text, PosBlock positions) = 0;
  virtual void OnTranslationResultKJ(int code, std::string text, PosBlock positions) = 0;
};

// The streamed translator of the work files (0 error, 1 finished, 2 a
// message was waiting when it returned).
class StreamTranslatorPort {
 public:
  virtual ~StreamTranslatorPort() = default;
  virtual int Translate(int direction, const std::filesystem::path& source_path, std::optional<std::string> payload,
                        const std::filesystem::path& result_path, int mode) = 0;
};

struct RunDriverPorts {
  JkEngine& jk;
  KjEngine& kj;
  TopLevelWindows& windows;
  platform::Notifier& notifier;
  StreamTranslatorPort& stream_translator;
  std::function<bool()> message_waiting;         // looks at the queue without taking anything
  std::function<TranslationView*()> active_view;  // the frame's active view, or null
  std::function<void()> dde_continue;             // sends a finished work-file job back to its client
};

// What one call of TranslateTextJK / TranslateTextKJ came to.
struct TextOutcome {
  bool out_of_memory = false;  // an allocation failed (told to the user; text empty)
  bool failed = false;         // the engine failed or would not settle; text empty
  int engine_result = 0;
  int calls = 0;
};

class RunDriver {
 public:
  RunDriver(ShellState& shell, RunDriverPorts ports) : shell_(shell), ports_(std::move(ports)) {}

  // WM_TRANSLATE_REQUEST: 0 when the request ended, 2 when it waits.
  // `payload` is the source text (nothing for lParam 0); `view` the view
  // that asked (kind 0).
  int RunTranslation(std::optional<std::string> payload, int kind, TranslationView* view);

  // 0 failed or cancelled, 1 done, 2 interrupted; on the saved request.
  int TranslateGlobalText(int direction, bool positions_off, int kind, std::string& text, PosBlock& positions);

  TextOutcome TranslateTextJK(bool positions_off, int output_code_page, std::string_view source, std::string& text,
                              PosBlock& positions);
  TextOutcome TranslateTextKJ(int mode, std::string_view source, std::string& text, PosBlock& positions);

  // The work-file path of DDE jobs: 1 done, 0 failed, 2 interrupted.
  int RunFileTranslation(std::optional<std::string> payload, int kind);
  int TranslateTempFile(std::optional<std::string> payload, int mode);

  bool FindControllerWindow();
  const std::string& controller_window() const { return controller_; }
  bool has_saved_request() const { return saved_payload_.has_value(); }

 private:
  struct EngineCall;
  TextOutcome CallEngine(const EngineCall& call, std::string_view source, std::string& text, PosBlock& positions);
  void NotifyController(int busy);
  void Deliver(TranslationView* view, int direction, int code, std::string text, PosBlock positions);
  int CurrentDirection() const;
  void ReportEngineFailure(const char* engine, const TextOutcome& outcome);

  ShellState& shell_;
  RunDriverPorts ports_;
  std::optional<std::string> saved_payload_;
  TranslationView* saved_view_ = nullptr;
  std::string controller_;
};

// The text with every ASCII blank that directly follows a line feed (or
// another such blank) left out; the text ends at its first zero byte.
std::string DropBlanksAfterLineFeeds(std::string_view text);

}  // namespace qvt::editor
