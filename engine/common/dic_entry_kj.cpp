/*
 * Fills an entry either from raw bytes at fixed offsets or from a user record field by field. Both
 * ways give the same struct, but only parse takes the connection and record numbers from its
 * source.
 */
#include "engine/common/dic_entry_kj.h"

#include <algorithm>
#include <cstring>

namespace qvt::engine {
namespace {

// The array's own size sets the length copied; the caller must have checked that the bytes reach
// that far.
template <std::size_t N>
void take(std::span<const std::uint8_t> bytes, std::size_t at, char (&field)[N]) {
  std::memcpy(field, bytes.data() + at, N);
}

}  // namespace

bool DicEntry_KJ::parse(std::span<const std::uint8_t> bytes, DicEntry_KJ& e) {
  // On a short input the entry is left untouched.
  if (bytes.size() < DicRecord_KJ::kSize) return false;
  take(bytes, 0, e.Headword);
  e.PosGroup = bytes[202];
  e.PosEntry = bytes[203];
  e.ConjType = bytes[204];
  e.ConjForm = bytes[205];
  take(bytes, 206, e.Japanese);
  take(bytes, 288, e.Attributes);
  take(bytes, 298, e.AuxCode);
  e.Mark = static_cast<std::int16_t>(platform::load_u16(bytes, 304));
  take(bytes, 306, e.AuxText);
  e.Weight = static_cast<std::int16_t>(platform::load_u16(bytes, 320));
  e.Unused1[0] = bytes[322];
  e.Unused1[1] = bytes[323];
  e.ConnNo = static_cast<std::int32_t>(platform::load_u32(bytes, 324));
  e.RecordNo = static_cast<std::int32_t>(platform::load_u32(bytes, 328));
  // A stored record of 336 bytes leaves 4 to copy and an output entry of 340 leaves 8; the check
  // above keeps the subtraction from wrapping.
  const std::size_t rest = std::min<std::size_t>(bytes.size() - 332, sizeof e.Unused2);
  std::memset(e.Unused2, 0, sizeof e.Unused2);
  std::memcpy(e.Unused2, bytes.data() + 332, rest);
  return true;
}

DicEntry_KJ DicEntry_KJ::FromUserRecord(const DicRecord_KJ& r) {
  DicEntry_KJ e;
  std::memcpy(e.Headword, r.Headword, sizeof e.Headword);
  e.PosGroup = r.PosGroup;
  e.PosEntry = r.PosEntry;
  e.ConjType = r.ConjType;
  e.ConjForm = r.ConjForm;
  std::memcpy(e.Japanese, r.Japanese, sizeof e.Japanese);
  std::memcpy(e.Attributes, r.Attributes, sizeof e.Attributes);
  std::memcpy(e.AuxCode, r.AuxCode, sizeof e.AuxCode);
  e.Mark = r.Mark;
  std::memcpy(e.AuxText, r.AuxText, sizeof e.AuxText);
  e.Weight = r.Weight;
  e.ConnNo = -1;
  e.RecordNo = 0;
  return e;
}

}  // namespace qvt::engine
