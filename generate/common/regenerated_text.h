#pragma once
// Handing a regenerated sentence to the caller's buffer: whole when it
// fits, else cut between characters two bytes before the buffer's end.
#include <cstddef>
#include <cstring>
#include <string_view>

#include "platform/text_bounds.h"

namespace qvt::gen {

// `result` when the whole text fitted, -1 when it was cut or there was no
// room at all (then nothing is written, or only the terminator).
inline int CopyRegeneratedText(std::string_view text, char* output, int outSize, int result) {
  if (output == nullptr || outSize <= 0) return -1;
  if (text.size() < static_cast<std::size_t>(outSize)) {
    std::memcpy(output, text.data(), text.size());
    output[text.size()] = '\0';
    return result;
  }
  std::size_t keep = outSize >= 2 ? static_cast<std::size_t>(outSize) - 2 : 0;
  keep = platform::sjis_bounded_length(text, keep);
  std::memcpy(output, text.data(), keep);
  output[keep] = '\0';
  return -1;
}

}  // namespace qvt::gen
