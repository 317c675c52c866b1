#pragma once
// Korean dictionary text between UTF-8 (the sources) and the engine code
// (the records): KS X 1001 Hangul syllables sit in the engine code's rows 16
// to 40 with the same row and cell, in Shift-JIS arithmetic; ASCII stays as
// it is. Other Korean characters have no place in dictionary translations.
#include <optional>
#include <string>
#include <string_view>

namespace qvt::tools {

// Nothing when the text holds a character other than ASCII and KS X 1001 Hangul.
std::optional<std::string> KoreanToEngineCode(std::string_view utf8);
// Nothing for bytes that are not ASCII or engine-code Hangul.
std::optional<std::string> KoreanFromEngineCode(std::string_view engine);

}  // namespace qvt::tools
