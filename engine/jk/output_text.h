#pragma once
// The engine-code result in the caller's output code page, written into the
// caller's buffer under the size protocol: the whole text and its terminator
// when it fits, else result 333 with the size needed (in the code page's
// units, terminator included) and a clean prefix that ends on a character
// boundary and is terminated.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/exchange/exchange_formats.h"
#include "engine/frame/output_buffer.h"
#include "engine/jk/engine_parts.h"

namespace qvt::jk {

// The output in the units of `code_page` (bytes; UTF-16LE bytes for 1200),
// without terminator; false for an unsupported code page.
bool EncodeOutput(const TextCodec& codec, std::string_view engine_text, int code_page, std::string& encoded);

using frame::WriteOutput;

}  // namespace qvt::jk
