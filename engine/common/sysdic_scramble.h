#pragma once
// The scrambling of the system dictionaries' data files, one fixed choice
// for the builder and both engines. Every record (the header counts as record
// 0) is combined with a byte stream that depends only on its record number,
// so records can be read in any order. XOR makes the operation its own
// inverse: the same call scrambles and descrambles.
#include <cstdint>
#include <span>

namespace qvt::engine {

inline constexpr std::uint8_t kSysDicSeedOdd = 0x6D;
inline constexpr std::uint8_t kSysDicSeedEven = 0xB2;

void ScrambleSysDicRecord(std::span<std::uint8_t> bytes, std::uint32_t record_no);

}  // namespace qvt::engine
