#pragma once
// Reads a text file character by character into the document's code page:
// Shift-JIS for Japanese, KS for Korean, whatever form the file is in
// (multibyte, UTF-16LE or UTF-8). Carriage returns are skipped. Each reader
// counts the units of the current and the previous line (bytes, UTF-16
// units or characters) for the line rule of the sentence cutter.
//
// Broken input never eats good text: a UTF-8 sequence that breaks off gives
// one "?" and its next byte is read afresh; a UTF-16 surrogate pair is one
// character, a lone half "?"; a lead byte at the very end is dropped. The
// reader works on bytes it does not own; one thread.
#include <cstddef>
#include <string>
#include <string_view>

#include "editor/app/text_export.h"

namespace qvt::editor {

class CHangulConv;

inline constexpr int kCharEnd = -1;
inline constexpr int kCharLineFeed = 0;
inline constexpr int kCharSingle = 1;
inline constexpr int kCharDouble = 2;

struct SourceChar {
  int kind = kCharEnd;
  char bytes[2] = {0, 0};
  int size = 0;

  std::string_view view() const { return {bytes, static_cast<std::size_t>(size)}; }
  bool is(std::string_view b) const { return view() == b; }
  unsigned char first() const { return static_cast<unsigned char>(bytes[0]); }
};

class SourceCharReader {
 public:
  // `korean`: the document's language is Korean (KS), else Japanese.
  // `hanquill`: a multibyte Korean file in Hanquill; `hangul` must then be
  // the loaded converter.
  SourceCharReader(std::string_view data, bool korean, int form, bool hanquill = false,
                   const CHangulConv* hangul = nullptr)
      : data_(data), korean_(korean), form_(form), hanquill_(hanquill), hangul_(hangul) {}

  SourceChar Next();
  int line_units() const { return line_units_; }
  int prev_line_units() const { return prev_line_units_; }
  std::size_t position() const { return pos_; }

 private:
  SourceChar NextMultibyte();
  SourceChar NextUtf16();
  SourceChar NextUtf8();
  // One byte with carriage returns skipped; false at the end.
  bool ReadByte(unsigned char& b);
  SourceChar FromUnicode(char32_t c);
  SourceChar Counted(SourceChar c, int units);

  std::string_view data_;
  std::size_t pos_ = 0;
  bool korean_;
  int form_;
  bool hanquill_;
  const CHangulConv* hangul_;
  int line_units_ = 0;
  int prev_line_units_ = 0;
};

}  // namespace qvt::editor
