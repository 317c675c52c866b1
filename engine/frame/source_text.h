#pragma once
// The code pages the engines' translation calls name, and the source text
// as the caller hands it over.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace qvt::frame {

inline constexpr int kCodePageShiftJis = 932;
inline constexpr int kCodePageKs = 949;
inline constexpr int kCodePageEngine = 10932;
inline constexpr int kCodePageUtf16 = 1200;
inline constexpr int kCodePageUtf8 = 65001;

// UTF-8 as the engines read it: sequences of two to five bytes, every byte
// after the lead 10xxxxxx; sequences of four or more bytes stand for the
// geta mark U+3013. Reading stops at a NUL or the end of `bytes`. Nothing
// when the text is not valid by these rules.
std::optional<std::u16string> DecodeEngineUtf8(std::string_view bytes);

// The source bytes up to their terminator (a zero byte, or a zero UTF-16
// unit for code page 1200) as the caller gave them.
std::string_view SourceBytes(const char* source, int input_code_page);

// The source in the code page `target`: UTF-8 (65001) and UTF-16 (1200) are
// converted, characters without a form in `target` becoming "?"; a text that
// is empty or not valid, or whose conversion yields nothing, is used as it
// is; any other code page is taken as `target` already.
std::string SourceInCodePage(const char* source, int input_code_page, platform::CodePage target);

}  // namespace qvt::frame
