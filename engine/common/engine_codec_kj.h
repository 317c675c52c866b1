#pragma once
// EngineCodec_KJ: the conversions of the Korean-to-Japanese side. Korean
// input in KS X 1001 goes into the engine code through the row tables it
// shares with EngineCodec_JK; the analysis then reads Korean letter by
// letter, so every Hangul character is taken apart into the letters of its
// capitalised spelling (the "jamo form"), and the transfer puts letters back
// together into syllables.
//
// Jamo form: each letter L of a spelling is the pair 0x88, L - 1; the first
// letter of a spelling (the initial consonant, "F" for the silent one) is
// upper case and so has a second byte 0x40-0x59, the others 0x60-0x79. Every
// other character is double-byte; single bytes are widened.
//
// One object per engine, immutable after it is built: any thread may
// convert at once. Outputs are std::string, cleared first, so no output can
// overrun; a Hangul character grows to at most five pairs (ten bytes).
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/common/engine_code.h"
#include "engine/common/engine_codec.h"
#include "engine/common/hangul_spelling_table.h"

namespace qvt::engine {

// The lead byte of a letter of the jamo form.
inline constexpr unsigned char kJamoLetterLead = 0x88;

// Dictionary-key kinds whose words may begin with a bare final consonant
// (endings, auxiliaries, particles: ㄴ다 after a vowel stem); their keys
// spell a leading jamo in lower case.
constexpr bool KindLowersLeadingJamo(int kind) {
  return kind == 4 || kind == 6 || kind == 7 || kind == 9 || kind == 10 || kind > 16;
}

class EngineCodec_KJ {
 public:
  EngineCodec_KJ(EngineCodec_JK rows, const HangulSpellingTable& capitalised);

  // From the row tables HQ95-V3 / HQV3-95 of `resources` and the capitalised
  // spelling table; nothing (and the reason) when a table is missing or
  // damaged, or the spelling table is not the capitalised one.
  static std::optional<EngineCodec_KJ> Load(const platform::ResourceTable& resources,
                                            const HangulSpellingTable& capitalised, std::string* problem = nullptr);
  // The same from the tables compiled into this library.
  static std::optional<EngineCodec_KJ> LoadBuiltin(std::string* problem = nullptr);

  // KS X 1001 (EUC-KR) to engine code in place, keeping the length; a pair
  // that is not a KS X 1001 character (a UHC extension syllable too) becomes 〓.
  void KsToEngine(std::span<char> text) const { rows_.KsToEngine(text); }
  Code RemapHqRow_KJ(HqDirection direction, Code code) const { return rows_.RemapHqRow_JK(direction, code); }

  // The five-byte capitalised spelling of a character, or five blanks.
  std::string_view SpellHangul_KJ(Code code) const { return spelling_->SpellingOf(code); }
  // The code of a spelling (at most five letters), or nothing.
  std::optional<Code> HangulFromSpelling(std::string_view spelling) const { return spelling_->CodeOf(spelling); }

  // Keeps only the first blank (" " or "　") of each run of blanks.
  static std::size_t CollapseBlanks_KJ(std::string& out, std::string_view text);

  // The jamo form of an engine-code text, the input of the analysis.
  std::size_t HangulToJamoInput_KJ(std::string& out, std::string_view text) const;
  // The jamo form of a dictionary key of the given kind: as the analysis
  // input, but for the kinds of KindLowersLeadingJamo the jamo letters at the
  // very start have their first letter in lower case.
  std::size_t ToJamoForm(std::string& out, std::string_view text, int kind) const;

  // Every character as two bytes, with this side's widening of single bytes
  // (quotes to ″ and ′, "\" to the won sign ￦, "~" to ～).
  static std::size_t WidenToDoubleByte_KJ(std::string& out, std::string_view text);

  // Every single byte b becomes 0x88, b - 1; double-byte characters are copied.
  static std::size_t SingleToJamoPair(std::string& out, std::string_view text);
  // Every letter pair of the jamo form becomes its single letter; everything
  // else is copied.
  static std::size_t JamoPairsToLetters(std::string& out, std::string_view text);

  // A text of spelling letters back to engine-code syllables. Lower-case
  // letters before the first capital are matched greedily (longest group of
  // at most five that is a spelling once its first letter is capitalised);
  // from the first capital on, each capital starts a syllable. Returns the
  // bytes written, or -1 for a byte that is not a letter, a syllable of more
  // than five letters, or lower-case letters that spell nothing.
  int JamoLettersToHangul(std::string& out, std::string_view letters) const;

 private:
  std::size_t ToJamo(std::string& out, std::string_view text, bool lower_leading_jamo) const;

  EngineCodec_JK rows_;
  const HangulSpellingTable* spelling_;  // lives as long as the program
};

}  // namespace qvt::engine
