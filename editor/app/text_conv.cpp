/*
 * Two separate jobs meet here. Blank normalising picks a row of rules by code set and leaves the
 * walk over the text to fold_blanks. The UTF-8 and UTF-16 functions come in pairs, one that
 * measures and one that converts, and all four get their range from bounded, so a length means the
 * same to each. The measuring functions count a terminating zero that the converting ones never
 * put into their result.
 */
#include "editor/app/text_conv.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "editor/app/blank_folding.h"
#include "editor/app/dbcs_char.h"
#include "editor/app/sentence_end_options.h"
#include "editor/app/text_util.h"

namespace qvt::editor {
namespace {

// Word characters: ASCII letters and digits in every code set, the code
// set's full-width letters and digits, and for Shift-JIS the kana.
bool is_ascii_word(std::string_view ch) {
  // Reads the first byte unchecked, so the callers must pass a character of at least one byte.
  const auto b = static_cast<unsigned char>(ch[0]);
  return in_range(b, 'A', 'Z') || in_range(b, 'a', 'z') || in_range(b, '0', '9');
}

// The length of the view decides the code set's part: one byte is tested as a byte, anything
// longer as a joined two-byte code.
bool is_sjis_word(std::string_view ch) {
  if (ch.size() == 1) return is_ascii_word(ch) || in_range(static_cast<unsigned char>(ch[0]), 0xAB, 0xDF);
  const unsigned c = dbcs_code(ch);
  return in_range(c, 0x8260, 0x8279) || in_range(c, 0x8281, 0x829A) || in_range(c, 0x824F, 0x8258) || in_range(c, 0x829F, 0x82F1) ||
         in_range(c, 0x8340, 0x8396);
}

bool is_ks_word(std::string_view ch) {
  if (ch.size() == 1) return is_ascii_word(ch);
  const unsigned c = dbcs_code(ch);
  return in_range(c, 0xA3C1, 0xA3DA) || in_range(c, 0xA3E1, 0xA3FA) || in_range(c, 0xA3B0, 0xA3B9) || c == 0xA1F0;
}

bool is_big5_word(std::string_view ch) {
  if (ch.size() == 1) return is_ascii_word(ch);
  const unsigned c = dbcs_code(ch);
  return in_range(c, 0xA2CF, 0xA2FE) || in_range(c, 0xA340, 0xA343) || in_range(c, 0xA2AF, 0xA2B8);
}

bool is_ascii_bracket(std::string_view ch) {
  // Only one-byte characters can match, which keeps the first byte of a two-byte character from
  // being taken for a bracket.
  return ch.size() == 1 && std::string_view("[](){}<>'\"").find(ch[0]) != std::string_view::npos;
}

// 「」『』（）｛｝＜＞【】［］《》〈〉〔〕‘’“”
constexpr std::array<std::uint16_t, 24> kSjisBrackets = {
    0x8175, 0x8176, 0x8177, 0x8178, 0x8169, 0x816A, 0x816F, 0x8170, 0x8183, 0x8184, 0x8179, 0x817A,
    0x816D, 0x816E, 0x8173, 0x8174, 0x8171, 0x8172, 0x816B, 0x816C, 0x8165, 0x8166, 0x8167, 0x8168,
};

bool is_sjis_bracket(std::string_view ch) {
  if (ch.size() == 1) return is_ascii_bracket(ch);
  // The table is in the order of the bracket pairs, not of their codes, so it needs a linear
  // search; a binary search would miss entries.
  return std::find(kSjisBrackets.begin(), kSjisBrackets.end(), dbcs_code(ch)) != kSjisBrackets.end();
}

// The code set is used directly as the index, so the rows must stay in the order of its numbering.
// Each row gives the lead byte test, the code of the full-width blank, the word test and the
// bracket test. Only the first row knows full-width brackets.
constexpr std::array<BlankFoldRules, 3> kRules = {{
    {CTextUtil::IsSjisLeadByte, 0x8140, is_sjis_word, is_sjis_bracket},
    {CTextUtil::IsKsLeadByte, 0xA1A1, is_ks_word, is_ascii_bracket},
    {CTextUtil::IsKsLeadByte, 0xA140, is_big5_word, is_ascii_bracket},
}};

// The bytes or units a length lets the walk see, and whether their end
// stands for the terminating zero.
template <typename View>
std::pair<View, bool> bounded(View text, int length) {
  // A negative length takes the whole view and counts a zero after it: "abc" measures 4 with
  // length -1 but 3 with length 3. A length beyond the view is cut to it.
  if (length < 0) return {text, true};
  return {text.substr(0, std::min(static_cast<std::size_t>(length), text.size())), false};
}

// Put in place of what cannot be given as one UTF-16 unit.
constexpr char16_t kGeta = u'\u3013';

// The bytes of the UTF-8 sequence at s[i], or 0 when none starts there.
// Continuation bytes are 0x80-0xBF; a sequence may not run past the view.
std::size_t sequence_length(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if ((c & 0x80) == 0) return 1;
  std::size_t n = 0;
  // The highest clear bit below the top two gives the length: E3 has 0x20 set and 0x10 clear, so
  // it takes 3 bytes.
  if ((c & 0x20) == 0) n = 2;
  else if ((c & 0x10) == 0) n = 3;
  else if ((c & 0x08) == 0) n = 4;
  else if ((c & 0x04) == 0) n = 5;
  else return 0;
  // Must come before the loop, which reads up to s[i + n - 1]. Callers keep i below the size, so
  // the subtraction cannot wrap.
  if (n > s.size() - i) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  }
  return n;
}

// Expects n from sequence_length, which has already checked that the bytes are there.
char16_t decode(std::string_view s, std::size_t i, std::size_t n) {
  const unsigned c = static_cast<unsigned char>(s[i]);
  switch (n) {
    case 1: return static_cast<char16_t>(c);
    // The mask removes the lead's marker bits after the shift: C3 A9 gives 0C0 and 29, together
    // U+00E9.
    case 2: return static_cast<char16_t>(((c << 6) & 0x7FF) | (static_cast<unsigned char>(s[i + 1]) & 0x3F));
    case 3:
      // The second byte's marker is shifted out of the 12-bit mask: E3 81 82 gives 3000, 040 and
      // 02, together U+3042.
      return static_cast<char16_t>(((c & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) << 6) & 0xFFF) |
                                   (static_cast<unsigned char>(s[i + 2]) & 0x3F));
    // Sequences of 4 or 5 bytes do not fit one unit, so each gives a single geta mark.
    default: return kGeta;
  }
}

}  // namespace

