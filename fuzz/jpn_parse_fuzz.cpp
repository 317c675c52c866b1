// JpnParse over any intermediate-line text, with the engine's 32,768-byte
// result buffer allocated exactly.
#include <cstdint>
#include <string>
#include <vector>

#include "outside/lexcut/lexcut.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return InitJpnParse("Jkfrdic"); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string lines(reinterpret_cast<const char*>(data), size);  // ends at its first NUL for the parser
  std::vector<char> result(32768);
  JpnParse(0, lines.c_str(), result.data(), 0, 0, 1, 0);
  return 0;
}
