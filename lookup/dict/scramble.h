#pragma once
// The byte scrambling of the look-up dictionary's data files. A byte's
// scrambling depends only on its absolute position in its file, so any range
// can be read and descrambled on its own. The writer and every reader use
// these functions; a change of table changes the file format.
#include <cstdint>
#include <span>

namespace qvt::lookup {

// Stored byte b at position p reads as (b - T[(p >> 8) & 255]) ^ T[p & 255].
std::uint8_t DescrambleByte(std::uint8_t stored, std::uint64_t position);
std::uint8_t ScrambleByte(std::uint8_t plain, std::uint64_t position);

// In place, for bytes that start at file position `position`.
void Descramble(std::span<std::uint8_t> bytes, std::uint64_t position);
void Scramble(std::span<std::uint8_t> bytes, std::uint64_t position);

}  // namespace qvt::lookup
