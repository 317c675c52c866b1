#include "engine/common/sysdic_scramble.h"

namespace qvt::engine {

void ScrambleSysDicRecord(std::span<std::uint8_t> bytes, std::uint32_t record_no) {
  std::uint8_t running =
      static_cast<std::uint8_t>(record_no & 0xFF) ^ ((record_no & 1) ? kSysDicSeedOdd : kSysDicSeedEven);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    running ^= static_cast<std::uint8_t>((i % 13) * 5 + 1);
    bytes[i] ^= running;
  }
}

}  // namespace qvt::engine
