#pragma once
// The fields the word record (dic_record_jk.h) and the one-character record
// (char_record_jk.h) have in common, in the same order and widths from the
// headword to the auxiliary text: read, written, copied and compared once for
// both. Only the headword's width differs; what follows the auxiliary text
// (weight, status and the rest) is each record's own.
//
// Stateless templates over the record type; any thread.
#include <cstring>

#include "engine/common/fixed_field.h"
#include "platform/binary_io.h"

namespace qvt::engine {

// Headword through auxiliary text. A short read leaves `in` failed; the
// caller checks it once after its own fields.
template <class Record>
void read_entry_fields(platform::ByteReader& in, Record& r) {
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
}

template <class Record>
void write_entry_fields(platform::ByteWriter& out, const Record& r) {
  write_field(out, r.Headword);
  out.u8(r.PosGroup);
  out.u8(r.PosEntry);
  out.u8(r.ConjType);
  out.u8(r.ConjForm);
  write_field(out, r.Korean);
  write_field(out, r.KoreanAlt);
  write_field(out, r.Attributes);
  write_field(out, r.AuxCode);
  out.i16(r.Mark);
  write_field(out, r.AuxText);
}

// Everything from the class bytes to the auxiliary text, byte for byte; the
// headword is left to the caller, as its width differs.
template <class To, class From>
void copy_fields_after_headword(To& to, const From& from) {
  static_assert(sizeof to.Korean == sizeof from.Korean && sizeof to.KoreanAlt == sizeof from.KoreanAlt &&
                sizeof to.Attributes == sizeof from.Attributes && sizeof to.AuxCode == sizeof from.AuxCode &&
                sizeof to.AuxText == sizeof from.AuxText);
  to.PosGroup = from.PosGroup;
  to.PosEntry = from.PosEntry;
  to.ConjType = from.ConjType;
  to.ConjForm = from.ConjForm;
  std::memcpy(to.Korean, from.Korean, sizeof to.Korean);
  std::memcpy(to.KoreanAlt, from.KoreanAlt, sizeof to.KoreanAlt);
  std::memcpy(to.Attributes, from.Attributes, sizeof to.Attributes);
  std::memcpy(to.AuxCode, from.AuxCode, sizeof to.AuxCode);
  to.Mark = from.Mark;
  std::memcpy(to.AuxText, from.AuxText, sizeof to.AuxText);
}

// Equal as FindExact compares: headword, the four class bytes, both Korean
// texts, attributes, auxiliary code, number and text.
template <class Record>
bool same_entry_fields(const Record& a, const Record& b) {
  return a.headword() == b.headword() && a.PosGroup == b.PosGroup && a.PosEntry == b.PosEntry &&
         a.ConjType == b.ConjType && a.ConjForm == b.ConjForm && field_text(a.Korean) == field_text(b.Korean) &&
         field_text(a.KoreanAlt) == field_text(b.KoreanAlt) &&
         field_text(a.Attributes) == field_text(b.Attributes) && field_text(a.AuxCode) == field_text(b.AuxCode) &&
         a.Mark == b.Mark && field_text(a.AuxText) == field_text(b.AuxText);
}

}  // namespace qvt::engine
