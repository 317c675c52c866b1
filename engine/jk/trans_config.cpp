/*
 * Turns the caller's record into the engine's options: the shared frame reader handles the common
 * fields, and the three flags particular to this engine are copied unchanged, without a range
 * check.
 */
#include "engine/jk/trans_config.h"

#include "platform/text_bounds.h"

namespace qvt::jk {
namespace {

std::size_t sjis_bounded(std::string_view text, std::size_t max) { return platform::sjis_bounded_length(text, max); }

}  // namespace

ReadConfig ReadTransConfig(const TransConfig_JK& config) {
  ReadConfig read = frame::ReadCommonConfig<TransConfig_JK, EngineOptions>(config, sjis_bounded);
  read.options.UseKanjiFlag = config.UseKanjiFlag;
  read.options.UseGairaiFlag = config.UseGairaiFlag;
  read.options.ReservedOption = config.ReservedOption;
  return read;
}

}  // namespace qvt::jk
