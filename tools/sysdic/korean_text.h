#pragma once
// Korean dictionary text between UTF-8 (the sources) and the engine code
// (the records), through KS X 1001 and the engine's own code converter.
#include <optional>
#include <string>
#include <string_view>

namespace qvt::tools {

// Nothing when a character has no place in KS X 1001.
std::optional<std::string> KoreanToEngineCode(std::string_view utf8);
// Nothing when a character has no place in KS X 1001.
std::optional<std::string> KoreanFromEngineCode(std::string_view engine);

}  // namespace qvt::tools
