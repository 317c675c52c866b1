#pragma once
// KanaConverter: the katakana reading of Korean text. Every Hangul syllable
// is written as it sounds after the sound changes Korean makes between
// neighbouring syllables (liaison, nasalisation, tensing, aspiration), with
// the first kana of each syllable voiced or unvoiced by its surroundings;
// Hanja become kanji, other characters pass through or take their nearest
// Shift-JIS equivalent.
//
// Immutable after construction (it holds views of the library's tables) and
// shared by all callers; every conversion works on its own buffers, so any
// number of threads may convert at once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/hangul_spelling_table.h"
#include "kana/kana_tables.h"

namespace qvt::kana {

class KanaConverter {
 public:
  KanaConverter(KanaTables tables, engine::HangulSpellingTable spelling);

  // The library's own tables; nothing when one is missing or damaged.
  static std::optional<KanaConverter> LoadBuiltin(std::string* problem = nullptr);

  // The full-width katakana reading of `source` (KS X 1001 when
  // `convert_input`, else engine code). Mode 0 writes Hanja in their
  // Japanese new form where one exists; any other mode in the old form.
  std::string Read(int mode, std::string_view source, bool convert_input) const;

  // Full-width katakana of a reading to half-width; other characters stay.
  std::string ToHalfWidthKana(std::string_view full_width) const;

  // --- stages, public so that tests can stop midway ---

  // KS X 1001 to engine code in place.
  void ToInternalCode(std::string& text) const;
  // The piece of one double-byte engine-code character.
  std::string ConvertCharacter(int mode, Code code) const;
  // The reading of a code of a KS row (after the symbol-row move): a syllable
  // through HAN-JP, anything else through KS-JIS; nothing when the code is
  // left as it is.
  std::optional<std::string> ConvertKsCharacter(int mode, Code code) const;
  // Romanised spelling of a syllable or letter code (no padding).
  std::string HangulToRoman(Code code) const;
  // Syllable or letter code of a spelling, or nothing.
  std::optional<Code> SpellingToCode(std::string_view spelling) const;
  // The sound changes between two neighbouring spellings, in place.
  static void ApplyLiaison(std::string& p, std::string& n);
  // A reading composed from the letters of a spelling no syllable has;
  // nothing when `p` is not such a spelling.
  std::optional<std::string> RomanToKana(std::string_view p) const;
  // Unvoices the first kana of the reading of the first piece.
  static void ApplyWordInitial(std::string_view p, std::string& reading);
  // Voices or unvoices the first kana of `reading` after piece `before`.
  static void AdjustInitialKana(std::string_view before, std::string_view p, std::string& reading);
  // Half-width form of one full-width katakana.
  std::string_view HalfWidthOf(Code katakana) const;

 private:
  // Pieces of a work text: spellings for syllables, characters otherwise.
  std::vector<std::string> Pieces(int mode, std::string_view work) const;

  KanaTables tables_;
  engine::HangulSpellingTable spelling_;
};

}  // namespace qvt::kana
