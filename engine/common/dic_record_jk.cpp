#include "engine/common/dic_record_jk.h"

#include <algorithm>

#include "engine/common/entry_fields_jk.h"

namespace qvt::engine {

std::optional<DicRecord_JK> DicRecord_JK::parse(std::span<const std::uint8_t> bytes) {
  platform::ByteReader in(bytes);
  DicRecord_JK r{};
  read_entry_fields(in, r);
  r.Weight = static_cast<std::int8_t>(in.u8().value_or(0));
  r.Status = static_cast<char>(in.u8().value_or(0));
  r.ConnNo = in.i32().value_or(0);
  r.RecordNo = in.i32().value_or(0);
  if (auto b = in.bytes(sizeof r.Reserved)) std::copy(b->begin(), b->end(), r.Reserved);
  if (!in.ok()) return std::nullopt;
  return r;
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
