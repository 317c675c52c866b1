#pragma once
// What every typed user-dictionary class shares: a record file and its index
// tree opened together under one path stem, a record buffer of the record
// type (the operand of Insert, Rewrite and FindExact, the result of every
// search) and a read buffer (filled by ReadRecord). WordDic_JK, CharDic_JK
// and UserDic_KJ are this with their own file names, sizes and record; what
// they add (the pair bitmap, image mode, record groups) is their own, and
// where they add to an operation they hide the one given here.
//
// Owns its two storages (released on Close and on destruction). One thread
// at a time; several objects may be open on the same files. The cursor of
// the last search is what NextLive and PrevLive continue from.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/common/dic_file_error.h"
#include "engine/common/dic_storage.h"
#include "engine/common/indexed_dic.h"

namespace qvt::engine {

// The files of one kind of dictionary: their sizes and their extensions
// behind the stem.
struct DicFileSet {
  RecordFileLayout data;
  BTreeLayout index;
  std::size_t headword_width;
  std::string_view data_ext;
  std::string_view index_ext;
};

// The record-type-free half: files, header values, entry positions, texts.
class DicFiles {
 public:
  DicFiles(const DicFileSet& set, SameRecordFn same);
  DicFiles(const DicFiles&) = delete;
  DicFiles& operator=(const DicFiles&) = delete;

  // Opens the index (reading its 8 header bytes), then the data file
  // (reading its header), in `mode`. 0, -10, -11, -20, -21. The header
  // contents are not judged: see CheckMagic, Kind, CheckVersion.
  std::int32_t Open(std::string_view stem, const char* mode);
  // The same over storages the caller made (whole-file images, or a
  // storage that fails on purpose in a test). 0, -11, -21.
  std::int32_t OpenStorage(std::string_view stem, std::unique_ptr<DicStorage> index,
                           std::unique_ptr<DicStorage> data);
  void Close();
  bool IsOpen() const { return dic_ != nullptr; }
  // Writes a new, empty index and then data file ("w+b", each flushed); the
  // object stays closed. 0, -10, -12, -20, -22.
  std::int32_t Create(std::string_view stem, std::int16_t kind);

  std::int32_t CheckMagic() const;    // 0 or -40
  std::int32_t CheckVersion() const;  // 0 or -40
  std::int16_t Kind() const;
  std::int16_t RecordLength() const;
  std::int32_t RecordCount() const;
  std::int32_t LiveCount() const;

  // Offset in the index of the child field of the entry of the last
  // successful search; its record number lies 4 bytes behind it.
  std::int32_t EntryPosition() const;
  // Writes `n` as the record number of the entry at `position`; 0 or -12.
  std::int32_t SetEntryRecord(std::int32_t position, std::int32_t n);
  // The record number and key text of the entry at `position`, read afresh
  // from the index; 0 or -11 (also when no entry lies there).
  std::int32_t EntryAt(std::int32_t position, std::int32_t& n, std::string& key);

  // The text that reports `code` (index codes -10..-12, data codes -20..-22
  // and -40), naming the file it concerns; empty for other codes.
  std::string ErrorMessage(std::int32_t code) const;
  // stem + `ext`.
  std::string PathOf(std::string_view ext) const;

 protected:
  IndexedDic* dic() { return dic_.get(); }
  const IndexedDic* dic() const { return dic_.get(); }
  void set_stem(std::string_view stem) { stem_ = stem; }

 private:
  DicFileSet set_;
  DicLayout layout_;
  std::string stem_;
  std::unique_ptr<DicStorage> index_;
  std::unique_ptr<DicStorage> data_;
  std::unique_ptr<IndexedDic> dic_;
};

// The record-typed half. `R` is a plain record with `static
// std::optional<R> parse(span)`, `void write(ByteWriter&) const`,
// `std::string_view headword() const` and a `SameEntry(R, R)` found by
// argument lookup.
template <class R>
class TypedDic : public DicFiles {
 public:
  explicit TypedDic(const DicFileSet& set) : DicFiles(set, &same_record) {}

  // Record n into the read buffer: 0 live, 2 deleted, -21 (also for a number
  // outside 1..RecordCount).
  std::int32_t ReadRecord(std::int32_t n) {
    if (!dic()) return code(DicFileError::DataRead);
    std::int32_t rc = dic()->read_record(n);
    if (rc >= 0) read_ = *R::parse(dic()->found());
    return rc;
  }
  // ReadRecord, then the record (live or deleted) into the record buffer.
  std::int32_t LoadRecord(std::int32_t n) {
    std::int32_t rc = ReadRecord(n);
    if (rc < 0) return rc;
    record_ = read_;
    return 0;
  }
  // The record buffer over record n; the index keeps its key. 0 or -22.
  std::int32_t Rewrite(std::int32_t n) {
    return dic() ? dic()->data().write(n, RecordBytes(record_)) : code(DicFileError::DataWrite);
  }

  // First live record whose headword equals (mode 0) or is not less than
  // (mode 1) the record buffer's: record number, 0, or an error.
  std::int32_t FindFirst(int mode) {
    return dic() ? found(dic()->find_first(record_.headword(), mode)) : code(DicFileError::IndexRead);
  }
  // First live record equal to the record buffer as SameEntry compares.
  std::int32_t FindExact() {
    return dic() ? found(dic()->find_exact(RecordBytes(record_))) : code(DicFileError::IndexRead);
  }
  std::int32_t First() { return dic() ? found(dic()->first()) : code(DicFileError::IndexRead); }
  std::int32_t NextLive() { return dic() ? found(dic()->next_live()) : code(DicFileError::IndexRead); }
  std::int32_t PrevLive() { return dic() ? found(dic()->prev_live()) : code(DicFileError::IndexRead); }
  // Appends the record buffer with placement 0 (before equal headwords) or
  // 1 (behind them); the new record number or an error.
  std::int32_t Insert(int placement) {
    return dic() ? dic()->insert(RecordBytes(record_), placement) : code(DicFileError::DataWrite);
  }
  // Marks record n deleted; 0, -21 or -22.
  std::int32_t Delete(std::int32_t n) { return dic() ? dic()->mark_deleted(n) : code(DicFileError::DataRead); }

  R& Record() { return record_; }
  const R& Record() const { return record_; }
  const R& ReadBuffer() const { return read_; }

 protected:
  // A search's result: the found record into both buffers.
  std::int32_t found(std::int32_t rc) {
    if (rc > 0) {
      read_ = *R::parse(dic()->found());
      record_ = read_;
    }
    return rc;
  }

  R record_{};
  R read_{};

 private:
  static bool same_record(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    auto ra = R::parse(a);
    auto rb = R::parse(b);
    return ra && rb && SameEntry(*ra, *rb);
  }
};

}  // namespace qvt::engine
