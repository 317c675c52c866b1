// HanModerate over any morpheme and parse texts, with the output buffer and
// the word-position table allocated exactly to sizes taken from the input;
// then ReHanModerate over the table it filled, its word records (not its
// header) changed by the rest of the input, as an editor may change them.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generate/korean/han_moderate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int first = in.ConsumeIntegralInRange(-0, 3);
  const auto output_size = in.ConsumeIntegralInRange(1, 4096);
  const auto capacity = in.ConsumeIntegralInRange(0, 320);
  const auto regenerate_size = in.ConsumeIntegralInRange(1, 4096);
  const std::string morphemes = in.ConsumeRandomLengthString(16384);
  const std::string parse = in.ConsumeRandomLengthString(16384);
  const std::vector<std::uint8_t> edits = in.ConsumeRemainingBytes<std::uint8_t>();

  auto output = std::make_unique<char[]>(static_cast<std::size_t>(output_size));
  auto table = std::make_unique<qvt::engine::PosRecord[]>(static_cast<std::size_t>(capacity));
  int count = capacity;
  const int result = HanModerate(first, morphemes.c_str(), parse.c_str(), output.get(), table.get(), &count, 1,
                                 output_size);
  if (result != 0 || capacity < 1) return 0;
  // Each edit is a record, an offset inside its word part and a byte.
  auto* bytes = reinterpret_cast<std::uint8_t*>(table.get());
  constexpr std::size_t kWordPart = 20;
  for (std::size_t i = 0; i + 3 <= edits.size() && capacity > 1; i += 3) {
    const std::size_t record = 1 + edits[i] % static_cast<std::size_t>(capacity - 1);
    const std::size_t offset = kWordPart + edits[i + 1] % (sizeof(qvt::engine::PosRecord) - kWordPart);
    bytes[record * sizeof(qvt::engine::PosRecord) + offset] = edits[i + 2];
  }
  auto regenerated = std::make_unique<char[]>(static_cast<std::size_t>(regenerate_size));
  ReHanModerate(regenerated.get(), regenerate_size, table.get());
  return 0;
}
