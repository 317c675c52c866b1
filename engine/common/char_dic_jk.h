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
#include "engine/common/typed_dic.h"

namespace qvt::engine {

class CharDic_JK : public TypedDic<CharRecord_JK> {
 public:
  CharDic_JK();

  // File mode, always read-write. 0, -10, -11, -20, -21.
  std::int32_t Open(std::string_view stem) { return TypedDic::Open(stem, "r+b"); }

  // Image mode. 0, -10, -11, -20, -21; on failure nothing stays held.
  std::int32_t OpenImage(std::string_view stem);
  std::int32_t FindFirstImage(int mode) { return FindFirst(mode); }
  std::int32_t NextLiveImage() { return NextLive(); }
  void CloseImage() { Close(); }
};

}  // namespace qvt::engine
