/*
 * Turns fixed-width configuration fields into strings and the log switch into a log mode. A task
 * log is set only when its name passes the check; otherwise the mode stays as it was and the
 * caller's flag is raised.
 */
#include "engine/frame/config_options.h"

namespace qvt::frame {
namespace {

bool safe_log_name(std::string_view name) {
  return name.find('/') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

}  // namespace

std::string FieldText(const char* field, std::size_t width, BoundedLength bounded) {
  // The width must be at least 1, since width - 1 would wrap around at 0.
  const std::string_view raw(field, width);
  return std::string(raw.substr(0, bounded(raw, width - 1)));
}

void ReadLogOption(std::int32_t write_log, const char* log_file_name, BoundedLength bounded, FrameOptions& o,
                   bool& refused) {
  switch (write_log) {
    case 1: {
      const std::string name = FieldText(log_file_name, kLogFileNameField, bounded);
      if (safe_log_name(name)) {
        o.log_mode = LogMode::TaskLog;
        o.log_suffix = "_" + name;
      } else {
        refused = true;
      }
      break;
    }
    case 2: o.log_mode = LogMode::SourceCopy; break;
    default: break;
  }
}

}  // namespace qvt::frame
