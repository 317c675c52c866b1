/*
 * Converts dictionary text in two steps with EUC-KR in the middle, and gives up on the whole text
 * if a single character had to be substituted.
 */
#include "tools/sysdic/korean_text.h"

#include <stdexcept>

#include "engine/common/engine_codec.h"
#include "platform/code_page.h"

namespace qvt::tools {

namespace {

// Loaded on first use and then shared by both directions; tables that fail to load raise an
// exception instead of an empty result.
const engine::EngineCodec_JK& codec() {
  static const engine::EngineCodec_JK c = [] {
    std::string problem;
    auto loaded = engine::EngineCodec_JK::LoadBuiltin(&problem);
    if (!loaded) throw std::runtime_error("code tables: " + problem);
    return *loaded;
  }();
  return c;
}

}  // namespace

std::optional<std::string> KoreanToEngineCode(std::string_view utf8) {
  auto euc = platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::EucKr);
  if (euc.substitutions) return std::nullopt;
  std::string text = std::move(euc.bytes);
  codec().KsToEngine(text);
  return text;
}

std::optional<std::string> KoreanFromEngineCode(std::string_view engine) {
  std::string euc;
  codec().EngineToKs(euc, engine);
  auto utf8 = platform::convert(euc, platform::CodePage::EucKr, platform::CodePage::Utf8);
  if (utf8.substitutions) return std::nullopt;
  return utf8.bytes;
}

}  // namespace qvt::tools
