#pragma once
// CHangulConv: the editor's Korean code converter. Korean text lives in two
// codes: KS X 1001 in EUC-KR form (what the user sees and the KS files hold)
// and the engines' EngineCode (also the "Hanquill" file code), which carries
// KS rows and cells in Shift-JIS byte arithmetic with some rows moved. The
// converter goes between the two, spells Korean in the engines' letter
// transliteration (the dictionaries' key form, each letter L held as the two
// bytes 0x88, L - 1) and back, widens single bytes in either code, and names
// the engines' Korean part-of-speech and conjugation codes.
//
// The row and spelling tables are the engines' own, reached through
// engine/common; nothing is copied. One converter is made at start-up by
// LoadTables and never changes: any thread may use it. Every operation
// returns its result; none writes into a caller's buffer. Japanese names and
// labels are Shift-JIS (code page 932) text, as the editor holds Japanese.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/common/engine_code.h"
#include "engine/common/engine_codec.h"
#include "engine/common/hangul_spelling_table.h"

namespace qvt::editor {

// Directions of RemapHqRow.
inline constexpr int kKsToEngine = 0;
inline constexpr int kEngineToKs = 1;

class CHangulConv {
 public:
  // The process's converter, made on the first call from the tables of
  // engine/common; later calls return the same one. Null (with the reason)
  // when a table is damaged, which only a broken build can cause.
  static const CHangulConv* LoadTables(std::string* problem = nullptr);

  // EngineCode to KS, the same number of bytes: a character with no KS code
  // becomes 〓 (A1 EB); single bytes and a lead byte in the last place are
  // copied.
  std::string EngineToKs(std::string_view engine_text) const;
  // KS to EngineCode, the same number of bytes: a pair that is not a KS X
  // 1001 character becomes 〓 (81 AC); single bytes and a lead byte in the
  // last place are copied.
  std::string KsToEngine(std::string_view ks_text) const;
  // Moves one code (Shift-JIS form) between the KS and the EngineCode row
  // layouts; direction kKsToEngine or kEngineToKs. Codes outside the
  // Shift-JIS ranges come back unchanged.
  engine::Code RemapHqRow(int direction, engine::Code code) const;
  // A KS code in Shift-JIS form as EUC-KR bytes (lead high); rows beyond
  // KS X 1001 give 〓 (A1 EB).
  static engine::Code SjisFormToKs(engine::Code sjis_form);

  // The five-byte blank-padded spelling of a Hangul syllable or jamo (first
  // letter capital), or five blanks.
  std::string_view RomanizeHangulChar(engine::Code code) const;
  // The code whose spelling is exactly these five bytes, or nothing.
  std::optional<engine::Code> FindRomanizedHangul(std::string_view spelling) const;

  // The engines' dictionary key of a Korean word in EngineCode: every Hangul
  // character as its letters, every single byte as a full-width character.
  // Words of the ending kinds (4, 6, 7, 9, 10, 17 and above) start with lone
  // jamo spelled in small letters.
  std::string RomanizeKoreanWord(std::string_view word, int kind) const;
  // Every single byte b as the two bytes 0x88, b - 1; double bytes copied.
  static std::string WidenSingleBytes(std::string_view text);
  // Every two-byte letter back to its ASCII letter; the rest copied.
  static std::string NarrowRomanLetters(std::string_view text);
  // A run of ASCII letters back to Hangul codes: leading small letters in
  // the longest groups (up to five) that spell a syllable, then one group
  // per capital (unknown groups left out). Nothing when the run holds a
  // non-letter, a small letter spells nothing or a capital group is longer
  // than five letters.
  std::optional<std::string> ConvertRomanRun(std::string_view run) const;
  // Letters (single or two-byte) back to Hangul; a letter run that does not
  // convert is kept as it is.
  std::string RomanToHangul(std::string_view text) const;

  // Single bytes of Shift-JIS text to full-width characters (half-width
  // kana merged with their voicing marks); double bytes copied.
  static std::string ToFullWidthSjis(std::string_view sjis);
  // Single bytes of KS text to full-width KS characters; double bytes copied.
  std::string ToFullWidthKs(std::string_view ks) const;

  // The Japanese name of a Korean part-of-speech code and kind; the rows
  // marked in-house, and the in-house rules, only when `in_house`.
  std::string GetHinsiName(int code, int kind, bool in_house) const;
  // The code of a Japanese part-of-speech name, or 0xFF.
  int GetHinsiCode(std::string_view name) const;
  // The labels of a one-character conjugation class code ("0"-"9", "A", " ")
  // by the verb table and by the adjective table; empty for other codes.
  std::string GetConjugationLabel(char class_code) const;
  std::string GetConjugationLabel2(char class_code) const;

 private:
  // The Japanese names and labels, in Shift-JIS.
  struct Names {
    std::array<std::string, 13> parts_of_speech;
    std::string verb, adjective, verb_ending, adjective_ending, special;
    std::array<std::string, 11> conjugation, conjugation2;  // "0"-"9", "A"
  };

  CHangulConv(engine::EngineCodec_JK codec, const engine::HangulSpellingTable& spelling);

  engine::EngineCodec_JK codec_;
  const engine::HangulSpellingTable& spelling_;
  Names names_;
};

// A KS code (EUC-KR bytes, lead high) in Shift-JIS form, row and cell kept;
// a pair outside KS X 1001 gives the form of 〓.
engine::Code KsToSjisForm(engine::Code ks);

// A half-width katakana and the byte after it as one full-width character;
// `merged` tells whether the voicing mark after it was taken in.
struct FullWidthKana {
  engine::Code code;
  bool merged;
};
FullWidthKana HalfKanaToFull(unsigned char kana, unsigned char next);

}  // namespace qvt::editor
