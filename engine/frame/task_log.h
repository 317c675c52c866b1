#pragma once
// The task log of an engine: a file per date and ten-hour block in the log
// folder, one entry per configuration and per translation, and the
// temporary copy of a source text kept while it is translated (log mode 2).
// Files are named with the engine's prefix ("JK_", "KJ_").
//
// TaskLog holds the log stamp and the task counters; it is not locked
// itself: the engine calls it only under its task lock. The clock is
// injected so that tests can name the moment.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/frame/engine_identity.h"

namespace qvt::frame {

struct LocalTime {
  std::tm tm{};
  unsigned milliseconds = 0;
};

using Clock = std::function<LocalTime()>;
LocalTime current_local_time();

// prefix + %Y%m%d%H%M%S + three millisecond digits (20 characters).
std::string MakeLogStamp(std::string_view prefix, const LocalTime& t);
// The entry header: "%A, %B %d, %X." + milliseconds + ", %Y, TaskNumber = " n "\n",
// in the C locale.
std::string TaskLogHeader(const LocalTime& t, std::int32_t number);

class TaskLog {
 public:
  TaskLog(const EngineIdentity& identity, std::filesystem::path log_folder, Clock clock);

  // Appends an entry and returns the number it carries: `number`, or 1 when
  // the date or ten-hour block changed and a new file was started (the task
  // number then restarts at 1).
  std::int32_t Write(std::string_view text, std::int32_t number, std::string_view suffix);

  // The file entries go to with the given suffix.
  std::filesystem::path file(std::string_view suffix) const;
  const std::string& stamp() const { return stamp_; }

  std::int32_t task_number = 0;   // last translation call written to the log
  std::int32_t active_calls = 0;  // translations in progress

 private:
  const EngineIdentity* identity_;
  std::filesystem::path folder_;
  Clock clock_;
  std::string stamp_;
};

// A uniquely named file prefix + "XXXXXX" in the log folder holding a copy of the
// source while it is translated; removed when destroyed. Move-only.
class SourceCopy {
 public:
  SourceCopy() = default;
  static SourceCopy Create(const EngineIdentity& identity, const std::filesystem::path& log_folder,
                           std::string_view bytes);
  SourceCopy(SourceCopy&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
  SourceCopy& operator=(SourceCopy&& other) noexcept;
  SourceCopy(const SourceCopy&) = delete;
  SourceCopy& operator=(const SourceCopy&) = delete;
  ~SourceCopy() { Remove(); }

  void Remove();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace qvt::frame
