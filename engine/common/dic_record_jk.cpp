#include "engine/common/dic_record_jk.h"

#include <algorithm>

namespace qvt::engine {

std::optional<DicRecord_JK> DicRecord_JK::parse(std::span<const std::uint8_t> bytes) {
  platform::ByteReader in(bytes);
  DicRecord_JK r{};
  read_field(in, r.Headword);
  r.PosGroup = in.u8().value_or(0);
  r.PosEntry = in.u8().value_or(0);
  r.ConjType = in.u8().value_or(0);
  r.ConjForm = in.u8().value_or(0);
  read_field(in, r.Korean);
  read_field(in, r.KoreanAlt);
  read_field(in, r.Attributes);
  read_field(in, r.AuxCode);
  r.Mark = in.i16().value_or(0);
  read_field(in, r.AuxText);
  r.Weight = static_cast<std::int8_t>(in.u8().value_or(0));
  r.Status = static_cast<char>(in.u8().value_or(0));
  r.ConnNo = in.i32().value_or(0);
  r.RecordNo = in.i32().value_or(0);
  if (auto b = in.bytes(sizeof r.Reserved)) std::copy(b->begin(), b->end(), r.Reserved);
  if (!in.ok()) return std::nullopt;
  return r;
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
