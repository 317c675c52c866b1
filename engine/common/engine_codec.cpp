/*
 * Converts text between Shift-JIS, the engine code and KS X 1001, and changes characters between
 * single-byte and double-byte form. Both KS directions rest on RemapHqRow_JK, which asks a loaded
 * table first and then moves the row by rule. KsToEngine calls it for each valid pair, while
 * EngineToKs only reads the pair table that the constructor filled through it. The Shift-JIS,
 * widening, narrowing and class functions keep no state and need no loaded table. The loops step
 * by whole characters from the start of the text, since a trail byte can have the value of an
 * ASCII or a lead byte.
 */
#include "engine/common/engine_codec.h"

#include <array>

#include "engine/common/code_tables.h"

namespace qvt::engine {
namespace {

// Full-width forms of 0x20-0x7E. The quotation marks take the double-byte
// quotes of the standard rows, since the full-width ＂＇ exist only among the
// extension characters.
constexpr std::array<Code, 0x5F> kAsciiWide = {
    0x8140, 0x8149, 0x8168, 0x8194, 0x8190, 0x8193, 0x8195, 0x8166, 0x8169, 0x816A, 0x8196, 0x817B,
    0x8143, 0x817C, 0x8144, 0x815E, 0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256,
    0x8257, 0x8258, 0x8146, 0x8147, 0x8183, 0x8181, 0x8184, 0x8148, 0x8197, 0x8260, 0x8261, 0x8262,
    0x8263, 0x8264, 0x8265, 0x8266, 0x8267, 0x8268, 0x8269, 0x826A, 0x826B, 0x826C, 0x826D, 0x826E,
    0x826F, 0x8270, 0x8271, 0x8272, 0x8273, 0x8274, 0x8275, 0x8276, 0x8277, 0x8278, 0x8279, 0x816D,
    0x815F, 0x816E, 0x814F, 0x8151, 0x814D, 0x8281, 0x8282, 0x8283, 0x8284, 0x8285, 0x8286, 0x8287,
    0x8288, 0x8289, 0x828A, 0x828B, 0x828C, 0x828D, 0x828E, 0x828F, 0x8290, 0x8291, 0x8292, 0x8293,
    0x8294, 0x8295, 0x8296, 0x8297, 0x8298, 0x8299, 0x829A, 0x816F, 0x8162, 0x8170, 0x8160,
};

// Full-width forms of the half-width bytes 0xA1-0xDF: punctuation, then kana.
constexpr std::array<Code, 0x3F> kKanaWide = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348, 0x8383,
    0x8385, 0x8387, 0x8362, 0x815B, 0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A, 0x834C, 0x834E,
    0x8350, 0x8352, 0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E, 0x8360, 0x8363, 0x8365, 0x8367,
    0x8369, 0x836A, 0x836B, 0x836C, 0x836D, 0x836E, 0x8371, 0x8374, 0x8377, 0x837A, 0x837D, 0x837E,
    0x8380, 0x8381, 0x8382, 0x8384, 0x8386, 0x8388, 0x8389, 0x838A, 0x838B, 0x838C, 0x838D, 0x838F,
    0x8393, 0x814A, 0x814B,
};

// Half-width voicing marks are bytes of their own after the kana, so a voiced kana takes two
// source bytes yet widens to one character.
constexpr unsigned char kVoicedMark = 0xDE;
constexpr unsigned char kSemiVoicedMark = 0xDF;
constexpr Code kKatakanaVu = 0x8394;

// Writes `width` only when it returns true. The full-width blank is tested with a bound, so a 0x81
// in the last position is no blank.
bool is_blank_at(std::string_view s, std::size_t i, std::size_t* width) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b == ' ') {
    *width = 1;
    return true;
  }
  if (b == 0x81 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x40) {
    *width = 2;
    return true;
  }
  return false;
}

