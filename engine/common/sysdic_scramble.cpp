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
  // A record's stream is one 26-byte pattern over and over; applied a whole
  // pattern at a time, since opening a dictionary runs this over every record.
  std::uint8_t pattern[26];
  for (std::size_t k = 0; k < 26; ++k) pattern[k] = start ^ kMasks.mask[k];
  std::size_t i = 0;
  for (; i + 26 <= bytes.size(); i += 26)
    for (std::size_t k = 0; k < 26; ++k) bytes[i + k] ^= pattern[k];
  for (std::size_t k = 0; i + k < bytes.size(); ++k) bytes[i + k] ^= pattern[k];
}

}  // namespace qvt::engine
