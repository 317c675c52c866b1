/*
 * Carries a translation request from its saved source text through an engine and back to the view
 * that asked. RunTranslation saves the request and reports its end, TranslateGlobalText decides
 * whether it runs, waits or is dropped, and CallEngine does the buffer work for both directions,
 * steered by an EngineCall. While a DDE run is on, requests go to the work files instead. The
 * saved text and view outlive a call that returns 2, so a resume needs neither again.
 */
#include "editor/app/run_driver.h"

#include <cstring>
#include <new>

#include "editor/app/translation_log.h"
#include "engine/exchange/exchange_formats.h"

namespace qvt::editor {

// How one direction calls its engine.
struct RunDriver::EngineCall {
  TransferPort& engine;
  const char* name;
  int mode;
  int input_code_page;
  int output_code_page;
  // When false, the engine gets null for both the position table and its count.
  bool positions;
  int extra_record;              // records added to the count the engine asks for
  const char* allocation_message;
  bool (*carries_text)(int result);
};

namespace {

// A table-too-small result gets here when the engine asked for no larger table; the text is still
// used.
bool JkCarriesText(int result) {
  return result == engine::kResultOk || result == engine::kResultTransliterated ||
         result == engine::kResultTableTooSmall;
}

// Unlike the other direction, a transliterated result counts as a failure here.
bool KjCarriesText(int result) { return result == engine::kResultOk || result == engine::kResultTableTooSmall; }

}  // namespace

// Turns "a\n  b c" into "a\nb c": `dropping` stays set across a run of blanks and is cleared by
// the next other character. Working bytewise can't split a double-byte character, since trail
// bytes in code pages 932 and 949 are never a blank or line feed.
std::string DropBlanksAfterLineFeeds(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::string copy;
  copy.reserve(text.size());
  bool dropping = false;
  for (char c : text) {
    if (c == ' ' && dropping) continue;
    dropping = c == '\n';
    copy += c;
  }
  return copy;
}

// Read afresh on each call, so a resumed request runs in the direction that holds at that moment,
// not when it was made.
int RunDriver::CurrentDirection() const {
  const TranslationView* view = ports_.active_view ? ports_.active_view() : nullptr;
  return view != nullptr ? view->Direction() : shell_.direction;
}

void RunDriver::NotifyController(int busy) {
  // The remembered window may have closed since the last notice, so it is checked before use and
  // searched for again. With no controller running, nothing is posted.
  if (controller_.empty() || !ports_.windows.IsWindow(controller_)) FindControllerWindow();
  if (!controller_.empty()) ports_.windows.Post(controller_, WM_TRANSLATOR_BUSY, busy, 0);
}

bool RunDriver::FindControllerWindow() {
  controller_.clear();
  for (const WindowEntry& window : ports_.windows.Enumerate()) {
    if (!window.title.empty() && window.title == kControllerTitle) {
      controller_ = window.id;
      return true;
    }
  }
  return false;
}

void RunDriver::Deliver(TranslationView* view, int direction, int code, std::string text, PosBlock positions) {
  if (view == nullptr) return;
  if (direction == kDirectionKJ) {
    view->OnTranslationResultKJ(code, std::move(text), std::move(positions));
  } else {
    view->OnTranslationResultJK(code, std::move(text), std::move(positions));
  }
}

// The controller is told 1 on entry but 0 only when the request ends, so it stays busy while a
// request waits. A cancel also passes through here and reaches the view as kResultFailed.
int RunDriver::RunTranslation(std::optional<std::string> payload, int kind, TranslationView* view) {
  // A new request during a batch or DDE job would go down the work-file path
  // and never reach the view, whose run would then wait for ever.
  if (kind == kRequestNew && (shell_.batch_running || shell_.dde_run)) {
    Deliver(view, view != nullptr ? view->Direction() : shell_.direction, kResultFailed, {}, {});
    return 0;
  }
  if (shell_.dde_run) return RunFileTranslation(std::nullopt, kind) == 2 ? 2 : 0;

  NotifyController(1);
  // Resume and cancel ignore their own payload and view arguments; the answer goes to the view
  // that made the request.
  if (kind == kRequestNew) {
    saved_payload_ = std::move(payload);
    saved_view_ = view;
  }
  const int direction = CurrentDirection();
  std::string text;
  PosBlock positions;
  const int outcome = TranslateGlobalText(direction, false, kind, text, positions);
  if (outcome == 2) {
    shell_.run_pending = true;
    return 2;
  }
  if (outcome == 1) {
    Deliver(saved_view_, direction, kResultTranslated, std::move(text), std::move(positions));
  } else {
    Deliver(saved_view_, direction, kResultFailed, {}, {});
  }
  NotifyController(0);
  return 0;
}

// The order of the checks matters: a cancel must work even while messages wait, and a request with
// no saved text is done at once with an empty result.
int RunDriver::TranslateGlobalText(int direction, bool positions_off, int kind, std::string& text,
                                   PosBlock& positions) {
  if (kind == kRequestCancel) {
    saved_payload_.reset();
    return 0;
  }
  text.clear();
  positions.clear();
  if (!saved_payload_) return 1;
  // Tested before the saved text is taken, so returning 2 leaves the request whole for a resume.
  if (ports_.message_waiting && ports_.message_waiting()) return 2;

  std::string payload = std::move(*saved_payload_);
  // Dropped before the engine runs, so the request is over whether the call succeeds, fails or
  // throws.
  saved_payload_.reset();
  TextOutcome outcome;
  try {
    const std::string source = DropBlanksAfterLineFeeds(payload);
    payload = std::string();
    outcome = direction == kDirectionKJ ? TranslateTextKJ(positions_off ? 1 : 0, source, text, positions)
                                        : TranslateTextJK(positions_off, 0, source, text, positions);
  } catch (const std::bad_alloc&) {
    ports_.notifier.beep(platform::BeepKind::Error);
    ports_.notifier.message_box("", kOutOfMemoryMessage, platform::NotifyIcon::Error);
    text.clear();
    positions.clear();
    return 0;
  }
  return outcome.failed ? 0 : 1;
}

TextOutcome RunDriver::TranslateTextJK(bool positions_off, int output_code_page, std::string_view source,
                                       std::string& text, PosBlock& positions) {
  // A character conversion run uses mode 2 and goes without positions, whatever the caller asked
  // for.
  const bool convert = shell_.char_convert_run;
  const EngineCall call{ports_.jk,
                        "JK_Transfer",
                        convert ? 2 : 0,
                        932,
                        output_code_page != 0 ? output_code_page : 949,
                        !positions_off && !convert,
                        1,
                        "Memorry alloc error!",
                        JkCarriesText};
  return CallEngine(call, source, text, positions);
}

TextOutcome RunDriver::TranslateTextKJ(int mode, std::string_view source, std::string& text, PosBlock& positions) {
  // Conversion never calls this engine; the default outcome counts as success with empty text.
  if (shell_.char_convert_run) {
    text.clear();
    positions.clear();
    return {};
  }
  const EngineCall call{ports_.kj, "KJ_Transfer", mode,          mode == 0 ? 949 : 0, 932,
                        mode == 0, 0,             "メモリが不足!", KjCarriesText};
  return CallEngine(call, source, text, positions);
}

// Calls the engine, enlarging the buffers it reports as too small, until it settles or the call
// limit is reached. Text and positions are filled only after an accepted result. An empty source
// succeeds without a call.
TextOutcome RunDriver::CallEngine(const EngineCall& call, std::string_view source, std::string& text,
                                  PosBlock& positions) {
  text.clear();
  positions.clear();
  TextOutcome outcome;
  source = source.substr(0, source.find('\0'));
  if (source.empty()) return outcome;
  // The engine takes a zero-terminated string, which a string_view doesn't guarantee.
  const std::string input(source);
  try {
    const auto length = static_cast<std::int32_t>(source.size());
    std::int32_t capacity = 0;
    std::int32_t count = 0;
    PosBlock table;
    if (call.positions) {
      capacity = length;
      table.assign(static_cast<std::size_t>(capacity), engine::PosRecord{});
      count = capacity;
    }
    // Six bytes per source byte (at least 6000) so one call usually does.
    std::int32_t size = length < 1000 ? 6000 : 6 * length;
    // The two extra zero bytes lie beyond the size given to the engine. A source of 1500 bytes
    // gets 9000 plus 2.
    std::vector<char> buffer(static_cast<std::size_t>(size) + 2, '\0');
    auto transfer = [&] {
      ++outcome.calls;
      return call.engine.Transfer(call.mode, call.input_code_page, call.output_code_page, input.c_str(),
                                  buffer.data(), &size, call.positions ? table.data() : nullptr,
                                  call.positions ? &count : nullptr);
    };
    int result = transfer();
    while (result == engine::kResultOutputTooSmall || result == engine::kResultTableTooSmall) {
      bool again = false;
      if (result == engine::kResultOutputTooSmall && size > 0) {
        // `size` was passed by address and now holds what the engine left there. The table and
        // count are reset as well, since the failed call may have changed them.
        buffer.assign(static_cast<std::size_t>(size) + 2, '\0');
        if (call.positions) {
          table.assign(static_cast<std::size_t>(capacity), engine::PosRecord{});
          count = capacity;
        }
        again = true;
      }
      // A count above the capacity is the engine's request for more records. If it asks for 12,
      // Japanese-to-Korean allocates 13 and Korean-to-Japanese 12.
      if (result == engine::kResultTableTooSmall && call.positions && count > capacity) {
        capacity = count + call.extra_record;
        table.assign(static_cast<std::size_t>(capacity), engine::PosRecord{});
        buffer[0] = '\0';
        again = true;
      }
      // Without a larger buffer the same call would only repeat, so the result is judged as it
      // stands.
      if (!again) break;
      if (outcome.calls >= kMaxEngineCalls) {
        outcome.engine_result = result;
        outcome.failed = true;
        ReportEngineFailure(call.name, outcome);
        return outcome;
      }
      result = transfer();
    }
    outcome.engine_result = result;
    if (!call.carries_text(result)) {
      outcome.failed = true;
      ReportEngineFailure(call.name, outcome);
      return outcome;
    }
    text.assign(buffer.data(), ::strnlen(buffer.data(), buffer.size()));
    // Positions are handed over only when the count fits the table; otherwise the text goes out
    // without them.
    if (call.positions && count > 0 && count <= capacity) {
      table.resize(static_cast<std::size_t>(count));
      positions = std::move(table);
    }
  } catch (const std::bad_alloc&) {
    text.clear();
    positions.clear();
    outcome.out_of_memory = true;
    ports_.notifier.message_box("", call.allocation_message, platform::NotifyIcon::Error);
  }
  return outcome;
}

void RunDriver::ReportEngineFailure(const char* engine, const TextOutcome& outcome) {
  ports_.notifier.beep(platform::BeepKind::Default);
  WriteTranslationLog(shell_.log_file_path, std::string(engine) + " Error!!:" +
                                                std::to_string(outcome.engine_result) + " after " +
                                                std::to_string(outcome.calls) + " calls\n");
}

int RunDriver::TranslateTempFile(std::optional<std::string> payload, int mode) {
  const std::filesystem::path source = shell_.work_folder / shell_.names.source_work;
  const std::filesystem::path result = shell_.work_folder / shell_.names.result_work;
  return ports_.stream_translator.Translate(CurrentDirection(), source, std::move(payload), result, mode);
}

int RunDriver::RunFileTranslation(std::optional<std::string> payload, int kind) {
  const int result = TranslateTempFile(std::move(payload), kind);
  // Cleared on every outcome, while dde_run is cleared here only on failure. After an interruption
  // it stays set, so the resume comes back to this path through RunTranslation.
  shell_.dde_busy = false;
  if (result == 0) {
    shell_.dde_run = false;
    ports_.notifier.beep(platform::BeepKind::Default);
    WriteTranslationLog(shell_.log_file_path, kLogJobAbend);
    return 0;
  }
  if (result == 1) {
    WriteTranslationLog(shell_.log_file_path, kLogJobEnd);
    if (ports_.dde_continue) ports_.dde_continue();
    return 1;
  }
  shell_.run_pending = true;
  return 2;
}

}  // namespace qvt::editor
