/*
 * Next picks a decoder by the file's form. The decoder takes bytes at pos_, turns them into a
 * one-byte or two-byte character of the document's code page, and passes it through Counted, which
 * keeps the line totals. The end is a default SourceChar that bypasses Counted, so the totals stay
 * as they were, and calling Next again gives the end again.
 */
#include "editor/app/source_char_reader.h"

#include "editor/app/hangul_conv.h"
#include "editor/app/text_conv.h"
#include "platform/code_page.h"

namespace qvt::editor {
namespace {

// Line feeds get their kind here for all three forms, as the Unicode paths also deliver one-byte
// results through this function.
SourceChar Single(unsigned char b) {
  SourceChar c;
  c.kind = b == '\n' ? kCharLineFeed : kCharSingle;
  c.bytes[0] = static_cast<char>(b);
  c.size = 1;
  return c;
}

SourceChar Double(unsigned char lead, unsigned char trail) {
  SourceChar c;
  c.kind = kCharDouble;
  c.bytes[0] = static_cast<char>(lead);
  c.bytes[1] = static_cast<char>(trail);
  c.size = 2;
  return c;
}

}  // namespace

SourceChar SourceCharReader::Next() {
  switch (form_) {
    case kUtf16Form:
      return NextUtf16();
    case kUtf8Form:
      return NextUtf8();
    default:
      return NextMultibyte();
  }
}

// A line feed is not counted itself; it closes the line. After "ab" and a line feed in a multibyte
// file, the previous line has 2 units and the current one 0.
SourceChar SourceCharReader::Counted(SourceChar c, int units) {
  if (c.kind == kCharLineFeed) {
    prev_line_units_ = line_units_;
    line_units_ = 0;
  } else if (c.kind != kCharEnd) {
    line_units_ += units;
  }
  return c;
}

bool SourceCharReader::ReadByte(unsigned char& b) {
  do {
    if (pos_ >= data_.size()) return false;
    b = static_cast<unsigned char>(data_[pos_++]);
  } while (b == '\r');
  return true;
}

SourceChar SourceCharReader::NextMultibyte() {
  unsigned char b;
  if (!ReadByte(b)) return {};
  // A Hanquill file has its characters in Shift-JIS form although the document is Korean, so it
  // needs the Shift-JIS lead test.
  const bool lead = korean_ && !hanquill_ ? CTextConv::IsKsLeadByte(b) : CTextConv::IsSjisLeadByte(b);
  if (!lead) return Counted(Single(b), 1);
  if (pos_ >= data_.size()) {
    pos_ = data_.size();
    return {};  // a lead byte at the end: the incomplete character is dropped
  }
  const auto trail = static_cast<unsigned char>(data_[pos_++]);
  if (korean_ && hanquill_ && hangul_ != nullptr) {
    // The row is remapped first, while the code is still in Shift-JIS form, and only the result is
    // converted to KS.
    const engine::Code ks =
        CHangulConv::SjisFormToKs(hangul_->RemapHqRow(kEngineToKs, static_cast<engine::Code>(b << 8 | trail)));
    return Counted(Double(static_cast<unsigned char>(ks >> 8), static_cast<unsigned char>(ks & 0xFF)), 2);
  }
  return Counted(Double(b, trail), 2);
}

SourceChar SourceCharReader::FromUnicode(char32_t c) {
  std::u16string unit;
  // The code page conversion takes UTF-16, so higher characters are split: U+20BB7 becomes D842
  // DFB7.
  if (c >= 0x10000) {
    unit += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    unit += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  } else {
    unit += static_cast<char16_t>(c);
  }
  const std::string bytes =
      platform::from_utf16(unit, korean_ ? platform::CodePage::Cp949 : platform::CodePage::Cp932).bytes;
  // A conversion that yields no bytes still gives one character, so the text keeps a mark at that
  // place.
  if (bytes.empty()) return Single('?');
  const auto b0 = static_cast<unsigned char>(bytes[0]);
  const bool lead = korean_ ? CTextConv::IsKsLeadByte(b0) : CTextConv::IsSjisLeadByte(b0);
  if (lead && bytes.size() >= 2) return Double(b0, static_cast<unsigned char>(bytes[1]));
  return Single(b0);
}

SourceChar SourceCharReader::NextUtf16() {
  for (;;) {
    // A single byte left over at the end cannot form a unit and is dropped.
    if (pos_ + 2 > data_.size()) {
      pos_ = data_.size();
      return {};
    }
    auto unit_at = [&](std::size_t at) {
      return static_cast<char16_t>(static_cast<unsigned char>(data_[at]) |
                                   static_cast<unsigned char>(data_[at + 1]) << 8);
    };
    const char16_t u = unit_at(pos_);
    pos_ += 2;
    if (u == u'\r') continue;
    // The second unit is consumed only if it is a low half; otherwise pos_ stays on it and the
    // next call reads it as a character of its own.
    if (u >= 0xD800 && u <= 0xDBFF && pos_ + 2 <= data_.size()) {
      const char16_t low = unit_at(pos_);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        pos_ += 2;
        return Counted(FromUnicode(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00)), 2);
      }
    }
    if (u >= 0xD800 && u <= 0xDFFF) return Counted(Single('?'), 1);
    return Counted(FromUnicode(u), 1);
  }
}

SourceChar SourceCharReader::NextUtf8() {
  unsigned char b;
  if (!ReadByte(b)) return {};
  if (b < 0x80) return Counted(Single(b), 1);
  // Bytes that cannot begin valid UTF-8, such as C0 or F5, get 0, which skips the loop below and
  // gives "?" for that one byte.
  const std::size_t need = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  std::string sequence(1, static_cast<char>(b));
  // Only continuation bytes belong to the sequence; anything else is left
  // for the next read, so a broken character never swallows a line feed.
  while (sequence.size() < need && pos_ < data_.size() && (static_cast<unsigned char>(data_[pos_]) & 0xC0) == 0x80) {
    sequence += data_[pos_++];
  }
  // For E3 81 0A the loop takes E3 81, this line returns one "?", and 0A arrives next as a line
  // feed.
  if (need == 0 || sequence.size() < need || !platform::is_valid_utf8(sequence)) return Counted(Single('?'), 1);
  // A valid sequence: its lead's payload bits, then six from each
  // continuation byte.
  char32_t c = b & (need == 2 ? 0x1F : need == 3 ? 0x0F : 0x07);
  // For E3 81 82 the value goes from 3 to C1 to 3042. The result counts as one unit even above
  // U+FFFF, where UTF-16 counts two.
  for (std::size_t i = 1; i < need; ++i) c = c << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3F);
  return Counted(FromUnicode(c), 1);
}

}  // namespace qvt::editor