// Width of the character at s[i]: 2 for a lead byte with its trail, else 1.
std::size_t char_width(std::string_view s, std::size_t i) {
  // The value of the second byte is not tested here; StringCharClass checks the trail itself.
  return is_lead_byte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

// A `width` of 2 promises that s[i + 1] exists. The double-byte ranges are the full-width A-Z and
// a-z.
bool is_latin(std::string_view s, std::size_t i, std::size_t width) {
  if (width == 1) {
    const auto b = static_cast<unsigned char>(s[i]);
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
  }
  const Code c = code_at(s, i);
  return (c >= 0x8260 && c <= 0x8279) || (c >= 0x8281 && c <= 0x829A);
}

// Does the character at s[i] merge with the byte after it when widened?
bool merges_with_next(std::string_view s, std::size_t i) {
  return i + 1 < s.size() &&
         voiced_double_byte_form(static_cast<unsigned char>(s[i]), static_cast<unsigned char>(s[i + 1]));
}

// Lead byte first, whatever the byte order of the host.
void put_code(std::string& out, Code c) {
  out.push_back(static_cast<char>(lead_of(c)));
  out.push_back(static_cast<char>(trail_of(c)));
}

// The whole text up to its first NUL.
std::string_view up_to_nul(std::string_view s) {
  const auto nul = s.find('\0');
  return nul == std::string_view::npos ? s : s.substr(0, nul);
}

// Copies runs of non-blank bytes unchanged and settles each run of blanks once the character after
// it is known. Nothing is widened here, so the result is never longer than the input. "A  B" gives
// "A B" with the map 0, 1, 3, 4, while two blanks between two kana vanish and get no map entry.
// `sjis` must not view `out`, which is cleared before the characters are copied.
void shift_jis_to_engine(std::string& out, std::vector<std::uint32_t>* map, std::string_view sjis) {
  const std::string_view s = up_to_nul(sjis);
  out.clear();
  out.reserve(s.size());
  if (map) map->clear();
  // The characters between blanks are copied as they stand, a run at a
  // time; whether the last of them is Latin is asked only at a blank.
  std::size_t run = 0;  // the first byte not copied yet
  // Stays npos through blanks at the start, so there the character after the run decides alone.
  std::size_t last = std::string_view::npos;  // the last non-blank character
  std::size_t last_width = 0;                 // its width as is_latin reads it
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t w = 0;
    if (is_blank_at(s, i, &w)) {
      out.append(s.substr(run, i - run));
      // Saved now because the loop below overwrites both i and w; the blank that stays is the
      // first of the run, in its own width.
      const std::size_t first = i, first_width = w;
      while (i < s.size() && is_blank_at(s, i, &w)) i += w;
      run = i;
      if (i == s.size()) break;  // blanks at the end go
      const bool last_was_latin = last != std::string_view::npos && is_latin(s, last, last_width);
      if (last_was_latin || is_latin(s, i, char_width(s, i))) {
        out.append(s.substr(first, first_width));
        if (map) map->push_back(static_cast<std::uint32_t>(first));
      }
      continue;
    }
    w = char_width(s, i);
    // The copying needs no such step, but ｶ and its mark must make one map entry to agree with the
    // text after widening.
    if (w == 1 && merges_with_next(s, i)) w = 2;  // kana and its voicing mark: one character
    if (map) map->push_back(static_cast<std::uint32_t>(i));
    last = i;
    // A merged kana also has w == 2, and is_latin would then read its two bytes as one double-byte
    // code, so it is recorded with width 1.
    last_width = w == 2 && is_lead_byte(static_cast<unsigned char>(s[i])) ? 2 : 1;
    i += w;
  }
  // Copies what follows the last blank; this is empty when the text ended in blanks, since run
  // then stands at the end.
  out.append(s.substr(run, i - run));
  // The closing entry is the length up to the first NUL, which can be less than the size of
  // `sjis`.
  if (map) map->push_back(static_cast<std::uint32_t>(s.size()));
}

}  // namespace

