#include "engine/common/sysdic_scramble.h"

namespace qvt::engine {

namespace {

// The running value's change is the same for every record: the XOR of the
// per-position values up to i, which repeats every 26 positions.
struct PositionMasks {
  std::uint8_t mask[26] = {};
  constexpr PositionMasks() {
    std::uint8_t running = 0;
    for (std::size_t i = 0; i < 26; ++i) {
      running ^= static_cast<std::uint8_t>((i % 13) * 5 + 1);
      mask[i] = running;
    }
  }
};
constexpr PositionMasks kMasks;

}  // namespace

void ScrambleSysDicRecord(std::span<std::uint8_t> bytes, std::uint32_t record_no) {
  const std::uint8_t start =
      static_cast<std::uint8_t>(record_no & 0xFF) ^ ((record_no & 1) ? kSysDicSeedOdd : kSysDicSeedEven);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= start ^ kMasks.mask[i % 26];
}

}  // namespace qvt::engine
