/*
 * Counts an engine's translations and writes their log entries, with one mutex over the counters
 * and the log. Begin makes a Task whose constructor numbers and records the call and whose
 * destructor closes it, so both run once per translation.
 */
#include "engine/frame/task_tracker.h"

#include "engine/frame/source_text.h"

namespace qvt::frame {

// log_folder_ copies the path before log_ moves it, which rests on their order of declaration.
TaskTracker::TaskTracker(const EngineIdentity& identity, std::filesystem::path log_folder, Clock clock)
    : identity_(identity), log_folder_(log_folder), log_(identity, std::move(log_folder), std::move(clock)) {}

TaskTracker::Task TaskTracker::Begin(const FrameOptions& options, const char* source, int input_code_page) {
  return Task(*this, options, source, input_code_page);
}

TaskTracker::Task::Task(TaskTracker& tracker, const FrameOptions& options, const char* source, int input_code_page)
    : tracker_(tracker), options_(options) {
  std::lock_guard lock(tracker_.lock_);
  TaskLog& log = tracker_.log_;
  number_ = ++log.task_number;
  ++log.active_calls;
  if (options.log_mode == LogMode::TaskLog) {
    // Write may start a new file and return 1, having reset the counter to 1; the next task is
    // then 2.
    number_ = log.Write(source != nullptr ? std::string_view(source) : std::string_view{}, number_,
                        options.log_suffix);
  } else if (options.log_mode == LogMode::SourceCopy) {
    copy_ = SourceCopy::Create(tracker_.identity_, tracker_.log_folder_, SourceBytes(source, input_code_page));
  }
}

TaskTracker::Task::~Task() {
  std::lock_guard lock(tracker_.lock_);
  TaskLog& log = tracker_.log_;
  if (options_.log_mode == LogMode::TaskLog) log.Write("Translation is OK", number_, options_.log_suffix);
  copy_.Remove();
  --log.active_calls;
}

void TaskTracker::LogConfiguration(std::string_view text, const FrameOptions& options) {
  if (options.log_mode != LogMode::TaskLog) return;
  std::lock_guard lock(lock_);
  // Passes the count of running translations, not a task number: 0 while none runs.
  log_.Write(text, log_.active_calls, options.log_suffix);
}

std::string TaskTracker::stamp() const {
  std::lock_guard lock(lock_);
  return log_.stamp();
}

std::int32_t TaskTracker::task_number() const {
  std::lock_guard lock(lock_);
  return log_.task_number;
}

std::int32_t TaskTracker::active_calls() const {
  std::lock_guard lock(lock_);
  return log_.active_calls;
}

}  // namespace qvt::frame