bool CTextConv::IsSjisLeadByte(unsigned char b) { return CTextUtil::IsSjisLeadByte(b); }
bool CTextConv::IsKsLeadByte(unsigned char b) { return CTextUtil::IsKsLeadByte(b); }

std::string CTextConv::NormalizeDbcsBlanks(std::string_view text, int code_set) {
  // An unknown code set leaves the blanks alone, but the text still ends at its first zero.
  if (code_set < kCodeSetSjis || code_set > kCodeSetBig5) return std::string(text.substr(0, text.find('\0')));
  return fold_blanks(text, kRules[static_cast<std::size_t>(code_set)]);
}

int CTextConv::Utf8CharCount(std::string_view utf8, int length) {
  const auto [s, ends_in_zero] = bounded(utf8, length);
  int count = 0;
  for (std::size_t i = 0; i < s.size(); ++count) {
    // A zero inside the range ends the count and is included in it, whatever the length was.
    if (s[i] == '\0') return count + 1;
    const std::size_t n = sequence_length(s, i);
    // One broken sequence makes the whole count -1, whereas Utf8ToUnicode carries on with a geta
    // mark; a caller that must reject bad text has to ask here.
    if (n == 0) return -1;
    i += n;
  }
  return ends_in_zero ? count + 1 : count;
}

std::u16string CTextConv::Utf8ToUnicode(std::string_view utf8, int length) {
  const auto [s, ends_in_zero] = bounded(utf8, length);
  std::u16string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size() && s[i] != '\0';) {
    const std::size_t n = sequence_length(s, i);
    out.push_back(n == 0 ? kGeta : decode(s, i, n));
    // After a broken byte only that byte is skipped, so good text behind it survives: 41 FF 42
    // gives "A", a geta mark and "B".
    i += n == 0 ? 1 : n;
  }
  return out;
}

int CTextConv::UnicodeToUtf8Length(std::u16string_view text, int length) {
  const auto [s, ends_in_zero] = bounded(text, length);
  int bytes = 0;
  for (const char16_t u : s) {
    if (u == 0) return bytes + 1;
    // Uses the same limits as UnicodeToUtf8, unit by unit; if one changes, the other must follow
    // or the measured length no longer fits the text.
    bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
  }
  return ends_in_zero ? bytes + 1 : bytes;
}

std::string CTextConv::UnicodeToUtf8(std::u16string_view text, int length) {
  const auto [s, ends_in_zero] = bounded(text, length);
  std::string out;
  // Three bytes are the most that one unit can take, so the string does not grow again during the
  // loop.
  out.reserve(s.size() * 3);
  for (const char16_t u : s) {
    // The zero is not written. For U+00E9 with length -1 this gives 2 bytes, while
    // UnicodeToUtf8Length reports 3.
    if (u == 0) break;
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (u >> 6)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
      // The unit is split into 4, 6 and 6 bits: U+3042 gives E3, 81 and 82, the reverse of decode.
      out.push_back(static_cast<char>(0xE0 | (u >> 12)));
      out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
  }
  return out;
}

}  // namespace qvt::editor
