#include "engine/jk/trans_config.h"

#include <string_view>

#include "platform/text_bounds.h"

namespace qvt::jk {
namespace {

// The text of a fixed field: up to its terminator, never beyond the field
// less one byte, and never ending inside a double-byte character.
std::string field_text(const char* field, std::size_t width) {
  const std::string_view raw(field, width);
  return std::string(raw.substr(0, platform::sjis_bounded_length(raw, width - 1)));
}

bool safe_log_name(std::string_view name) {
  return name.find('/') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

}  // namespace

ReadConfig ReadTransConfig(const TransConfig_JK& config) {
  ReadConfig read;
  read.dic_paths = {field_text(config.UserDicPath0, kDicPathField),
                    field_text(config.UserDicPath1, kDicPathField),
                    field_text(config.UserDicPath2, kDicPathField)};
  EngineOptions& o = read.options;
  o.UseKanjiFlag = config.UseKanjiFlag;
  o.UseGairaiFlag = config.UseGairaiFlag;
  o.split = {config.PeriodOnly, config.QuestionMark, config.ExclamationMark, config.SemicolonMark,
             config.ColonMark, config.LineFlag, config.LineLength};
  o.ReservedOption = config.ReservedOption;
  o.show_messages = config.ShowMessages != 0;
  switch (config.WriteLog) {
    case 1: {
      const std::string name = field_text(config.LogFileName, kLogFileNameField);
      if (safe_log_name(name)) {
        o.log_mode = LogMode::TaskLog;
        o.log_suffix = "_" + name;
      } else {
        read.log_name_refused = true;
      }
      break;
    }
    case 2: o.log_mode = LogMode::SourceCopy; break;
    default: break;
  }
  return read;
}

}  // namespace qvt::jk
