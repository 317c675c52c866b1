// JK_Transfer with everything the caller chooses taken from the input: mode,
// input and output code pages, output size, table capacity and the text.
// The output buffer and the table are allocated exactly to the chosen sizes,
// so a write past either is caught.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/jk/qkjkdll.h"

namespace {

constexpr int kInputPages[] = {932, 65001, 1200};
constexpr int kOutputPages[] = {10932, 949, 65001, 1200, 932};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (QKJK_Start() != 0) __builtin_trap();  // the engine's folder must hold its parts
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int mode = in.ConsumeIntegralInRange(0, 3);
  const int input_page = in.PickValueInArray(kInputPages);
  const int output_page = in.PickValueInArray(kOutputPages);
  const auto output_size = in.ConsumeIntegralInRange<std::int32_t>(0, 8192);
  const auto capacity = in.ConsumeIntegralInRange<std::int32_t>(-1, 400);  // -1: no table
  std::string text = in.ConsumeRemainingBytesAsString();
  text.append(2, '\0');  // a zero UTF-16 unit ends UTF-16 input

  // The size counts UTF-16 units for code page 1200, bytes for the others.
  const std::size_t unit = output_page == 1200 ? 2 : 1;
  auto output = std::make_unique<char[]>(static_cast<std::size_t>(output_size) * unit);
  std::unique_ptr<qvt::engine::PosRecord[]> table;
  if (capacity >= 0) table = std::make_unique<qvt::engine::PosRecord[]>(static_cast<std::size_t>(capacity));
  std::int32_t size_argument = output_size;
  std::int32_t capacity_argument = capacity;
  const int result = JK_Transfer(mode, input_page, output_page, text.c_str(), output.get(), &size_argument,
                                 table.get(), capacity >= 0 ? &capacity_argument : nullptr);
  // A successful call reports the records the table really holds: no more
  // than its capacity, and no fewer than its header counts.
  if (table && capacity > 0 && (result == 0 || result == 1)) {
    if (capacity_argument > capacity) __builtin_trap();
    if (mode != 2 && table[0].target_offset >= capacity_argument) __builtin_trap();
  }
  // One that asks for a larger table asks for more than it had.
  if (table && result == 555 && capacity_argument <= capacity) __builtin_trap();
  return 0;
}