// Each table starts at the first byte of its range: 'A' (0x41) reads entry 0x21, which is 0x8260.
std::optional<Code> double_byte_form(unsigned char b) {
  if (b >= 0x20 && b <= 0x7E) return kAsciiWide[b - 0x20];
  if (b >= 0xA1 && b <= 0xDF) return kKanaWide[b - 0xA1];
  return std::nullopt;
}

// Works by offset from the plain kana. ｶ (0xB6) is 0x834A, so with 0xDE it gives 0x834B; ﾊ (0xCA)
// is 0x836E, so with 0xDF it gives 0x8370.
std::optional<Code> voiced_double_byte_form(unsigned char kana, unsigned char mark) {
  // ｳ needs a case of its own, because the code after its full-width form 0x8345 is 0x8346, the
  // plain エ.
  if (mark == kVoicedMark) {
    // ｶ-ｿ, ﾀ-ﾄ and ﾊ-ﾎ take the voiced kana one code after their own; ｳ takes ヴ.
    if (kana == 0xB3) return kKatakanaVu;
    if ((kana >= 0xB6 && kana <= 0xC4) || (kana >= 0xCA && kana <= 0xCE)) {
      return static_cast<Code>(kKanaWide[kana - 0xA1] + 1);
    }
    return std::nullopt;
  }
  if (mark == kSemiVoicedMark && kana >= 0xCA && kana <= 0xCE) {
    return static_cast<Code>(kKanaWide[kana - 0xA1] + 2);
  }
  return std::nullopt;
}

// The body calls KsPairOf, which reads engine_to_ks_, so the row tables must be in place before
// the pairs are filled.
EngineCodec_JK::EngineCodec_JK(HqRowTable ks_to_engine, HqRowTable engine_to_ks)
    : ks_to_engine_(ks_to_engine), engine_to_ks_(engine_to_ks) {
  // Every translation's output passes through EngineToKs; the pair each
  // engine character becomes is worked out once here.
  ks_pairs_.resize(kLeadBytes * 256);
  // Every following byte gets an entry, bad trails included, so EngineToKs can index without
  // testing the trail first.
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (!is_lead_byte(static_cast<unsigned char>(lead))) continue;
    for (unsigned trail = 0; trail < 256; ++trail)
      ks_pairs_[pair_index(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))] =
          KsPairOf(static_cast<Code>(lead << 8 | trail));
  }
}

// Closes the gap between the two lead ranges: 0x81 is row 0, 0x9F is 30, 0xE0 is 31 and 0xFC is
// 59. The caller must pass a lead byte, since any other value gives an index that belongs to
// another pair or lies outside the table.
std::size_t EngineCodec_JK::pair_index(unsigned char lead, unsigned char trail) {
  const std::size_t row = lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + (0x9Fu - 0x81u + 1u);
  return row * 256 + trail;
}

// The remapped code is still in Shift-JIS arithmetic, and KS X 1001 ends at row 94. Row 16, cell 0
// becomes 0xB0A1. A bad trail passes through the remap unchanged, has no row here either and ends
// as 〓.
Code EngineCodec_JK::KsPairOf(Code engine_char) const {
  const Code ks = RemapHqRow_JK(HqDirection::EngineToKs, engine_char);
  const auto rc = row_cell_of(ks);
  if (rc && rc->row <= 94) return static_cast<Code>((rc->row + 0xA0) << 8 | (rc->cell + 0xA1));
  return static_cast<Code>(kUnknownKsChar[0] << 8 | kUnknownKsChar[1]);
}

