/*
 * Tests drive these fakes through public fields: they set the answers first, run the code under
 * test through the port interfaces, then read the vectors and flags that the calls filled. Both
 * engine fakes hand Transfer to a FakeTransfer member, so the two directions are scripted and
 * recorded alike. Recorded calls are appended in the order they arrive and no fake resets itself,
 * so a test that reuses one must clear the fields it checks.
 */
#pragma once
// Fakes of the application shell's ports for tests: scripted engines, a
// host that records what start-up and the idle handler asked of the frame,
// a window list, a view that records its results and a streamed translator.
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editor/app/engine_ports.h"
#include "editor/app/qvt_app.h"
#include "editor/app/run_driver.h"
#include "editor/app/top_level_windows.h"

namespace qvt::editor::testing {

// One scripted answer of a Transfer call: the result code, the text written
// into the buffer, and what the engine leaves in the size and the count.
struct ScriptedTransfer {
  // Not explicit, so a bare result code converts to a whole answer: pushing 7 onto a script means
  // code 7, no text, size and count not overridden, and two records.
  ScriptedTransfer(int result_code = 0, std::string out = {}, std::optional<std::int32_t> size = {},
                   std::optional<std::int32_t> count = {}, int filled = 2)
      : result(result_code), text(std::move(out)), size_out(size), count_out(count), records(filled) {}
  int result;
  std::string text;
  // Overrides only the number handed back; the text written is still limited by the size the
  // caller passed in.
  std::optional<std::int32_t> size_out;   // nothing: left as passed
  // Lets a test report a count that differs from the records really written, since the override
  // leaves the table itself alone.
  std::optional<std::int32_t> count_out;  // nothing: as many records as it filled
  int records;                            // records it fills in the table (header included)
};

// What one Transfer call was given.
struct TransferCall {
  // These are the values as they stood on entry, before the answer overwrites the caller's size
  // and count.
  int mode, input_code_page, output_code_page;
  std::string source;
  std::int32_t size_in;
  bool table;
  // Holds -1 when the caller passed no count pointer, which keeps that case apart from a count of
  // 0.
  std::int32_t count_in;
};

// Plays the engine side of a Transfer call for both directions. Call records its input, picks the
// scripted answer, fills the buffer and the table, and changes the size last.
class FakeTransfer {
 public:
  // An empty script answers with a default ScriptedTransfer: code 0, empty text and two records.
  // With two answers queued, the first call gets the first, and all later calls get the second.
  std::deque<ScriptedTransfer> script;  // the last answer repeats
  std::vector<TransferCall> calls;

  int Call(int mode, int in_cp, int out_cp, const char* source, char* output, std::int32_t* size,
           engine::PosRecord* table, std::int32_t* capacity) {
    // The source is copied into a string here, so it must be a zero-terminated text and may be
    // released after the call.
    calls.push_back({mode, in_cp, out_cp, source, *size, table != nullptr, capacity ? *capacity : -1});
    // Taken by value because the pop on the next line would destroy the element a reference
    // pointed to.
    const ScriptedTransfer answer = script.empty() ? ScriptedTransfer{} : script.front();
    // One entry is kept back so that the final answer serves any number of further calls.
    if (script.size() > 1) script.pop_front();
    // The whole buffer the driver promises (size + 2 bytes) is writable.
    output[*size + 1] = '\0';
    // Only these four codes deliver text. For other codes the buffer keeps what it held, apart
    // from the byte written just above, so a test can notice a caller that reads output after a
    // failure.
    if (answer.result == 0 || answer.result == 1 || answer.result == 555 || answer.result == 333) {
      // Text longer than the size passed in is cut to it. With size 4, "abcdef" leaves "abcd" and
      // a zero at index 4, still inside the size + 2 bytes.
      const std::size_t n = std::min<std::size_t>(answer.text.size(), static_cast<std::size_t>(*size));
      std::memcpy(output, answer.text.data(), n);
      output[n] = '\0';
    }
    // The table is filled only when both pointers are given; a table without a count is recorded
    // but left untouched.
    if (table != nullptr && capacity != nullptr) {
      // Never writes past the caller's capacity. Three records with capacity 10 put 101 and 102
      // into records 1 and 2, 2 into the header record 0, and 3 into the count; capacity 0 writes
      // no record.
      const int filled = std::min(answer.records, *capacity);
      for (int i = 1; i < filled; ++i) table[i].target_offset = 100 + i;
      if (filled > 0) table[0].target_offset = filled - 1;
      *capacity = answer.count_out.value_or(filled);
    }
    // Comes last because the steps above use the incoming size as the limit of the buffer.
    if (answer.size_out) *size = *answer.size_out;
    return answer.result;
  }
};

// Each dictionary path is looked up in valid_dics by exact text, so a test must enter it spelled
// just as the caller will pass it.
class FakeJkEngine final : public JkEngine {
 public:
  FakeTransfer transfer;
  // Returned for each configuration, which is recorded whatever the result, so a refused one can
  // be inspected too.
  int configure_result = 1;
  std::vector<jk::TransConfig_JK> configurations;
  std::set<std::string> valid_dics;
  // Keeps the paths in the order of the checks, with repeats, so a test can tell how often a
  // dictionary was checked.
  std::vector<std::string> checked;

