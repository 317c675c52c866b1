/*
 * Takes engine-code Korean apart into letter pairs for analysis and puts spelling letters back
 * together into syllables. ToJamo does the splitting for both the analysis input and the
 * dictionary keys, which differ only in the case of leading jamo. JamoPairsToLetters turns letter
 * pairs into plain letters, the form that JamoLettersToHangul reads. The case of a letter carries
 * the syllable boundaries, so the whole scheme depends on the capitalised spelling table that Load
 * insists on.
 */
#include "engine/common/engine_codec_kj.h"

#include <array>

#include "engine/common/code_tables.h"

namespace qvt::engine {
namespace {

// Korean text quotes with the prime marks and writes the backslash as the won
// sign of KS X 1001; the rest widens as code page 932 does.
constexpr std::array<WideningOverride, 4> kKoreanWidening = {{
    {0x22, 0x818D},  // ″
    {0x27, 0x818C},  // ′
    {0x60, 0x818C},  // ′
    {0x5C, 0xF5ED},  // ￦
}};

// A plain range test that, unlike is_jamo, does not look at the trail byte.
constexpr bool is_jamo_row(Code c) { return c >= kFirstJamo && c <= kLastJamo; }

// A `width` of 2 must mean that both bytes exist, as width_at ensures.
bool is_blank_at(std::string_view s, std::size_t i, std::size_t width) {
  return width == 1 ? s[i] == ' ' : code_at(s, i) == kFullWidthBlank;
}

std::size_t width_at(std::string_view s, std::size_t i) {
  return is_lead_byte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

// 'A' becomes 0x88 0x40 and 'z' becomes 0x88 0x79. For letters the pair stays below 0x889F, so it
// cannot be mistaken for a Hangul syllable.
void put_letter(std::string& out, char letter) {
  out.push_back(static_cast<char>(kJamoLetterLead));
  out.push_back(static_cast<char>(letter - 1));
}

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

// Only the address of the spelling table is kept, so the table must outlive this object.
EngineCodec_KJ::EngineCodec_KJ(EngineCodec_JK rows, const HangulSpellingTable& capitalised)
    : rows_(rows), spelling_(&capitalised) {}

std::optional<EngineCodec_KJ> EngineCodec_KJ::Load(const platform::ResourceTable& resources,
                                                   const HangulSpellingTable& capitalised, std::string* problem) {
  // Checked before the row tables are loaded, so this reason is the one reported when both would
  // fail.
  if (!capitalised.capitalised()) {
    if (problem) *problem = std::string(kSpellingTable) + " is not the capitalised spelling table";
    return std::nullopt;
  }
  auto rows = EngineCodec_JK::Load(resources, problem);
  if (!rows) return std::nullopt;
  return EngineCodec_KJ(*rows, capitalised);
}

std::optional<EngineCodec_KJ> EngineCodec_KJ::LoadBuiltin(std::string* problem) {
  return Load(resources(), HangulSpellingTable::BuiltinCapitalised(), problem);
}

// The blank that stays keeps its own width, and half and full width count as one run. Runs at the
// start and end also keep one blank.
std::size_t EngineCodec_KJ::CollapseBlanks_KJ(std::string& out, std::string_view text) {
  out.clear();
  bool after_blank = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t w = width_at(text, i);
    const bool blank = is_blank_at(text, i, w);
    if (!blank || !after_blank) out.append(text.substr(i, w));
    after_blank = blank;
    i += w;
  }
  return out.size();
}

// A spelling is padded with blanks, so a blank in front means the character has none and is
// copied. For a spelling "Ab" the output is 0x88 0x40 0x88 0x61; with a leading jamo to be
// lowered, the first pair is 0x88 0x60 instead.
std::size_t EngineCodec_KJ::ToJamo(std::string& out, std::string_view text, bool lower_leading_jamo) const {
  out.clear();
  bool leading = lower_leading_jamo;
  for (std::size_t i = 0; i < text.size();) {
    if (width_at(text, i) == 1) {
      leading = false;
      i += widen_character(out, text, i, kKoreanWidening);
      continue;
    }
    const Code c = code_at(text, i);
    // Once a character outside the jamo range is met this stays false, so a jamo later in the text
    // keeps its capital.
    leading = leading && is_jamo_row(c);
    const std::string_view spelling = SpellHangul_KJ(c);
    if (spelling.front() == ' ') {
      out.append(text.substr(i, 2));
    } else {
      for (std::size_t k = 0; k < spelling.size() && spelling[k] != ' '; ++k) {
        const char letter = spelling[k];
        put_letter(out, k == 0 && leading && is_upper(letter) ? static_cast<char>(letter - 'A' + 'a') : letter);
      }
    }
    i += 2;
  }
  return out.size();
}

std::size_t EngineCodec_KJ::HangulToJamoInput_KJ(std::string& out, std::string_view text) const {
  return ToJamo(out, text, false);
}

// Kind 4 lowers a leading jamo, for example, while kind 5 gives the same result as
// HangulToJamoInput_KJ.
std::size_t EngineCodec_KJ::ToJamoForm(std::string& out, std::string_view text, int kind) const {
  return ToJamo(out, text, KindLowersLeadingJamo(kind));
}

std::size_t EngineCodec_KJ::WidenToDoubleByte_KJ(std::string& out, std::string_view text) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) i += widen_character(out, text, i, kKoreanWidening);
  return out.size();
}

