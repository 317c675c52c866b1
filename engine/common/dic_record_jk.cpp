#include "engine/common/dic_record_jk.h"

#include <algorithm>
#include <cstring>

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
  write_field(out, Headword);
  out.u8(PosGroup);
  out.u8(PosEntry);
  out.u8(ConjType);
  out.u8(ConjForm);
  write_field(out, Korean);
  write_field(out, KoreanAlt);
  write_field(out, Attributes);
  write_field(out, AuxCode);
  out.i16(Mark);
  write_field(out, AuxText);
  out.u8(static_cast<std::uint8_t>(Weight));
  out.u8(static_cast<std::uint8_t>(Status));
  out.i32(ConnNo);
  out.i32(RecordNo);
  out.bytes(Reserved);
}

bool SameEntry(const DicRecord_JK& a, const DicRecord_JK& b) {
  return a.headword() == b.headword() && a.PosGroup == b.PosGroup && a.PosEntry == b.PosEntry &&
         a.ConjType == b.ConjType && a.ConjForm == b.ConjForm && field_text(a.Korean) == field_text(b.Korean) &&
         field_text(a.KoreanAlt) == field_text(b.KoreanAlt) &&
         field_text(a.Attributes) == field_text(b.Attributes) && field_text(a.AuxCode) == field_text(b.AuxCode) &&
         a.Mark == b.Mark && field_text(a.AuxText) == field_text(b.AuxText);
}

}  // namespace qvt::engine
