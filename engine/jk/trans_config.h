#pragma once
// The engine configuration record and the options a translation reads.
//
// TransConfig_JK is the 1608-byte block callers pass by value; its layout is
// a format shared with the editor and the HTML translator. EngineOptions is
// the engine's own validated copy: texts are copied bounded, a log name that
// could leave the log folder is refused. An EngineOptions is immutable once
// made; the engine publishes it whole under a lock (see engine.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/frame/config_options.h"

namespace qvt::jk {

using frame::kDicPathField;
using frame::kLogFileNameField;

struct TransConfig_JK {
  char UserDicPath0[kDicPathField];
  char UserDicPath1[kDicPathField];
  char UserDicPath2[kDicPathField];
  std::int32_t UseKanjiFlag;
  std::int32_t UseGairaiFlag;
  std::int32_t PeriodOnly;
  std::int32_t QuestionMark;
  std::int32_t ExclamationMark;
  std::int32_t SemicolonMark;
  std::int32_t ColonMark;
  std::int32_t LineFlag;
  std::int32_t LineLength;
  std::int32_t ReservedOption;
  std::int32_t WriteLog;
  char LogFileName[kLogFileNameField];
  std::int32_t ShowMessages;
};

static_assert(sizeof(TransConfig_JK) == 1608);
static_assert(std::is_standard_layout_v<TransConfig_JK> && std::is_trivially_copyable_v<TransConfig_JK>);
static_assert(offsetof(TransConfig_JK, UserDicPath0) == 0);
static_assert(offsetof(TransConfig_JK, UserDicPath1) == 516);
static_assert(offsetof(TransConfig_JK, UserDicPath2) == 1032);
static_assert(offsetof(TransConfig_JK, UseKanjiFlag) == 1548);
static_assert(offsetof(TransConfig_JK, UseGairaiFlag) == 1552);
static_assert(offsetof(TransConfig_JK, PeriodOnly) == 1556);
static_assert(offsetof(TransConfig_JK, QuestionMark) == 1560);
static_assert(offsetof(TransConfig_JK, ExclamationMark) == 1564);
static_assert(offsetof(TransConfig_JK, SemicolonMark) == 1568);
static_assert(offsetof(TransConfig_JK, ColonMark) == 1572);
static_assert(offsetof(TransConfig_JK, LineFlag) == 1576);
static_assert(offsetof(TransConfig_JK, LineLength) == 1580);
static_assert(offsetof(TransConfig_JK, ReservedOption) == 1584);
static_assert(offsetof(TransConfig_JK, WriteLog) == 1588);
static_assert(offsetof(TransConfig_JK, LogFileName) == 1592);
static_assert(offsetof(TransConfig_JK, ShowMessages) == 1604);

using frame::LogMode;
using frame::SplitRules;

// What a translation reads of the configuration; the defaults are those in
// force before the first configuration.
struct EngineOptions : frame::FrameOptions {
  std::int32_t UseKanjiFlag = 0;
  std::int32_t UseGairaiFlag = 0;
  std::int32_t ReservedOption = 0;
};

using ReadConfig = frame::ReadConfig<EngineOptions>;

// Reads the record: paths up to their terminator, at most 515 bytes, cut at a
// character boundary; a LogFileName of at most 11 bytes that contains no "/"
// and no ".." (otherwise the task log is switched off).
ReadConfig ReadTransConfig(const TransConfig_JK& config);

}  // namespace qvt::jk
