#include "engine/kj/trans_config_kj.h"

#include "platform/text_bounds.h"

namespace qvt::kj {
namespace {

// Korean paths and names are in code page 949.
std::size_t uhc_bounded(std::string_view text, std::size_t max) { return platform::uhc_bounded_length(text, max); }

}  // namespace

ReadConfig_KJ ReadTransConfig_KJ(const TransConfig_KJ& config) {
  return frame::ReadCommonConfig<TransConfig_KJ, EngineOptions_KJ>(config, uhc_bounded);
}

}  // namespace qvt::kj
