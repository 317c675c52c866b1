#pragma once
// A translation's output written into the caller's buffer under the size
// protocol both engines keep: the whole text and its terminator when it
// fits, else result 333 with the size needed (in the code page's units,
// terminator included) and a clean prefix that ends on a character boundary
// and is terminated.
#include <cstdint>
#include <string_view>

namespace qvt::frame {

// Writes `encoded` (in units of `code_page`: bytes, UTF-16LE byte pairs for
// 1200) into `out` of `*size` units. Returns 0 when it fit, else 333 with
// `*size` set to the size needed.
int WriteOutput(std::string_view encoded, int code_page, char* out, std::int32_t* size);

}  // namespace qvt::frame
