#include "engine/common/dic_record_jk.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/common/entry_fields_jk.h"

namespace qvt::engine {

namespace {

// Copies a text field from `bytes` at `at` and moves past it.
template <std::size_t N>
void take_field(std::span<const std::uint8_t> bytes, std::size_t& at, char (&field)[N]) {
  std::memcpy(field, bytes.data() + at, N);
  at += N;
}

}  // namespace

// Read field by field at fixed offsets after one length check: the analysis
// parses every record its look-ups return.
std::optional<DicRecord_JK> DicRecord_JK::parse(std::span<const std::uint8_t> bytes) {
  DicRecord_JK r;
  if (!parse(bytes, r)) return std::nullopt;
  return r;
}

bool DicRecord_JK::parse(std::span<const std::uint8_t> bytes, DicRecord_JK& r) {
  if (bytes.size() < kSize) return false;
  // The struct is laid out as the record (its offsets are asserted), so on
  // a little-endian machine the record is the struct's bytes.
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&r, bytes.data(), kSize);
    return true;
  }
  std::size_t at = 0;
  take_field(bytes, at, r.Headword);
  r.PosGroup = bytes[at++];
  r.PosEntry = bytes[at++];
  r.ConjType = bytes[at++];
  r.ConjForm = bytes[at++];
  take_field(bytes, at, r.Korean);
  take_field(bytes, at, r.KoreanAlt);
  take_field(bytes, at, r.Attributes);
  take_field(bytes, at, r.AuxCode);
  r.Mark = static_cast<std::int16_t>(platform::load_u16(bytes, at));
  at += 2;
  take_field(bytes, at, r.AuxText);
  r.Weight = static_cast<std::int8_t>(bytes[at++]);
  r.Status = static_cast<char>(bytes[at++]);
  r.ConnNo = static_cast<std::int32_t>(platform::load_u32(bytes, at));
  at += 4;
  r.RecordNo = static_cast<std::int32_t>(platform::load_u32(bytes, at));
  at += 4;
  std::memcpy(r.Reserved, bytes.data() + at, sizeof r.Reserved);
  return true;
}

void DicRecord_JK::write(platform::ByteWriter& out) const {
  write_entry_fields(out, *this);
  out.u8(static_cast<std::uint8_t>(Weight));
  out.u8(static_cast<std::uint8_t>(Status));
  out.i32(ConnNo);
  out.i32(RecordNo);
  out.bytes(Reserved);
}

bool SameEntry(const DicRecord_JK& a, const DicRecord_JK& b) { return same_entry_fields(a, b); }

}  // namespace qvt::engine
