/*
 * Reads, appends and marks fixed-length records through a DicStorage, addressing them by number
 * from the header that load_header keeps in memory. Nothing can be reached before load_header
 * succeeds, and each change of a count goes to the file first and into the held header after it.
 * Status and deleted-count writes are left unflushed, so the caller ends such a series with
 * flush().
 */
#include "engine/common/record_file.h"

#include <limits>

namespace qvt::engine {

namespace {
constexpr std::int32_t kRead = -21;
constexpr std::int32_t kWrite = -22;

std::vector<std::uint8_t> le32(std::int32_t v) {
  platform::ByteWriter w;
  w.i32(v);
  return w.take();
}
}  // namespace

std::int32_t RecordFile::format(DicStorage& storage, const RecordFileLayout& layout, std::int16_t kind) {
  platform::ByteWriter out;
  DicDataHeader::make(layout.magic, kind, layout.header_length, layout.record_length)
      .write(out, static_cast<std::size_t>(layout.header_length));
  std::vector<std::uint8_t> filler(static_cast<std::size_t>(layout.record_length), kFillerByte);
  out.bytes(filler);
  if (!storage.write_at(0, out.data()) || !storage.flush()) return kWrite;
  return 0;
}

std::int32_t RecordFile::load_header() {
  // Cleared first, so a failed reload blocks record access instead of leaving the old header in
  // use.
  loaded_ = false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(layout_.header_length));
  if (!storage_.read_at(0, bytes)) return kRead;
  auto h = DicDataHeader::parse(bytes);
  if (!h) return kRead;
  header_ = *h;
  loaded_ = true;
  return 0;
}

std::int32_t RecordFile::check_header() {
  constexpr std::int32_t kBadContent = -40;
  // The addressable test also rules out a negative RecordCount, which the unsigned size
  // calculation below would turn into a huge number.
  if (!addressable() || header_.DeletedCount < 0 || header_.DeletedCount > header_.RecordCount) return kBadContent;
  const auto size = storage_.size();
  if (!size) return kRead;
  const std::uint64_t records_end = static_cast<std::uint64_t>(header_.HeaderLength) +
                                    record_length() * static_cast<std::uint64_t>(header_.RecordCount);
  if (*size != records_end && *size != records_end + record_length()) return kBadContent;
  return 0;
}

bool RecordFile::addressable() const {
  return loaded_ && header_.RecordLength == layout_.record_length &&
         header_.HeaderLength >= static_cast<std::int16_t>(DicDataHeader::kFieldBytes) && header_.RecordCount >= 0;
}

std::uint64_t RecordFile::offset_of(std::int32_t n) const {
  // Widened before multiplying, so large files do not overflow 32 bits. Record 1 starts right at
  // HeaderLength.
  return static_cast<std::uint64_t>(header_.HeaderLength) +
         static_cast<std::uint64_t>(header_.RecordLength) * static_cast<std::uint64_t>(n - 1);
}

std::int32_t RecordFile::read(std::int32_t n, std::span<std::uint8_t> out) {
  if (!contains(n) || out.size() != record_length()) return kRead;
  if (!storage_.read_at(offset_of(n), out)) return kRead;
  // Any status byte other than a blank counts as deleted, and `out` is filled in that case too.
  return out[layout_.status_offset] == static_cast<std::uint8_t>(kRecordLive) ? 0 : 2;
}

std::int32_t RecordFile::write(std::int32_t n, std::span<const std::uint8_t> record) {
  if (!contains(n) || record.size() != record_length()) return kWrite;
  if (!storage_.write_at(offset_of(n), record) || !storage_.flush()) return kWrite;
  return 0;
}

std::int32_t RecordFile::append(std::span<const std::uint8_t> record) {
  if (!addressable() || record.size() != record_length() ||
      header_.RecordCount == std::numeric_limits<std::int32_t>::max())
    return kWrite;
  std::int32_t n = header_.RecordCount + 1;
  // The count goes out before the record. If the writing stops here, slot n still holds the old
  // filler where there was one, and its 0x1A status byte reads as deleted.
  if (!storage_.write_at(DicDataHeader::kRecordCountOffset, le32(n))) return kWrite;
  header_.RecordCount = n;
  std::vector<std::uint8_t> filler(record_length(), kFillerByte);
  // The record overwrites the old filler, so a new one is written in slot n + 1.
  if (!storage_.write_at(offset_of(n), record) || !storage_.write_at(offset_of(n + 1), filler) ||
      !storage_.flush())
    return kWrite;
  return n;
}

std::int32_t RecordFile::write_status(std::int32_t n, char status) {
  if (!contains(n)) return kWrite;
  std::uint8_t b = static_cast<std::uint8_t>(status);
  if (!storage_.write_at(offset_of(n) + layout_.status_offset, std::span(&b, 1))) return kWrite;
  return 0;
}

std::int32_t RecordFile::add_deleted(std::int32_t count) {
  // The limit is compared by subtraction, because adding first could itself overflow.
  if (!loaded_ || count < 0 || header_.DeletedCount > std::numeric_limits<std::int32_t>::max() - count)
    return kWrite;
  std::int32_t deleted = header_.DeletedCount + count;
  if (!storage_.write_at(DicDataHeader::kDeletedCountOffset, le32(deleted))) return kWrite;
  header_.DeletedCount = deleted;
  return 0;
}

}  // namespace qvt::engine
