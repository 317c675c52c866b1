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
#include "engine/common/pair_bitmap.h"
#include "engine/common/typed_dic.h"

namespace qvt::engine {

class WordDic_JK : public TypedDic<DicRecord_JK> {
 public:
  WordDic_JK();

  // "r+b" for writers, "rb" for look-ups. 0, -10, -11, -20, -21, -50, -51.
  // The header contents are not judged: see CheckMagic, Kind, CheckVersion.
  std::int32_t Open(std::string_view stem, const char* mode);
  void Close();
  // Writes a new, empty set of three files; the object stays closed.
  // 0, -10, -12, -20, -22, -50, -52.
  std::int32_t Create(std::string_view stem, std::int16_t kind);

  // The searches skip the index when the headword's pair bit is clear.
  std::int32_t FindFirst(int mode);
  std::int32_t FindExact();
  // Sets the headword's pair bit, then appends and indexes the record buffer.
  std::int32_t Insert(int placement);
  // Marks record n deleted and clears its pair bit when no other live
  // headword has the pair. 0 or an error.
  std::int32_t Delete(std::int32_t n);

  // Also names the bitmap for its codes -50..-52.
  std::string ErrorMessage(std::int32_t code) const;

  const CctBitmap& Bitmap() const { return bitmap_; }
  static CharRange CellRange(DoubleByteChar c) { return engine::CellRange(c); }

 private:
  bool pair_may_exist() const;
  std::int32_t set_pair_bit(CctPair pair, bool on);
  // True when some live headword other than the deleted one still begins
  // with characters of `pair`'s classes; an error when the index fails.
  std::int32_t pair_in_use(std::string_view headword);

  std::unique_ptr<DicFile> bitmap_file_;
  CctBitmap bitmap_;
};

}  // namespace qvt::engine
