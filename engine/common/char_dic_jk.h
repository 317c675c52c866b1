#pragma once
// CharDic_JK: the character pair of a Japanese-to-Korean user dictionary, the
// stem followed by .DB1 (records) and .DC1 (index), holding once more every
// word whose headword is one double-byte character. File mode reads and
// writes the files; image mode reads both files whole into memory for one
// look-up of the analysis and never writes.
//
// Owns its two files or images (released on Close / CloseImage and on
// destruction). One thread at a time; an image-mode object shares nothing
// with other objects.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/common/char_record_jk.h"
#include "engine/common/dic_storage.h"
#include "engine/common/indexed_dic.h"

namespace qvt::engine {

class CharDic_JK {
 public:
  CharDic_JK() = default;
  CharDic_JK(const CharDic_JK&) = delete;
  CharDic_JK& operator=(const CharDic_JK&) = delete;

  // File mode: "r+b" for writers, "rb" for readers. 0, -10, -11, -20, -21,
  // or -40 when a header does not agree with its file.
  std::int32_t Open(std::string_view stem, const char* mode = "r+b");
  void Close();
  // A new, empty pair; the object stays closed. 0, -10, -12, -20, -22.
  std::int32_t Create(std::string_view stem, std::int16_t kind);

  std::int32_t CheckMagic() const;    // 0 or -40
  std::int32_t CheckVersion() const;  // 0 or -40
  // Index and records agree (IndexedDic::check_consistency): 0 or an error.
  std::int32_t CheckConsistency();
  std::int16_t Kind() const;
  std::int16_t RecordLength() const;
  std::int32_t RecordCount() const;
  std::int32_t LiveCount() const;

  std::int32_t ReadRecord(std::int32_t n);  // 0 live, 2 deleted, -21
  std::int32_t LoadRecord(std::int32_t n);  // 0 or -21
  std::int32_t Rewrite(std::int32_t n);     // 0 or -22
  std::int32_t FindExact();
  std::int32_t First();
  std::int32_t NextLive();
  std::int32_t Insert(int placement);
  // Marks record n deleted; 0, -21 or -22.
  std::int32_t Delete(std::int32_t n);
  std::int32_t EntryPosition() const;
  std::int32_t SetEntryRecord(std::int32_t position, std::int32_t n);

  // Image mode. 0, -10, -11, -20, -21; on failure nothing stays held.
  std::int32_t OpenImage(std::string_view stem);
  std::int32_t FindFirstImage(int mode);
  std::int32_t NextLiveImage();
  void CloseImage() { Close(); }

  std::string ErrorMessage(std::int32_t code) const;

  CharRecord_JK& Record() { return record_; }
  const CharRecord_JK& Record() const { return record_; }
  const CharRecord_JK& ReadBuffer() const { return read_; }

 private:
  std::int32_t found(std::int32_t rc);

  CharRecord_JK record_{};
  CharRecord_JK read_{};
  std::string stem_;
  std::unique_ptr<DicStorage> index_;
  std::unique_ptr<DicStorage> data_;
  std::unique_ptr<IndexedDic> dic_;
};

}  // namespace qvt::engine
