#pragma once
// The header at the start of every dictionary data file (.DDB, .DB1). The
// fields fill its first 24 bytes; the rest of the header, whose length the
// file itself names (176 for word data, 144 for character data, 336 for the
// Korean-to-Japanese data), is reserved zero. A plain value: copy freely.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/binary_io.h"

namespace qvt::engine {

struct DicDataHeader {
  char Magic[2];            // "JK" or "KJ", no terminator
  std::int16_t DicKind;     // 0 for every user dictionary
  std::int16_t VersionMajor;
  std::int16_t VersionMinor;
  std::uint8_t Reserved1[4];
  std::int16_t HeaderLength;
  std::int16_t RecordLength;
  std::int32_t RecordCount;   // records appended so far, deleted ones included
  std::int32_t DeletedCount;  // records marked deleted
  std::uint8_t Reserved2[152];

  // Bytes that carry fields; the header on disk is at least this long.
  static constexpr std::size_t kFieldBytes = 24;
  static constexpr std::size_t kRecordCountOffset = 16;
  static constexpr std::size_t kDeletedCountOffset = 20;

  // A fresh header as Create writes it.
  static DicDataHeader make(std::string_view magic, std::int16_t kind, std::int16_t header_length,
                            std::int16_t record_length);
  // The fields from the first 24 bytes of `bytes`; nothing when shorter.
  static std::optional<DicDataHeader> parse(std::span<const std::uint8_t> bytes);
  // The fields followed by zeros up to `header_length` bytes (>= 24).
  void write(platform::ByteWriter& out, std::size_t header_length) const;

  std::string_view magic() const { return std::string_view(Magic, 2); }
  // Never below 0 nor above RecordCount, whatever a damaged header holds.
  std::int32_t LiveCount() const {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{RecordCount} - DeletedCount, 0, std::max(RecordCount, 0)));
  }
};

static_assert(sizeof(DicDataHeader) == 176);
static_assert(offsetof(DicDataHeader, Magic) == 0);
static_assert(offsetof(DicDataHeader, DicKind) == 2);
static_assert(offsetof(DicDataHeader, VersionMajor) == 4);
static_assert(offsetof(DicDataHeader, VersionMinor) == 6);
static_assert(offsetof(DicDataHeader, Reserved1) == 8);
static_assert(offsetof(DicDataHeader, HeaderLength) == 12);
static_assert(offsetof(DicDataHeader, RecordLength) == 14);
static_assert(offsetof(DicDataHeader, RecordCount) == DicDataHeader::kRecordCountOffset);
static_assert(offsetof(DicDataHeader, DeletedCount) == DicDataHeader::kDeletedCountOffset);
static_assert(offsetof(DicDataHeader, Reserved2) == DicDataHeader::kFieldBytes);

}  // namespace qvt::engine