// Not limited to letters: a blank (0x20) becomes 0x88 0x1F, which JamoPairsToLetters does not turn
// back.
std::size_t EngineCodec_KJ::SingleToJamoPair(std::string& out, std::string_view text) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t w = width_at(text, i);
    if (w == 2) {
      out.append(text.substr(i, 2));
    } else {
      put_letter(out, text[i]);
    }
    i += w;
  }
  return out.size();
}

std::size_t EngineCodec_KJ::JamoPairsToLetters(std::string& out, std::string_view text) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t w = width_at(text, i);
    const auto trail = static_cast<unsigned char>(w == 2 ? text[i + 1] : 0);
    // The two ranges are A-Z and a-z less one. Other pairs under the same lead, such as the
    // syllable 0x889F, are copied whole.
    if (w == 2 && static_cast<unsigned char>(text[i]) == kJamoLetterLead &&
        ((trail >= 0x40 && trail <= 0x59) || (trail >= 0x60 && trail <= 0x79))) {
      out.push_back(static_cast<char>(trail + 1));
    } else {
      out.append(text.substr(i, w));
    }
    i += w;
  }
  return out.size();
}

// Works in two passes over the letters: the lower-case start has no marked boundaries and must be
// searched, while the rest is cut at its capitals. An empty input returns 0. After -1, `out` may
// hold the syllables found so far.
int EngineCodec_KJ::JamoLettersToHangul(std::string& out, std::string_view letters) const {
  out.clear();
  for (char c : letters)
    if (!is_upper(c) && !is_lower(c)) return -1;
  auto put = [&out](Code code) {
    out.push_back(static_cast<char>(lead_of(code)));
    out.push_back(static_cast<char>(trail_of(code)));
  };
  std::size_t i = 0;
  while (i < letters.size() && is_lower(letters[i])) {
    std::size_t lowers = 0;
    while (i + lowers < letters.size() && is_lower(letters[i + lowers])) ++lowers;
    bool found = false;
    // Tries the longest group first: for "ab" it looks up "Ab", then "A", and goes on after the
    // one that matched. A choice once made is not taken back.
    for (std::size_t n = std::min<std::size_t>(lowers, HangulSpellingTable::kCellWidth); n > 0 && !found; --n) {
      std::string group(letters.substr(i, n));
      group[0] = static_cast<char>(group[0] - 'a' + 'A');
      if (auto code = HangulFromSpelling(group)) {
        put(*code);
        i += n;
        found = true;
      }
    }
    if (!found) return -1;
  }
  // The loop above stopped at a capital or at the end, so each group here starts with a capital.
  while (i < letters.size()) {
    std::size_t n = 1;
    while (i + n < letters.size() && !is_upper(letters[i + n])) ++n;
    if (n > HangulSpellingTable::kCellWidth) return -1;
    // A group without a code adds nothing and the walk goes on, so the result can have fewer
    // syllables than the input has capitals.
    if (auto code = HangulFromSpelling(letters.substr(i, n))) put(*code);
    i += n;
  }
  return static_cast<int>(out.size());
}

}  // namespace qvt::engine
