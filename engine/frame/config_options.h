#pragma once
// What both engines read alike from their configuration records: the three
// user-dictionary paths, the sentence-splitting switches, the log mode with
// its file name, and the message switch. The records differ in layout and
// in options of their own, but name these fields the same, so one reader
// serves both. Texts are copied bounded: up to their terminator, never
// beyond the field less one byte, never ending inside a double-byte
// character; a log name that could leave the log folder is refused (the task
// log is then off).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qvt::frame {

inline constexpr std::size_t kDicPathField = 516;
inline constexpr std::size_t kLogFileNameField = 12;

// The rules of the sentence splitter.
struct SplitRules {
  std::int32_t PeriodOnly = 1;
  std::int32_t QuestionMark = 0;
  std::int32_t ExclamationMark = 0;
  std::int32_t SemicolonMark = 0;
  std::int32_t ColonMark = 0;
  std::int32_t LineFlag = 0;
  std::int32_t LineLength = 0;
};

enum class LogMode { None = 0, TaskLog = 1, SourceCopy = 2 };

// The options of both engines; the defaults are those in force before the
// first configuration. Immutable once published (each translation reads a
// snapshot).
struct FrameOptions {
  SplitRules split;
  LogMode log_mode = LogMode::None;
  std::string log_suffix;  // "_" + LogFileName with the task log, else empty
  bool show_messages = true;
};

template <typename Options>
struct ReadConfig {
  Options options;
  std::array<std::string, 3> dic_paths;
  bool log_name_refused = false;  // the task log was asked for with an unsafe name
};

// The length of the longest prefix of `text` of at most `max` bytes that
// ends on a character boundary of the record's code page.
using BoundedLength = std::size_t (*)(std::string_view text, std::size_t max);

// The text of a fixed field.
std::string FieldText(const char* field, std::size_t width, BoundedLength bounded);
// The log mode of WriteLog and LogFileName.
void ReadLogOption(std::int32_t write_log, const char* log_file_name, BoundedLength bounded, FrameOptions& options,
                   bool& refused);

// The shared fields of a configuration record.
template <typename Record, typename Options>
ReadConfig<Options> ReadCommonConfig(const Record& c, BoundedLength bounded) {
  ReadConfig<Options> read;
  read.dic_paths = {FieldText(c.UserDicPath0, kDicPathField, bounded),
                    FieldText(c.UserDicPath1, kDicPathField, bounded),
                    FieldText(c.UserDicPath2, kDicPathField, bounded)};
  Options& o = read.options;
  o.split = {c.PeriodOnly, c.QuestionMark, c.ExclamationMark, c.SemicolonMark, c.ColonMark, c.LineFlag, c.LineLength};
  o.show_messages = c.ShowMessages != 0;
  ReadLogOption(c.WriteLog, c.LogFileName, bounded, o, read.log_name_refused);
  return read;
}

}  // namespace qvt::frame
