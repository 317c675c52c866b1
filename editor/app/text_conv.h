#pragma once
// CTextConv: the blank normalisation a sentence gets before it meets the
// translation memory, by code set, and the UTF-8 ⇄ UTF-16 conversions of
// import, export and batch translation.
//
// Stateless; callable from any thread. Results are returned, sized by the
// conversion itself; the counting functions remain for callers that need a
// size (or acceptance) before converting.
//
// Lengths follow one rule: a negative length means "up to the terminating
// zero", and the end of the view stands for that zero; a length of zero or
// more limits the walk to that many bytes or units (and to the view), and a
// zero inside ends the text as well. Nothing beyond the length, the zero or
// the view is read.
#include <string>
#include <string_view>

namespace qvt::editor {

// Code set of NormalizeDbcsBlanks: the three of sentence_end_options.h and
// one that leaves the text as it is.
inline constexpr int kCodeSetPlainCopy = 3;

class CTextConv {
 public:
  static bool IsSjisLeadByte(unsigned char b);
  static bool IsKsLeadByte(unsigned char b);

  // Blanks removed between characters that are not word characters (letters
  // and digits, half or full width, and kana) and after brackets, kept singly
  // elsewhere, runs folded to one. Code set 0 Shift-JIS, 1 KS, 2 Big5; 3 and
  // anything else copies the text unchanged.
  static std::string NormalizeDbcsBlanks(std::string_view text, int code_set);

  // UTF-16 units the UTF-8 text decodes to, the terminating zero counted
  // when it is reached; -1 when the text is not acceptable: a byte that
  // starts no sequence, or a sequence cut short by the length or the zero.
  static int Utf8CharCount(std::string_view utf8, int length = -1);
  // One unit per sequence; sequences of four or five bytes (beyond what one
  // unit holds) become 〓 U+3013. Meant for text Utf8CharCount accepted; a
  // byte of any other text that starts no sequence becomes U+3013 as well.
  static std::u16string Utf8ToUnicode(std::string_view utf8, int length = -1);

  // UTF-8 bytes of the UTF-16 text, the terminating zero counted (1) when
  // it is reached.
  static int UnicodeToUtf8Length(std::u16string_view text, int length = -1);
  // Each unit encoded by itself (a surrogate half gives its own three bytes).
  static std::string UnicodeToUtf8(std::u16string_view text, int length = -1);
};

}  // namespace qvt::editor