  int Transfer(int mode, int in_cp, int out_cp, const char* source, char* output, std::int32_t* size,
               engine::PosRecord* table, std::int32_t* capacity) override {
    return transfer.Call(mode, in_cp, out_cp, source, output, size, table, capacity);
  }
  int Set_JKTrans_Configure(const jk::TransConfig_JK& config) override {
    configurations.push_back(config);
    return configure_result;
  }
  int CheckIfUDicFile_JK(const char* path) override {
    checked.emplace_back(path);
    return valid_dics.contains(path) ? 1 : 0;
  }
  // The remaining calls are stubs that return 0 and record nothing.
  int QKJK_ReHanModerate(char*, int, engine::PosRecord*) override { return 0; }
  int nReadJKDicData(const char*, int, UserDicEntry_JK*, std::int16_t*, int, int) override { return 0; }
  int UserDicRecover_JK(const char*) override { return 0; }
};

// Works as FakeJkEngine does for the other direction, except that dictionary checks are answered
// without being recorded.
class FakeKjEngine final : public KjEngine {
 public:
  FakeTransfer transfer;
  int configure_result = 1;
  std::vector<kj::TransConfig_KJ> configurations;
  std::set<std::string> valid_dics;

  int Transfer(int mode, int in_cp, int out_cp, const char* source, char* output, std::int32_t* size,
               engine::PosRecord* table, std::int32_t* capacity) override {
    return transfer.Call(mode, in_cp, out_cp, source, output, size, table, capacity);
  }
  int Set_KJTrans_Configure(const kj::TransConfig_KJ& config) override {
    configurations.push_back(config);
    return configure_result;
  }
  int CheckIfUDicFile_KJ(const char* path) override { return valid_dics.contains(path) ? 1 : 0; }
  int QKKJ_ReWaModerate(char*, int, engine::PosRecord*) override { return 0; }
  int nReadKJDicData(const char*, int, UserDicEntry_KJ*, LookupSummary_KJ*, int, int, int) override { return 0; }
  int UserDicRecover_KJ(const char*) override { return 0; }
};

// The windows vector is the whole desktop: it feeds Enumerate and decides which ids IsWindow and
// Post accept.
class FakeWindows final : public TopLevelWindows {
 public:
  struct Posted {
    std::string id;
    std::uint32_t message;
    std::int64_t wparam, lparam;
    bool operator==(const Posted&) const = default;
  };
  std::vector<WindowEntry> windows;
  std::vector<Posted> posted;