// `problem` may be null and is written only on failure. Both tables are looked up before either is
// parsed, so a missing table is reported ahead of a damaged one.
std::optional<EngineCodec_JK> EngineCodec_JK::Load(const platform::ResourceTable& resources,
                                                   std::string* problem) {
  const auto a = resources.find(kCodeTableType, kKsToEngineTable);
  const auto b = resources.find(kCodeTableType, kEngineToKsTable);
  if (!a || !b) {
    if (problem) *problem = std::string(!a ? kKsToEngineTable : kEngineToKsTable) + " is missing";
    return std::nullopt;
  }
  std::string why;
  auto to_engine = HqRowTable::Parse(*a, HqDirection::KsToEngine, &why);
  if (!to_engine) {
    if (problem) *problem = std::string(kKsToEngineTable) + ": " + why;
    return std::nullopt;
  }
  auto to_ks = HqRowTable::Parse(*b, HqDirection::EngineToKs, &why);
  if (!to_ks) {
    if (problem) *problem = std::string(kEngineToKsTable) + ": " + why;
    return std::nullopt;
  }
  return EngineCodec_JK(*to_engine, *to_ks);
}

std::optional<EngineCodec_JK> EngineCodec_JK::LoadBuiltin(std::string* problem) {
  return Load(resources(), problem);
}

// A table entry wins over the row rules. The switch looks at the incoming row once, so moves do
// not chain: KS row 10 becomes 4 and stops there, although row 4 itself goes to 41. A row move
// keeps the cell, and a row not named keeps its number: KS row 16, cell 0, without a table entry,
// is 0x889F.
Code EngineCodec_JK::RemapHqRow_JK(HqDirection direction, Code code) const {
  const auto rc = row_cell_of(code);
  if (!rc) return code;
  int row = rc->row;
  if (direction == HqDirection::KsToEngine) {
    if (auto c = ks_to_engine_.Lookup(*rc)) return *c;
    switch (row) {
      case 4: row = 41; break;
      case 9: row = 109; break;
      case 10: row = 4; break;
      case 11: row = 5; break;
      case 12: row = 7; break;
      case 47: row = 95; break;
      default:
        if (row >= 84 && row <= 93) row += 12;
    }
  } else {
    if (auto c = engine_to_ks_.Lookup(*rc)) return *c;
    // Undoes the moves above; rows 107 and 108 also come back to 7 and 8, for which the other
    // switch has no counterpart.
    switch (row) {
      case 41: row = 4; break;
      case 107: case 108: case 109: row -= 100; break;
      case 4: row = 10; break;
      case 5: row = 11; break;
      case 7: row = 12; break;
      case 95: row = 47; break;
      default:
        if (row >= 96 && row <= 105) row -= 12;
    }
  }
  return code_of(RowCell{row, rc->cell});
}

void EngineCodec_JK::KsToEngine(std::span<char> text) const {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b1 = static_cast<unsigned char>(text[i]);
    // ASCII, 0xFF and a lone last byte stay single. Any other byte takes its neighbour with it,
    // whatever that is, which keeps the length.
    if (b1 < 0x80 || b1 == 0xFF || i + 1 == text.size()) continue;
    const auto b2 = static_cast<unsigned char>(text[i + 1]);
    Code code = kUnknownEngineChar;
    // With 0xFF already passed over, these bounds give rows 1-94 and cells 0-93, within what
    // code_of requires.
    if (b1 >= 0xA1 && b2 >= 0xA1 && b2 <= 0xFE) {
      code = RemapHqRow_JK(HqDirection::KsToEngine, code_of(RowCell{b1 - 0xA0, b2 - 0xA1}));
    }
    text[i] = static_cast<char>(lead_of(code));
    text[i + 1] = static_cast<char>(trail_of(code));
    ++i;
  }
}

void EngineCodec_JK::EngineToKs(std::string& out, std::string_view text) const {
  out.assign(text);
  // Stopping one byte short leaves a lone lead byte as copied and keeps out[i + 1] in range.
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    const auto lead = static_cast<unsigned char>(out[i]);
    if (!is_lead_byte(lead)) continue;
    const Code ks = ks_pairs_[pair_index(lead, static_cast<unsigned char>(out[i + 1]))];
    out[i] = static_cast<char>(lead_of(ks));
    out[i + 1] = static_cast<char>(trail_of(ks));
    ++i;
  }
}

