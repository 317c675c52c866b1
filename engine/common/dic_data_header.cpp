/*
 * Builds, reads and writes the header of a data file. parse and write follow the same field order
 * and cover 24 bytes; the values are passed on unjudged, so a caller must check counts and lengths
 * itself.
 */
#include "engine/common/dic_data_header.h"

#include <algorithm>
#include <cstring>

#include "engine/common/fixed_field.h"

namespace qvt::engine {

DicDataHeader DicDataHeader::make(std::string_view magic, std::int16_t kind, std::int16_t header_length,
                                  std::int16_t record_length) {
  // Zeroing first gives both counts their starting value of 0.
  DicDataHeader h{};
  // A longer magic is cut to two bytes; a shorter one leaves zeros.
  std::memcpy(h.Magic, magic.data(), std::min<std::size_t>(magic.size(), 2));
  h.DicKind = kind;
  h.VersionMajor = 1;
  h.VersionMinor = 0;
  h.HeaderLength = header_length;
  h.RecordLength = record_length;
  return h;
}

std::optional<DicDataHeader> DicDataHeader::parse(std::span<const std::uint8_t> bytes) {
  platform::ByteReader in(bytes);
  DicDataHeader h{};
  read_field(in, h.Magic);
  h.DicKind = in.i16().value_or(0);
  h.VersionMajor = in.i16().value_or(0);
  h.VersionMinor = in.i16().value_or(0);
  if (auto r = in.bytes(sizeof h.Reserved1)) std::copy(r->begin(), r->end(), h.Reserved1);
  h.HeaderLength = in.i16().value_or(0);
  h.RecordLength = in.i16().value_or(0);
  h.RecordCount = in.i32().value_or(0);
  h.DeletedCount = in.i32().value_or(0);
  if (!in.ok()) return std::nullopt;
  return h;
}

void DicDataHeader::write(platform::ByteWriter& out, std::size_t header_length) const {
  write_field(out, Magic);
  out.i16(DicKind);
  out.i16(VersionMajor);
  out.i16(VersionMinor);
  out.bytes(Reserved1);
  out.i16(HeaderLength);
  out.i16(RecordLength);
  out.i32(RecordCount);
  out.i32(DeletedCount);
  // Pads up to the first record: a length of 176 adds 152 zeros.
  if (header_length > kFieldBytes) out.zeros(header_length - kFieldBytes);
}

}  // namespace qvt::engine