  // Returns a copy, so a test may change windows while the caller still walks the earlier list.
  std::vector<WindowEntry> Enumerate() override { return windows; }
  bool IsWindow(const std::string& id) override {
    for (const auto& w : windows) {
      if (w.id == id) return true;
    }
    return false;
  }
  // The message is recorded even when the id is not in the list and the result is false, so failed
  // posts show up in posted as well.
  bool Post(const std::string& id, std::uint32_t message, std::int64_t wparam, std::int64_t lparam) override {
    posted.push_back({id, message, wparam, lparam});
    return IsWindow(id);
  }
};

// Mixes two kinds of fields: answers that a test sets beforehand, such as open_result or
// active_view, and records that the calls write, such as splash or opened.
class FakeAppHost final : public AppHost {
 public:
  struct Posted {
    // Tells PostToView from PostToFrame, as both append to the same vector and so keep their
    // relative order.
    bool to_view;
    std::uint32_t message;
    std::int64_t wparam, lparam;
    bool operator==(const Posted&) const = default;
  };
  bool splash = false, minimised = false, dde_started = false, open_result = true, speech_loads = false;
  std::vector<std::string> opened;
  bool active_view = true, translating = false, dic_edit_open = false;
  // The kinds listed here report a run in progress; an empty set means that none does.
  std::set<ThirdPaneKind> runs_in_progress;
  std::vector<Posted> posted;
  int about_shown = 0;
  std::vector<int> dic_lists;
  struct Help {
    std::string file;
    int command, topic;
    bool operator==(const Help&) const = default;
  };
  std::vector<Help> helps;

  void EnableSplash() override { splash = true; }
  // The path is recorded before the scripted result is returned, so opened also holds attempts
  // that fail.
  bool OpenDocument(const std::string& path) override {
    opened.push_back(path);
    return open_result;
  }
  bool StartDdeServer() override {
    dde_started = true;
    return true;
  }
  void Minimise() override { minimised = true; }
  bool LoadSpeechEngine(const std::string&) override { return speech_loads; }
  bool HasActiveView() const override { return active_view; }
  bool ViewTranslating() const override { return translating; }
  bool DictionaryEditOpen() const override { return dic_edit_open; }
  bool ThirdPaneRunInProgress(ThirdPaneKind kind) const override { return runs_in_progress.contains(kind); }
  void PostToView(std::uint32_t m, std::int64_t w, std::int64_t l) override { posted.push_back({true, m, w, l}); }
  void PostToFrame(std::uint32_t m, std::int64_t w, std::int64_t l) override { posted.push_back({false, m, w, l}); }
  void ShowAboutDialog() override { ++about_shown; }
  void ShowDictionaryList(int mode) override { dic_lists.push_back(mode); }
  void ShowHelp(const std::string& file, int command, int topic) override { helps.push_back({file, command, topic}); }
};

// Stores results in order of arrival, taking over the text and the positions by move.
class RecordingView final : public TranslationView {
 public:
  struct Result {
    // Set by the callback that was invoked, not by the view's own direction field, so a result
    // sent to the wrong callback can be told apart.
    int direction;
    int code;
    std::string text;
    PosBlock positions;
  };
  int direction = kDirectionJK;
  std::vector<Result> results;

  int Direction() const override { return direction; }
  void OnTranslationResultJK(int code, std::string text, PosBlock positions) override {
    results.push_back({kDirectionJK, code, std::move(text), std::move(positions)});
  }
  void OnTranslationResultKJ(int code, std::string text, PosBlock positions) override {
    results.push_back({kDirectionKJ, code, std::move(text), std::move(positions)});
  }
};

// Records each request and answers from a queue: {3, 1} gives 3 once and then 1 for each later
// call, and an empty queue gives 1.
class FakeStreamTranslator final : public StreamTranslatorPort {
 public:
  struct Call {
    int direction;
    std::string source, result;
    // Keeps a missing payload distinct from an empty one.
    std::optional<std::string> payload;
    int mode;
  };
  std::deque<int> answers;  // the last repeats
  std::vector<Call> calls;
  int Translate(int direction, const std::filesystem::path& source, std::optional<std::string> payload,
                const std::filesystem::path& result, int mode) override {
    calls.push_back({direction, source.string(), result.string(), std::move(payload), mode});
    const int answer = answers.empty() ? 1 : answers.front();
    if (answers.size() > 1) answers.pop_front();
    return answer;
  }
};

}  // namespace qvt::editor::testing
