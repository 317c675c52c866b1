// The letter transliteration of CHangulConv: Hangul to the engines' letter
// key form and back.
#include <cctype>

#include "editor/app/hangul_conv.h"
#include "editor/app/hangul_widening.h"

namespace qvt::editor {

using engine::Code;

namespace {

// As wide as a spelling cell, so a caller can tell a missing spelling by its blank first
// character.
constexpr std::string_view kNoSpelling = "     ";
constexpr std::size_t kMaxGroup = engine::HangulSpellingTable::kCellWidth;
constexpr unsigned char kLetterLead = 0x88;  // a letter L is held as 0x88, L - 1

bool is_small(char c) { return c >= 'a' && c <= 'z'; }
bool is_capital(char c) { return c >= 'A' && c <= 'Z'; }
bool is_letter(char c) { return is_small(c) || is_capital(c); }

// Word kinds whose words begin with lone jamo spelled small (endings).
bool starts_small(int kind) { return kind == 4 || kind == 6 || kind == 7 || kind == 9 || kind == 10 || kind >= 17; }

// A lead byte in the last place does not count as a double-byte character; callers handle it as a
// single byte.
bool is_double_byte_at(std::string_view text, std::size_t i) {
  return engine::is_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
}

// Up to five letters blank-padded to a spelling cell, the first made capital
// when asked.
std::string padded_group(std::string_view letters, bool capitalise) {
  // The copy stops at five letters, so a caller must check the length itself if cutting is not
  // wanted.
  std::string group(kMaxGroup, ' ');
  letters.copy(group.data(), kMaxGroup);
  if (capitalise) group[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(group[0])));
  return group;
}

}  // namespace

std::string_view CHangulConv::RomanizeHangulChar(Code code) const {
  const unsigned char lead = engine::lead_of(code), trail = engine::trail_of(code);
  // A bad trail byte would land on some unrelated record.
  if (!engine::is_trail_byte(trail)) return kNoSpelling;
  // Trail bytes skip 0x7F, so those from 0x80 up move down by one and each lead covers 188 cells.
  // 0x889F gives 0x9F - 0x40 - 1 = 94, the record of "Ka".
  const long t = trail - 0x40 - (trail >= 0x80 ? 1 : 0);
  // The jamo row shares records 0-93 with the empty cells at lead 0x88.
  const long record = lead == 0x95 && trail <= 0x9E ? t : (lead - 0x88L) * 188 + t;
  // Leads below 0x88 give negative records, which is why the arithmetic is signed: 0x8140 gives
  // -1316. 0x9640 gives 14 * 188 = 2632, past the end.
  if (record < 0 || record > 2444) return kNoSpelling;
  return spelling_.Cell(static_cast<std::size_t>(record));
}

// The spelling must be a whole blank-padded cell: "Ka   " is found, "Ka" is not.
std::optional<Code> CHangulConv::FindRomanizedHangul(std::string_view spelling) const {
  if (spelling.size() != kMaxGroup) return std::nullopt;
  return spelling_.CodeOf(spelling);
}

// Spells each Hangul character with its record and writes the letters in the two-byte letter form,
// which RomanToHangul reads back. Other double-byte characters are copied, single bytes are
// widened, and a zero byte ends the word.
std::string CHangulConv::RomanizeKoreanWord(std::string_view word, int kind) const {
  std::string out;
  bool small_start = starts_small(kind);
  for (std::size_t i = 0; i < word.size() && word[i] != '\0';) {
    if (is_double_byte_at(word, i)) {
      const Code c = engine::code_at(word, i);
      // The small start lasts only while the word is still in its leading jamo. With kind 17,
      // "ㄴㄹ다" becomes "nlDa", the syllable keeping its capital.
      if (c < engine::kFirstJamo || c > engine::kLastModernJamo) small_start = false;
      const std::string_view record = RomanizeHangulChar(c);
      if (record.front() == ' ') {
        out.append(word.substr(i, 2));  // not Hangul
      } else {
        for (std::size_t k = 0; k < record.size() && record[k] != ' '; ++k) {
          char letter = record[k];
          // Only the first letter of a record can be a capital that marks a new group, so only
          // that one is lowered.
          if (k == 0 && small_start) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
          out.push_back(static_cast<char>(kLetterLead));
          out.push_back(static_cast<char>(letter - 1));
        }
      }
      i += 2;
      continue;
    }
    small_start = false;
    const auto wide = widen_single_byte(word, i, kExtensionBackslash);
    put_code(out, wide.code);
    // Two bytes are used up when a half-width kana took in its voicing mark; stepping by one would
    // write the mark again.
    i += wide.consumed;
  }
  return out;
}

