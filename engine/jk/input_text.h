#pragma once
// The caller's source text as the Shift-JIS text the driver translates.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/frame/source_text.h"

namespace qvt::jk {

using frame::DecodeEngineUtf8;
using frame::kCodePageEngine;
using frame::kCodePageKs;
using frame::kCodePageUtf16;
using frame::kCodePageUtf8;
using frame::SourceBytes;

// Converts the source into Shift-JIS: UTF-8 (65001) and UTF-16 (1200) are
// converted, characters without a Shift-JIS form becoming "?"; a text that is
// empty or not valid, or whose conversion yields nothing, is used as it is;
// any other code page is taken as Shift-JIS already.
std::string SourceToShiftJis(const char* source, int input_code_page);

}  // namespace qvt::jk
