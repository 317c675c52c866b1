#include "engine/common/char_record_jk.h"

#include <algorithm>
#include <cstring>

namespace qvt::engine {

CharRecord_JK CharRecord_JK::FromWord(const DicRecord_JK& w) {
  CharRecord_JK c{};
  set_field_text(c.Headword, w.headword());
  c.PosGroup = w.PosGroup;
  c.PosEntry = w.PosEntry;
  c.ConjType = w.ConjType;
  c.ConjForm = w.ConjForm;
  std::memcpy(c.Korean, w.Korean, sizeof c.Korean);
  std::memcpy(c.KoreanAlt, w.KoreanAlt, sizeof c.KoreanAlt);
  std::memcpy(c.Attributes, w.Attributes, sizeof c.Attributes);
  std::memcpy(c.AuxCode, w.AuxCode, sizeof c.AuxCode);
  c.Mark = w.Mark;
  std::memcpy(c.AuxText, w.AuxText, sizeof c.AuxText);
  c.Weight = w.Weight;
  c.Status = ' ';
  return c;
}

std::optional<CharRecord_JK> CharRecord_JK::parse(std::span<const std::uint8_t> bytes) {
  platform::ByteReader in(bytes);
  CharRecord_JK r{};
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
  r.Weight = in.i16().value_or(0);
  r.Status = static_cast<char>(in.u8().value_or(0));
  if (auto b = in.bytes(sizeof r.Reserved)) std::copy(b->begin(), b->end(), r.Reserved);
  if (!in.ok()) return std::nullopt;
  return r;
}

void CharRecord_JK::write(platform::ByteWriter& out) const {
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
  out.i16(Weight);
  out.u8(static_cast<std::uint8_t>(Status));
  out.bytes(Reserved);
}

bool SameEntry(const CharRecord_JK& a, const CharRecord_JK& b) {
  return a.headword() == b.headword() && a.PosGroup == b.PosGroup && a.PosEntry == b.PosEntry &&
         a.ConjType == b.ConjType && a.ConjForm == b.ConjForm && field_text(a.Korean) == field_text(b.Korean) &&
         field_text(a.KoreanAlt) == field_text(b.KoreanAlt) &&
         field_text(a.Attributes) == field_text(b.Attributes) && field_text(a.AuxCode) == field_text(b.AuxCode) &&
         a.Mark == b.Mark && field_text(a.AuxText) == field_text(b.AuxText);
}

}  // namespace qvt::engine
