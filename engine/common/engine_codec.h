#pragma once
// EngineCodec_JK: conversions between the engine code and the code pages the
// Japanese-to-Korean side meets: KS X 1001 (EUC-KR) in both directions with
// the symbol-row moves, Shift-JIS input with its blank rule and position
// map, widening to double-byte form, narrowing, and the character class of
// a word.
//
// One object per engine, built at start from the two row tables and never
// changed afterwards: any number of threads may use it at once. Conversions
// between KS and the engine code keep the byte length, so callers size
// buffers by the input. Outputs are std::string (cleared first; reuse one
// string per call site to avoid allocating); positions are 32-bit, so the
// map stays exact for sources of any length.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/engine_code.h"
#include "engine/common/hq_row_table.h"
#include "platform/resources.h"

namespace qvt::engine {

// Stands for a pair of bytes that is not a character of the code it claims
// to be in: 〓 in the engine code (0x81AC) and in KS X 1001 (0xA1EB).
constexpr Code kUnknownEngineChar = 0x81AC;
constexpr unsigned char kUnknownKsChar[2] = {0xA1, 0xEB};

class EngineCodec_JK {
 public:
  EngineCodec_JK(HqRowTable ks_to_engine, HqRowTable engine_to_ks);

  // Builds the converter from the CVDATA tables HQ95-V3 and HQV3-95 of a
  // resource table; nothing (and the reason) when one is missing or damaged.
  static std::optional<EngineCodec_JK> Load(const platform::ResourceTable& resources,
                                            std::string* problem = nullptr);
  // The same from the tables compiled into this library.
  static std::optional<EngineCodec_JK> LoadBuiltin(std::string* problem = nullptr);

  // KS X 1001 (EUC-KR) to engine code in place; the length does not change.
  // A pair of bytes that is not a KS X 1001 character becomes 〓; a lead
  // byte in the last position stays as it is.
  void KsToEngine(std::span<char> text) const;

  // Engine code to KS X 1001 (EUC-KR), the same number of bytes. A character
  // with no place in KS X 1001 becomes 〓; a lead byte in the last position
  // is copied as it is.
  void EngineToKs(std::string& out, std::string_view text) const;

  // Moves one double-byte code between the KS row layout and the engine row
  // layout. Codes outside the Shift-JIS byte ranges come back unchanged.
  Code RemapHqRow_JK(HqDirection direction, Code code) const;

  // Shift-JIS to engine text under the blank rule: of a run of blanks (half
  // or full width) only the first stays, and only when the last non-blank
  // character before it or the character after it is a Latin letter; a run
  // at the end goes. Reads up to the first NUL or the end of `sjis`.
  static void ShiftJisToEngine(std::string& out, std::string_view sjis);
  // The same, and `map` receives one source byte offset per character of
  // the widened text (a half-width kana and the voicing mark that widening
  // merges with it share one entry), then one entry holding the source length.
  static void ShiftJisToEngineMapped(std::string& out, std::vector<std::uint32_t>& map,
                                     std::string_view sjis);

  // Every character to its double-byte form: half-width kana to full-width
  // (merged with a following voicing mark where one exists), ASCII to the
  // full-width forms, "~" to "～". Bytes that have no double-byte form
  // (control bytes, 0x80, 0xA0, 0xFD-0xFF, a lead byte without its trail)
  // become the full-width blank. Returns the bytes written (always even).
  static std::size_t WidenToDoubleByte(std::string& out, std::string_view text);

  // Full-width ASCII forms and the full-width blank to single bytes; every
  // other character is copied. Returns the bytes written.
  static std::size_t NarrowToSingleByte(std::string& out, std::string_view text);

  // 1 when every character is hiragana, 2 katakana (or "―"), 3 Kanji (or
  // "々"), 0 anything else (an empty text included); -1 when they differ.
  static int StringCharClass(std::string_view text);

 private:
  // Lead bytes of the engine code: 0x81-0x9F and 0xE0-0xFC.
  static constexpr std::size_t kLeadBytes = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
  static std::size_t pair_index(unsigned char lead, unsigned char trail);
  // The KS X 1001 pair (or 〓) of one engine character.
  Code KsPairOf(Code engine_char) const;

  HqRowTable ks_to_engine_;
  HqRowTable engine_to_ks_;
  // KsPairOf of every lead byte and following byte, by pair_index.
  std::vector<Code> ks_pairs_;
};

// A single byte that one converter widens differently from code page 932.
struct WideningOverride {
  unsigned char byte;
  Code code;
};

// Appends the double-byte form of the character at text[i] (see
// WidenToDoubleByte), with `overrides` taking precedence for single bytes;
// returns the bytes of `text` it consumed (1 or 2).
std::size_t widen_character(std::string& out, std::string_view text, std::size_t i,
                            std::span<const WideningOverride> overrides);

// Full-width form of a single byte under code page 932 (0x20-0x7E, 0xA1-0xDF);
// nothing for bytes without one.
std::optional<Code> double_byte_form(unsigned char b);
// The merged full-width kana of a half-width kana and a voicing (0xDE) or
// semi-voicing (0xDF) mark, or nothing when the two do not merge.
std::optional<Code> voiced_double_byte_form(unsigned char kana, unsigned char mark);

}  // namespace qvt::engine
