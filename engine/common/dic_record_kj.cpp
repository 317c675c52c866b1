/*
 * Turns the 336-byte Korean-to-Japanese record into a struct and back, compares two records as
 * entries, and passes shared fields on within a group. Reading and writing take the fields in the
 * same order, which is the file format, so both must change together.
 */
#include "engine/common/dic_record_kj.h"

#include <cstring>

namespace qvt::engine {

std::optional<DicRecord_KJ> DicRecord_KJ::parse(std::span<const std::uint8_t> bytes) {
  platform::ByteReader in(bytes);
  DicRecord_KJ r{};
  read_field(in, r.Headword);
  r.PosGroup = in.u8().value_or(0);
  r.PosEntry = in.u8().value_or(0);
  r.ConjType = in.u8().value_or(0);
  r.ConjForm = in.u8().value_or(0);
  read_field(in, r.Japanese);
  read_field(in, r.Attributes);
  read_field(in, r.AuxCode);
  r.Mark = in.i16().value_or(0);
  read_field(in, r.AuxText);
  r.Weight = in.i16().value_or(0);
  r.GroupLink = in.i16().value_or(0);
  r.Status = static_cast<char>(in.u8().value_or(0));
  if (auto rest = in.bytes(sizeof r.Reserved)) std::memcpy(r.Reserved, rest->data(), sizeof r.Reserved);
  // The reads above put 0 in place of a missing number instead of stopping, so short input is
  // turned away here: 335 bytes give nothing.
  if (!in.ok()) return std::nullopt;
  return r;
}

void DicRecord_KJ::write(platform::ByteWriter& out) const {
  write_field(out, Headword);
  out.u8(PosGroup);
  out.u8(PosEntry);
  out.u8(ConjType);
  out.u8(ConjForm);
  write_field(out, Japanese);
  write_field(out, Attributes);
  write_field(out, AuxCode);
  out.i16(Mark);
  write_field(out, AuxText);
  out.i16(Weight);
  out.i16(GroupLink);
  out.u8(static_cast<std::uint8_t>(Status));
  out.bytes(Reserved);
}

bool SameEntry(const DicRecord_KJ& a, const DicRecord_KJ& b) {
  // Texts are compared through field_text, so bytes left behind a terminator do not tell entries
  // apart.
  return a.headword() == b.headword() && a.PosGroup == b.PosGroup && a.PosEntry == b.PosEntry &&
         a.ConjType == b.ConjType && a.ConjForm == b.ConjForm && field_text(a.Japanese) == field_text(b.Japanese) &&
         field_text(a.Attributes) == field_text(b.Attributes) && field_text(a.AuxCode) == field_text(b.AuxCode) &&
         a.Mark == b.Mark && field_text(a.AuxText) == field_text(b.AuxText);
}

// PosEntry and Mark stay as they are although SameEntry compares them, so records of one group can
// still differ as entries afterwards.
void CopyGroupShared(DicRecord_KJ& to, const DicRecord_KJ& from) {
  to.PosGroup = from.PosGroup;
  to.ConjType = from.ConjType;
  to.ConjForm = from.ConjForm;
  std::memcpy(to.Japanese, from.Japanese, sizeof to.Japanese);
  std::memcpy(to.Attributes, from.Attributes, sizeof to.Attributes);
  std::memcpy(to.AuxCode, from.AuxCode, sizeof to.AuxCode);
  std::memcpy(to.AuxText, from.AuxText, sizeof to.AuxText);
  to.Weight = from.Weight;
}

}  // namespace qvt::engine
