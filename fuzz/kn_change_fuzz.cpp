// KNChange over any text: mode, code of the input, width of the output and
// the output capacity come from the input; the output buffer is exactly the
// capacity chosen, so any write past it is caught.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kana/slimchar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::int32_t mode = in.ConsumeIntegralInRange<std::int32_t>(0, 1);
  const std::int32_t ks_input = in.ConsumeBool() ? 1 : 0;
  const std::int32_t full_width = in.ConsumeBool() ? 1 : 0;
  const auto capacity = in.ConsumeIntegralInRange<std::int32_t>(0, 4096);
  const std::string text = in.ConsumeRemainingBytesAsString();
  const auto length = static_cast<std::int32_t>(text.size());
  const std::int32_t needed = KNChange(mode, text.data(), length, nullptr, 0, ks_input, full_width);
  std::vector<char> out(static_cast<std::size_t>(capacity));
  KNChange(mode, text.data(), length, capacity > 0 ? out.data() : nullptr, capacity, ks_input, full_width);
  if (needed >= 0 && needed < 1 << 20) {
    std::vector<char> exact(static_cast<std::size_t>(needed) + 1);
    if (KNChange(mode, text.data(), length, exact.data(), needed + 1, ks_input, full_width) != 0) __builtin_trap();
  }
  return 0;
}
