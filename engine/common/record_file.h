#pragma once
// A dictionary data file: a DicDataHeader followed by fixed-length records
// numbered from 1 and one filler record of 0x1A bytes behind the last. Records
// are appended and never moved; a deleted record only carries a mark in its
// status byte. The layout (magic, lengths, status byte) is a parameter, so the
// word, character and Korean-to-Japanese data files are configurations.
//
// Borrows its storage, which must outlive it; one thread at a time. The
// header and record lengths are read from the file and used for addressing,
// but a record length other than the layout's, or a header shorter than its
// fields, makes every record access fail rather than read into or write from
// a buffer of the wrong size.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/common/dic_data_header.h"
#include "engine/common/dic_storage.h"

namespace qvt::engine {

struct RecordFileLayout {
  std::string_view magic;
  std::int16_t header_length;
  std::int16_t record_length;
  std::size_t status_offset;
};

inline constexpr char kRecordLive = ' ';
inline constexpr char kRecordDeleted = '*';
inline constexpr std::uint8_t kFillerByte = 0x1A;

class RecordFile {
 public:
  RecordFile(const RecordFileLayout& layout, DicStorage& storage) : layout_(layout), storage_(storage) {}

  // Writes the header of a new file and the filler record, then flushes.
  // 0 or -22.
  static std::int32_t format(DicStorage& storage, const RecordFileLayout& layout, std::int16_t kind);

  // Reads the header (the layout's header length); 0 or -21. The contents
  // are not judged here: see check_header, and CheckMagic / CheckVersion of
  // the callers.
  std::int32_t load_header();
  // Judges the loaded header against the layout and the storage's size: the
  // layout's record length, a header at least as long as its fields, counts
  // that are not negative with no more records deleted than appended, and
  // exactly RecordCount records behind the header, with or without the
  // filler record. A header that fails would make appends write far behind
  // the records or counts go wrong; 0 or -40.
  std::int32_t check_header();
  const DicDataHeader& header() const { return header_; }

  // 0 when record n is live, 2 when deleted, -21 when it cannot be read or n
  // is outside 1..RecordCount.
  std::int32_t read(std::int32_t n, std::span<std::uint8_t> out);
  // Writes over record n and flushes; 0 or -22.
  std::int32_t write(std::int32_t n, std::span<const std::uint8_t> record);
  // Appends a record behind the last one and rewrites the filler behind it;
  // the new record number or -22.
  std::int32_t append(std::span<const std::uint8_t> record);
  // Writes `status` into record n's status byte without flushing; 0 or -22.
  std::int32_t write_status(std::int32_t n, char status);
  // Adds `count` to DeletedCount and writes it without flushing; 0 or -22.
  std::int32_t add_deleted(std::int32_t count);
  bool flush() { return storage_.flush(); }

  bool contains(std::int32_t n) const { return addressable() && n >= 1 && n <= header_.RecordCount; }
  std::size_t record_length() const { return static_cast<std::size_t>(layout_.record_length); }
  std::size_t status_offset() const { return layout_.status_offset; }

 private:
  bool addressable() const;
  std::uint64_t offset_of(std::int32_t n) const;

  RecordFileLayout layout_;
  DicStorage& storage_;
  DicDataHeader header_{};
  bool loaded_ = false;
};

}  // namespace qvt::engine