void EngineCodec_JK::ShiftJisToEngine(std::string& out, std::string_view sjis) {
  shift_jis_to_engine(out, nullptr, sjis);
}

void EngineCodec_JK::ShiftJisToEngineMapped(std::string& out, std::vector<std::uint32_t>& map,
                                            std::string_view sjis) {
  shift_jis_to_engine(out, &map, sjis);
}

// The order of the tests matters: a pair is copied whole before its bytes can be taken for kana,
// and a mark is merged before the overrides are asked, so an override touches only a byte that
// widens alone. It appends exactly two bytes and consumes at least one, which the calling loops
// need in order to end.
std::size_t widen_character(std::string& out, std::string_view text, std::size_t i,
                            std::span<const WideningOverride> overrides) {
  const auto b = static_cast<unsigned char>(text[i]);
  if (is_lead_byte(b) && i + 1 < text.size()) {
    out.append(text.substr(i, 2));
    return 2;
  }
  if (i + 1 < text.size()) {
    if (auto merged = voiced_double_byte_form(b, static_cast<unsigned char>(text[i + 1]))) {
      put_code(out, *merged);
      return 2;
    }
  }
  for (const WideningOverride& o : overrides) {
    if (o.byte == b) {
      put_code(out, o.code);
      return 1;
    }
  }
  // A lead byte alone at the end also arrives here; it has no form of its own and becomes the
  // blank.
  put_code(out, double_byte_form(b).value_or(kFullWidthBlank));
  return 1;
}

std::size_t EngineCodec_JK::WidenToDoubleByte(std::string& out, std::string_view text) {
  out.clear();
  out.reserve(text.size() * 2);  // two bytes at most for every byte
  for (std::size_t i = 0; i < text.size();) i += widen_character(out, text, i, {});
  return out.size();
}

// Searches the ASCII table in reverse: 0x8260 is entry 33, so it becomes 0x20 + 33, 'A'.
// Full-width kana is not in that table and stays double-byte.
std::size_t EngineCodec_JK::NarrowToSingleByte(std::string& out, std::string_view text) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (!is_lead_byte(b) || i + 1 == text.size()) {
      out.push_back(text[i]);
      continue;
    }
    const Code c = code_at(text, i);
    // Zero can mean "not found" because the lowest result is 0x20.
    char narrow = 0;
    for (std::size_t k = 0; k < kAsciiWide.size(); ++k) {
      if (kAsciiWide[k] == c) {
        narrow = static_cast<char>(0x20 + k);
        break;
      }
    }
    if (narrow) {
      out.push_back(narrow);
    } else {
      out.append(text.substr(i, 2));
    }
    ++i;
  }
  return out.size();
}

// Single bytes count as class 0, half-width kana among them. The first character sets the class
// and the first one that differs ends the scan.
int EngineCodec_JK::StringCharClass(std::string_view text) {
  int common = -2;  // no character yet
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t w = char_width(text, i);
    int cls = 0;
    if (w == 2 && is_trail_byte(static_cast<unsigned char>(text[i + 1]))) {  // a bad pair has no class
      const Code c = code_at(text, i);
      if (c >= 0x829F && c <= 0x82F1) {
        cls = 1;
      } else if ((c >= 0x8340 && c <= 0x8396) || c == 0x815C) {
        cls = 2;
      } else if (c == 0x8158 || c >= 0x889F) {
        // Hangul in the engine code lies in this range too and gives the same class.
        cls = 3;
      }
    }
    if (common == -2) {
      common = cls;
    } else if (common != cls) {
      return -1;
    }
    i += w;
  }
  return common == -2 ? 0 : common;
}

}  // namespace qvt::engine