// "Ka" becomes 0x88 0x4A, 0x88 0x60. Letters land on trails 0x40-0x59 and 0x60-0x79, below 0x889F,
// where the syllables start, so both can share the lead byte.
std::string CHangulConv::WidenSingleBytes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (is_double_byte_at(text, i)) {
      out.append(text.substr(i, 2));
      i += 2;
    } else {
      out.push_back(static_cast<char>(kLetterLead));
      out.push_back(static_cast<char>(static_cast<unsigned char>(text[i]) - 1));
      ++i;
    }
  }
  return out;
}

std::string CHangulConv::NarrowRomanLetters(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (!is_double_byte_at(text, i)) {
      out.push_back(text[i++]);
      continue;
    }
    const auto lead = static_cast<unsigned char>(text[i]), trail = static_cast<unsigned char>(text[i + 1]);
    // The two ranges are exactly A-Z and a-z less one. Trail 0x5A would give "[", so that code is
    // copied as it is.
    if (lead == kLetterLead && ((trail >= 0x40 && trail <= 0x59) || (trail >= 0x60 && trail <= 0x79))) {
      out.push_back(static_cast<char>(trail + 1));
    } else {
      out.append(text.substr(i, 2));
    }
    i += 2;
  }
  return out;
}

// Gives no value if the run holds a non-letter, if its leading small letters spell nothing, or if
// a capital's group is longer than five. An empty run gives an empty string.
std::optional<std::string> CHangulConv::ConvertRomanRun(std::string_view run) const {
  for (const char c : run) {
    if (!is_letter(c)) return std::nullopt;
  }
  std::string out;
  std::size_t i = 0;
  // Small letters before the first capital: the longest group (up to five)
  // that spells a syllable once capitalised, again and again.
  while (i < run.size() && is_small(run[i])) {
    // For "kaka" the four letters "Kaka" spell nothing, so the group shrinks to "Kak", which does;
    // the remaining "a" is then looked up as the jamo "A".
    std::size_t n = 0;
    while (n < kMaxGroup && i + n < run.size() && is_small(run[i + n])) ++n;
    std::optional<Code> found;
    while (n > 0 && !(found = FindRomanizedHangul(padded_group(run.substr(i, n), true)))) --n;
    if (!found) return std::nullopt;
    put_code(out, *found);
    i += n;
  }
  // One group per capital.
  while (i < run.size()) {
    // The run is all letters and the loop above used up the leading small ones, so each group
    // starts at a capital and takes the small letters after it.
    std::size_t n = 1;
    while (i + n < run.size() && !is_capital(run[i + n])) ++n;
    // This check has to come before padding, which would cut a sixth letter and look up a
    // different spelling.
    if (n > kMaxGroup) return std::nullopt;
    // An unknown group is dropped and the run goes on, unlike unknown small letters above: "KaZzz"
    // gives just the syllable for "Ka".
    if (const auto found = FindRomanizedHangul(padded_group(run.substr(i, n), false))) put_code(out, *found);
    i += n;
  }
  return out;
}

// Narrows the two-byte letters first, so that letters in either form join into one run. Everything
// that is not a letter is copied and separates the runs.
std::string CHangulConv::RomanToHangul(std::string_view text) const {
  const std::string narrow = NarrowRomanLetters(text);
  const std::string_view s = narrow;
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    if (is_double_byte_at(s, i)) {
      out.append(s.substr(i, 2));
      i += 2;
    } else if (is_letter(s[i])) {
      std::size_t n = 1;
      while (i + n < s.size() && is_letter(s[i + n])) ++n;
      const std::string_view run = s.substr(i, n);
      const auto hangul = ConvertRomanRun(run);
      // A run converts as a whole or not at all. One that fails goes out as single-byte letters,
      // even if it came in the two-byte form.
      out.append(hangul ? std::string_view(*hangul) : run);
      i += n;
    } else {
      out.push_back(s[i++]);
    }
  }
  return out;
}

}  // namespace qvt::editor
