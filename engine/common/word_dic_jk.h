#pragma once
// WordDic_JK: one open Japanese-to-Korean user dictionary's word files, the
// stem followed by .DDB (records), .DIC (index) and .CCT (pair bitmap). The
// dictionary functions open one for each call and close it before
// returning; the analysis opens one read-only ("rb") for each look-up.
//
// Owns its three files (closed on Close and on destruction) and the whole
// bitmap image. One thread at a time; several objects may be open on the
// same files. The record buffer is the operand of Insert, Rewrite and
// FindExact and receives the result of every search; the cursor of the last
// search is what NextLive and PrevLive continue from.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/common/dic_record_jk.h"
#include "engine/common/dic_storage.h"
#include "engine/common/indexed_dic.h"
#include "engine/common/pair_bitmap.h"

namespace qvt::engine {

class WordDic_JK {
 public:
  WordDic_JK() = default;
  WordDic_JK(const WordDic_JK&) = delete;
  WordDic_JK& operator=(const WordDic_JK&) = delete;

  // "r+b" for writers, "rb" for look-ups. 0, -10, -11, -20, -21, -50, -51,
  // or -40 when a header does not agree with its file (IndexedDic::
  // load_headers). Magic, kind and version are judged by CheckMagic, Kind,
  // CheckVersion.
  std::int32_t Open(std::string_view stem, const char* mode);
  void Close();
  bool IsOpen() const { return dic_ != nullptr; }
  // Writes a new, empty set of three files; the object stays closed.
  // 0, -10, -12, -20, -22, -50, -52.
  std::int32_t Create(std::string_view stem, std::int16_t kind);

  std::int32_t CheckMagic() const;    // 0 or -40
  std::int32_t CheckVersion() const;  // 0 or -40
  // Index and records agree (IndexedDic::check_consistency): 0 or an error.
  std::int32_t CheckConsistency();
  std::int16_t Kind() const;
  std::int16_t RecordLength() const;
  std::int32_t RecordCount() const;
  std::int32_t LiveCount() const;

  // Record n into the read buffer: 0 live, 2 deleted, -21 (also for a
  // number outside 1..RecordCount).
  std::int32_t ReadRecord(std::int32_t n);
  // ReadRecord, then the record (live or deleted) into the record buffer.
  std::int32_t LoadRecord(std::int32_t n);
  // The record buffer over record n; the index keeps its key. 0 or -22.
  std::int32_t Rewrite(std::int32_t n);

  // First live record whose headword equals (mode 0) or is not less than
  // (mode 1) the record buffer's: record number, 0, or an error.
  std::int32_t FindFirst(int mode);
  // First live record equal to the record buffer as SameEntry compares.
  std::int32_t FindExact();
  std::int32_t First();
  std::int32_t NextLive();
  std::int32_t PrevLive();
  // Appends the record buffer with placement 0 (before equal headwords) or
  // 1 (behind them); the new record number or an error.
  std::int32_t Insert(int placement);
  // Marks record n deleted and clears its pair bit when no other live
  // headword has the pair. 0 or an error.
  std::int32_t Delete(std::int32_t n);

  // Offset in the .DIC of the child field of the entry of the last
  // successful search; its record number lies 4 bytes behind it.
  std::int32_t EntryPosition() const;
  // Writes `n` as the record number of the entry at `position`; 0 or -12.
  std::int32_t SetEntryRecord(std::int32_t position, std::int32_t n);
  // The record number and key text of the entry at `position`, read afresh
  // from the .DIC; 0 or -11 (also when no entry lies there).
  std::int32_t EntryAt(std::int32_t position, std::int32_t& n, std::string& key);

  // The text that reports `code`, naming the file the code concerns; empty
  // for other codes. Sounding and showing it belongs to the caller.
  std::string ErrorMessage(std::int32_t code) const;

  DicRecord_JK& Record() { return record_; }
  const DicRecord_JK& Record() const { return record_; }
  const DicRecord_JK& ReadBuffer() const { return read_; }
  const CctBitmap& Bitmap() const { return bitmap_; }

  static CharRange CellRange(DoubleByteChar c) { return engine::CellRange(c); }

 private:
  std::int32_t found(std::int32_t rc);
  std::int32_t set_pair_bit(CctPair pair, bool on);
  // True when some live headword other than the deleted one still begins
  // with characters of `pair`'s classes; an error when the index fails.
  std::int32_t pair_in_use(std::string_view headword);

  DicRecord_JK record_{};
  DicRecord_JK read_{};
  std::string stem_;
  std::unique_ptr<DicFile> index_file_;
  std::unique_ptr<DicFile> data_file_;
  std::unique_ptr<DicFile> bitmap_file_;
  std::unique_ptr<IndexedDic> dic_;
  CctBitmap bitmap_;
};

}  // namespace qvt::engine
