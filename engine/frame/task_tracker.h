#pragma once
// The task bookkeeping of an engine's exported calls: the task counters,
// the task log entries of configurations and translations, and the
// temporary copy of a source while it is translated (log mode 2), all under
// the engine's task lock.
//
// A translation holds a Task from its start to its end; the Task writes the
// closing entry, removes the source copy and lowers the count of active
// calls when it ends. Every method may be called from any thread at once.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <new>
#include <string>
#include <string_view>

#include "engine/exchange/exchange_formats.h"
#include "engine/frame/config_options.h"
#include "engine/frame/task_log.h"

namespace qvt::frame {

class TaskTracker {
 public:
  TaskTracker(const EngineIdentity& identity, std::filesystem::path log_folder, Clock clock);

  class Task {
   public:
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

   private:
    friend class TaskTracker;
    Task(TaskTracker& tracker, const FrameOptions& options, const char* source, int input_code_page);
    TaskTracker& tracker_;
    const FrameOptions& options_;
    std::int32_t number_ = 0;
    SourceCopy copy_;
  };

  // Starts a translation of `source` (its bytes in `input_code_page`) under
  // `options`, which must outlive the task: counts it, and writes its log
  // entry or keeps a copy of the source as the options ask.
  [[nodiscard]] Task Begin(const FrameOptions& options, const char* source, int input_code_page);

  // Runs a translation's `work` as a task; out of memory it gives 999.
  template <typename Work>
  int Run(const FrameOptions& options, const char* source, int input_code_page, Work work) {
    const Task task = Begin(options, source, input_code_page);
    try {
      return work();
    } catch (const std::bad_alloc&) {
      return engine::kResultNoMemory;
    }
  }

  // The log entry of a configuration (log mode 1 only).
  void LogConfiguration(std::string_view text, const FrameOptions& options);

  // The log's current stamp and the task counters.
  std::string stamp() const;
  std::int32_t task_number() const;
  std::int32_t active_calls() const;

 private:

  const EngineIdentity& identity_;
  std::filesystem::path log_folder_;
  mutable std::mutex lock_;
  TaskLog log_;  // under lock_
};

}  // namespace qvt::frame
