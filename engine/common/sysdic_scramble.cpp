#include "engine/common/sysdic_scramble.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace qvt::engine {

namespace {

// The running value's change is the same for every record: the XOR of the
// per-position values up to i, which repeats every 26 positions. Kept
// written out over the length of a long record, so that a record is the XOR
// of two arrays and a constant, taken eight bytes at a time: opening a
// dictionary runs this over every record.
constexpr std::size_t kPeriod = 26;
constexpr std::size_t kWrittenOut = kPeriod * 16;
struct PositionMasks {
  std::uint8_t mask[kWrittenOut] = {};
  constexpr PositionMasks() {
    std::uint8_t running = 0;
    for (std::size_t i = 0; i < kWrittenOut; ++i) {
      if (i < kPeriod) running ^= static_cast<std::uint8_t>((i % 13) * 5 + 1);
      mask[i] = i < kPeriod ? running : mask[i - kPeriod];
    }
  }
};
constexpr PositionMasks kMasks;

}  // namespace

void ScrambleSysDicRecord(std::span<std::uint8_t> bytes, std::uint32_t record_no) {
  const std::uint8_t start =
      static_cast<std::uint8_t>(record_no & 0xFF) ^ ((record_no & 1) ? kSysDicSeedOdd : kSysDicSeedEven);
  const std::uint64_t start_word = start * 0x0101010101010101ull;
  std::uint8_t* const data = bytes.data();
  for (std::size_t at = 0; at < bytes.size(); at += kWrittenOut) {
    const std::size_t n = std::min(kWrittenOut, bytes.size() - at);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t word, mask;
      std::memcpy(&word, data + at + i, 8);
      std::memcpy(&mask, kMasks.mask + i, 8);
      word ^= mask ^ start_word;
      std::memcpy(data + at + i, &word, 8);
    }
    for (; i < n; ++i) data[at + i] ^= static_cast<std::uint8_t>(kMasks.mask[i] ^ start);
  }
}

}  // namespace qvt::engine
