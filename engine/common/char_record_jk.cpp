/*
 * Converts the one-character record between its source word record, the struct and its bytes;
 * parse and write must visit the fields in the same order, because the bytes carry no tags.
 */
#include "engine/common/char_record_jk.h"

#include <algorithm>

#include "engine/common/entry_fields_jk.h"

namespace qvt::engine {

CharRecord_JK CharRecord_JK::FromWord(const DicRecord_JK& w) {
  CharRecord_JK c{};
  set_field_text(c.Headword, w.headword());
  copy_fields_after_headword(c, w);
  c.Weight = w.Weight;
  // The copy starts live, whatever status the word record has.
  c.Status = ' ';
  return c;
}

std::optional<CharRecord_JK> CharRecord_JK::parse(std::span<const std::uint8_t> bytes) {
  platform::ByteReader in(bytes);
  CharRecord_JK r{};
  read_entry_fields(in, r);
  r.Weight = in.i16().value_or(0);
  r.Status = static_cast<char>(in.u8().value_or(0));
  if (auto b = in.bytes(sizeof r.Reserved)) std::copy(b->begin(), b->end(), r.Reserved);
  // Truncation is judged once here, so the zero fallbacks above never reach a caller.
  if (!in.ok()) return std::nullopt;
  return r;
}

void CharRecord_JK::write(platform::ByteWriter& out) const {
  write_entry_fields(out, *this);
  out.i16(Weight);
  out.u8(static_cast<std::uint8_t>(Status));
  out.bytes(Reserved);
}

bool SameEntry(const CharRecord_JK& a, const CharRecord_JK& b) { return same_entry_fields(a, b); }

}  // namespace qvt::engine
