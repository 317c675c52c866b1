#pragma once
// KanaHangulConverter: writes Japanese that the engine cannot translate in a
// form a Korean reader can read: katakana (and, in mode 2, hiragana) become
// Hangul syllables by a romanised spelling of each kana syllable looked up
// in the Hangul spelling table; Kanji become the KS X 1001 Hanja of the same
// character (table JIS-KS), or ⊙ where KS X 1001 has none.
//
// One object per engine, loaded at start from the tables compiled into the
// library (JIS-KS, HQ95-V3/HQV3-95, HANGLYMR) and read-only afterwards; any
// number of threads may convert at once. Each call uses its own buffers.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/common/engine_code.h"
#include "engine/common/engine_codec.h"
#include "engine/common/hangul_spelling_table.h"
#include "platform/resources.h"

namespace qvt::engine {

// JIS-KS: for every Shift-JIS double-byte code with lead byte 0x81-0x9F or
// 0xE0-0xEF, the KS X 1001 character (EUC-KR bytes, lead first) with the
// same meaning, or two blanks. The object views bytes it does not own.
class KanjiHanjaTable {
 public:
  static constexpr std::size_t kSize = 17672;

  // Nothing (and the reason) for a wrong size or a cell that is neither two
  // blanks nor a KS X 1001 byte pair.
  static std::optional<KanjiHanjaTable> Parse(std::span<const std::uint8_t> bytes,
                                              std::string* problem = nullptr);

  // The KS code (lead byte high) of a Shift-JIS code, or nothing for a code
  // outside the table or a blank cell.
  std::optional<std::uint16_t> Lookup(Code sjis) const;

 private:
  explicit KanjiHanjaTable(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::span<const std::uint8_t> bytes_;
};

// The code page 932 extension characters that duplicate NEC-selected and NEC
// special characters, moved onto those before the Hanja look-up. Codes of
// lead 0xFA-0xFC outside the ranges come back unchanged.
Code MoveIbmExtension(Code code);

// ⊙: written for a Kanji without a Hanja.
constexpr unsigned char kNoHanjaKs[2] = {0xA2, 0xC1};

class KanaHangulConverter {
 public:
  enum Mode : int {
    kKanjiOnly = 0,           // Kanji to Hanja, everything else unchanged
    kKatakana = 1,            // and katakana runs to Hangul
    kKatakanaAndHiragana = 2, // and hiragana as if it were katakana
  };

  KanaHangulConverter(KanjiHanjaTable jis_ks, EngineCodec_JK codec, HangulSpellingTable spelling);

  // Loads JIS-KS, HQ95-V3, HQV3-95 and HANGLYMR (all CVDATA) from a resource
  // table; nothing (and the reason) when one is missing or damaged.
  static std::optional<KanaHangulConverter> Load(const platform::ResourceTable& resources,
                                                 std::string* problem = nullptr);
  static std::optional<KanaHangulConverter> LoadBuiltin(std::string* problem = nullptr);

  // Shift-JIS text (possibly mixed with engine code) to engine-code text.
  // Reads up to the first NUL or the end of `text`; `out` is replaced and is
  // at most twice as long as the input.
  void KanaToHangul(std::string& out, std::string_view text, int mode) const;

  // One double-byte character to one engine-code character: codes below
  // 0x889F unchanged, Kanji to their Hanja or ⊙.
  Code ConvertKanjiChar(Code code) const;

  // A run of full-width katakana (with the long-vowel marks and dashes it
  // may contain) to Hangul, appended to `out`; returns the bytes appended
  // (two per syllable).
  std::size_t KatakanaRunToHangul(std::string& out, std::string_view run) const;

  // The engine code whose spelling cell equals `spelling` (at most five
  // letters); nothing when no cell does.
  std::optional<Code> HangulFromSpelling(std::string_view spelling) const;

 private:
  KanjiHanjaTable jis_ks_;
  EngineCodec_JK codec_;
  HangulSpellingTable spelling_;
};

}  // namespace qvt::engine
