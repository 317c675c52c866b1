#pragma once
// The Korean-to-Japanese configuration record and the options a translation
// reads.
//
// TransConfig_KJ is the 1596-byte block callers pass by value (the HTML
// translator passes a longer block that begins with it; only these bytes are
// read); its layout is a format shared with the editor and the HTML
// translator. EngineOptions_KJ is the engine's own validated copy, read by
// the reader both engines share: paths bounded at a KS character boundary,
// an unsafe log name refused. Immutable once made; the engine publishes it
// whole and each translation reads a snapshot.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/frame/config_options.h"

namespace qvt::kj {

struct TransConfig_KJ {
  char UserDicPath0[frame::kDicPathField];
  char UserDicPath1[frame::kDicPathField];
  char UserDicPath2[frame::kDicPathField];
  std::int32_t PeriodOnly;
  std::int32_t QuestionMark;
  std::int32_t ExclamationMark;
  std::int32_t SemicolonMark;
  std::int32_t ColonMark;
  std::int32_t LineFlag;
  std::int32_t LineLength;
  std::int32_t WriteLog;
  char LogFileName[frame::kLogFileNameField];
  std::int32_t ShowMessages;
};

static_assert(sizeof(TransConfig_KJ) == 1596);
static_assert(std::is_standard_layout_v<TransConfig_KJ> && std::is_trivially_copyable_v<TransConfig_KJ>);
// The offsets the editor and the HTML translator write at.
#define QVT_KJ_AT(field, offset) static_assert(offsetof(TransConfig_KJ, field) == (offset), #field)
QVT_KJ_AT(UserDicPath0, 0);     QVT_KJ_AT(UserDicPath1, 516);   QVT_KJ_AT(UserDicPath2, 1032);
QVT_KJ_AT(PeriodOnly, 1548);    QVT_KJ_AT(QuestionMark, 1552);  QVT_KJ_AT(ExclamationMark, 1556);
QVT_KJ_AT(SemicolonMark, 1560); QVT_KJ_AT(ColonMark, 1564);     QVT_KJ_AT(LineFlag, 1568);
QVT_KJ_AT(LineLength, 1572);    QVT_KJ_AT(WriteLog, 1576);      QVT_KJ_AT(LogFileName, 1580);
QVT_KJ_AT(ShowMessages, 1592);
#undef QVT_KJ_AT

// The seven options of this engine (no options of its own beyond the shared ones).
using EngineOptions_KJ = frame::FrameOptions;
using ReadConfig_KJ = frame::ReadConfig<EngineOptions_KJ>;

// Reads the record's first 1596 bytes.
ReadConfig_KJ ReadTransConfig_KJ(const TransConfig_KJ& config);

}  // namespace qvt::kj
