/*
 * Rewrites Shift-JIS text as engine code in two passes. KanaToHangul first brings kana to
 * full-width katakana in a work string, then hands each katakana run to KatakanaRunToHangul and
 * the other double-byte characters to ConvertKanjiChar. A run is filtered, cut into syllables, and
 * each syllable gets a Latin spelling that is looked up as a Hangul code. A Kanji goes through the
 * cell table to a KS pair, which the codec turns into engine code. Load checks the tables before
 * it builds a converter, and the look-ups rely on those checks.
 */
#include "engine/jk/analysis/kana_hangul.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/common/code_tables.h"
#include "engine/jk/analysis/katakana_spellings.h"  // made from data/kana_hangul/katakana_spellings.tsv

namespace qvt::engine {
namespace {

// Katakana ァ (0x8340) to ヶ (0x8396) lie in the order of the Unicode block
// from U+30A1, with 0x837F left out.
constexpr Code kFirstKatakana = 0x8340, kLastKatakana = 0x8396;

constexpr bool is_katakana(Code c) { return c >= kFirstKatakana && c <= kLastKatakana; }
constexpr int katakana_index(char16_t k) { return k - u'ァ'; }
// Valid only for ァ to ヶ; k is not checked. ミ gives 0x837E, while ム has index 0x3F, lands on 0x837F
// and moves up to 0x8380.
constexpr Code katakana_code(char16_t k) {
  const int i = katakana_index(k);
  return static_cast<Code>(kFirstKatakana + i + (kFirstKatakana + i >= 0x837F ? 1 : 0));
}

// Small kana that join the character before them into one syllable.
constexpr char16_t kJoiningSmall[] = {u'ァ', u'ィ', u'ェ', u'ォ', u'ッ', u'ャ', u'ュ', u'ョ'};
// Kana after which a lone ウ lengthens the vowel and is not written.
constexpr char16_t kLengthenedByU[] = {u'ャ', u'ュ', u'ョ', u'オ', u'コ', u'ゴ', u'ソ', u'ゾ', u'ト',
                                       u'ド', u'ノ', u'ホ', u'ボ', u'ポ', u'モ', u'ヨ', u'ロ'};

constexpr Code kLongMark = 0x815B, kHorizontalBar = 0x815C, kHyphen = 0x815D, kMinus = 0x817C;

// Marks that may sit inside a katakana run. KatakanaRunToHangul drops them, so the kana on either
// side become neighbours.
constexpr bool is_run_dash(Code c) { return c == kLongMark || c == kHorizontalBar || c == kHyphen || c == kMinus; }

// The set is written in Unicode and converted for each comparison, so it may hold only katakana
// from ァ to ヶ.
template <std::size_t N>
constexpr bool one_of(Code c, const char16_t (&set)[N]) {
  return std::any_of(std::begin(set), std::end(set), [c](char16_t k) { return katakana_code(k) == c; });
}

// The spelling of one kana (small = 0), or of a kana and the small kana
// after it; nullptr when the table has none.
const char* spelling_of(Code kana, Code small) {
  for (const auto& [syllable, spelling] : kKatakanaSpellings) {
    if (katakana_code(syllable[0]) != kana) continue;
    // The size is part of the match, so キ alone cannot pick up a two-kana entry such as キャ.
    if (small == 0 ? syllable.size() == 1 : syllable.size() == 2 && katakana_code(syllable[1]) == small)
      return spelling;
  }
  return nullptr;
}

void put_code(std::string& out, Code c) {
  out.push_back(static_cast<char>(lead_of(c)));
  out.push_back(static_cast<char>(trail_of(c)));
}

// An inclusive block of codes and the code its first member moves to.
struct IbmMove {
  Code first, last, target;
};
// A range breaks wherever the source or target trail bytes skip 0x7F or a row ends at 0xFC, so
// that one offset holds within it: 0xFA5C to 0xFA7E become 0xED40 to 0xED62, and 0xFA80 starts
// afresh at 0xED63.
constexpr IbmMove kIbmMoves[] = {
    {0xFA40, 0xFA49, 0xEEEF}, {0xFA4A, 0xFA53, 0x8754}, {0xFA54, 0xFA57, 0xEEF9},
    {0xFA58, 0xFA58, 0x878A}, {0xFA59, 0xFA59, 0x8782}, {0xFA5A, 0xFA5A, 0x8784},
    {0xFA5B, 0xFA5B, 0x879A}, {0xFA5C, 0xFA7E, 0xED40}, {0xFA80, 0xFA9B, 0xED63},
    {0xFA9C, 0xFAFC, 0xED80}, {0xFB40, 0xFB5B, 0xEDE1}, {0xFB5C, 0xFB7E, 0xEE40},
    {0xFB80, 0xFB9B, 0xEE63}, {0xFB9C, 0xFBFC, 0xEE80}, {0xFC40, 0xFC4B, 0xEEE1},
};

}  // namespace

Code MoveIbmExtension(Code code) {
  for (const auto& m : kIbmMoves) {
    // 0xFAB1 is 0x15 past 0xFA9C, so it becomes 0xED80 + 0x15 = 0xED95.
    if (code >= m.first && code <= m.last) return static_cast<Code>(m.target + (code - m.first));
  }
  return code;
}

std::optional<KanjiHanjaTable> KanjiHanjaTable::Parse(std::span<const std::uint8_t> bytes,
                                                      std::string* problem) {
  // 47 rows of 188 cells of two bytes; Lookup indexes without a bounds check because of this test.
  if (bytes.size() != kSize) {
    if (problem) *problem = "size " + std::to_string(bytes.size()) + ", expected " + std::to_string(kSize);
    return std::nullopt;
  }
  // A half-blank cell is refused here, which lets Lookup recognise a blank by its first byte
  // alone.
  for (std::size_t i = 0; i < kSize; i += 2) {
    const bool blank = bytes[i] == ' ' && bytes[i + 1] == ' ';
    const bool ks = bytes[i] >= 0xA1 && bytes[i] <= 0xFE && bytes[i + 1] >= 0xA1 && bytes[i + 1] <= 0xFE;
    if (!blank && !ks) {
      if (problem) *problem = "cell " + std::to_string(i / 2) + " is neither blank nor a KS character";
      return std::nullopt;
    }
  }
  return KanjiHanjaTable(bytes);
}

std::optional<std::uint16_t> KanjiHanjaTable::Lookup(Code sjis) const {
  unsigned lead = lead_of(sjis);
  const unsigned trail = trail_of(sjis);
  // With leads below 0xEF the highest cell is 188 * 45 + 187 = 8647, inside the 8836 cells that
  // Parse requires.
  if (!is_lead_byte(static_cast<unsigned char>(lead)) || lead >= 0xEF || !is_trail_byte(static_cast<unsigned char>(trail))) {
    return std::nullopt;
  }
  // Closes the gap between leads 0x9F and 0xE0: 0xE0 becomes 0xA0, the next row.
  if (lead >= 0xE0) lead -= 0x40;
  // Trail bytes run from 0x40 to 0xFC without 0x7F, hence the extra 1. For 0x889F this is 188 * 7
  // + 0x9F - 0x40 - 1 = 1410, read from bytes 2820 and 2821.
  const std::size_t cell = 188 * (lead - 0x81) + trail - 0x40 - (trail >= 0x80 ? 1 : 0);
  const auto a = bytes_[2 * cell], b = bytes_[2 * cell + 1];
  if (a == ' ') return std::nullopt;
  return static_cast<std::uint16_t>((a << 8) | b);
}

KanaHangulConverter::KanaHangulConverter(KanjiHanjaTable jis_ks, EngineCodec_JK codec,
                                         HangulSpellingTable spelling)
    : jis_ks_(jis_ks), codec_(codec), spelling_(spelling) {}

std::optional<KanaHangulConverter> KanaHangulConverter::Load(const platform::ResourceTable& resources,
                                                             std::string* problem) {
  auto codec = EngineCodec_JK::Load(resources, problem);
  if (!codec) return std::nullopt;
  const auto jis_ks_bytes = resources.find(kCodeTableType, kKanjiHanjaTable);
  const auto spelling_bytes = resources.find(kCodeTableType, kSpellingTable);
  // When both are absent, only kKanjiHanjaTable is named.
  if (!jis_ks_bytes || !spelling_bytes) {
    if (problem) *problem = std::string(!jis_ks_bytes ? kKanjiHanjaTable : kSpellingTable) + " is missing";
    return std::nullopt;
  }
  std::string why;
  auto jis_ks = KanjiHanjaTable::Parse(*jis_ks_bytes, &why);
  if (!jis_ks) {
    if (problem) *problem = std::string(kKanjiHanjaTable) + ": " + why;
    return std::nullopt;
  }
  auto spelling = HangulSpellingTable::Parse(*spelling_bytes, &why);
  // KatakanaRunToHangul appends and searches for lower-case letters, so a capitalised table is
  // refused.
  if (!spelling || spelling->capitalised()) {
    if (problem) *problem = std::string(kSpellingTable) + ": " + (spelling ? "capitalised" : why);
    return std::nullopt;
  }
  return KanaHangulConverter(*jis_ks, *codec, *spelling);
}

std::optional<KanaHangulConverter> KanaHangulConverter::LoadBuiltin(std::string* problem) {
  return Load(resources(), problem);
}

std::optional<Code> KanaHangulConverter::HangulFromSpelling(std::string_view spelling) const {
  return spelling_.CodeOf(spelling);
}

Code KanaHangulConverter::ConvertKanjiChar(Code code) const {
  // Tests the code as given, not the moved one: 0xFA4A moves to 0x8754, which is below
  // kFirstHangul, and is still looked up, while 0x8754 itself comes back unchanged.
  if (code < kFirstHangul) return code;
  const Code moved = lead_of(code) >= 0xFA && lead_of(code) <= 0xFC ? MoveIbmExtension(code) : code;
  const auto ks = jis_ks_.Lookup(moved);
  // ⊙ stands unless the look-up succeeds. Either way the pair holds KS bytes until KsToEngine
  // rewrites them in place.
  char pair[2] = {static_cast<char>(kNoHanjaKs[0]), static_cast<char>(kNoHanjaKs[1])};
  if (ks) {
    pair[0] = static_cast<char>(*ks >> 8);
    pair[1] = static_cast<char>(*ks & 0xFF);
  }
  codec_.KsToEngine(pair);
  return make_code(static_cast<unsigned char>(pair[0]), static_cast<unsigned char>(pair[1]));
}

std::size_t KanaHangulConverter::KatakanaRunToHangul(std::string& out, std::string_view run) const {
  // 1. Filter: drop the long marks and the kana without a syllable of their
  //    own, and small kana that cannot join what precedes them.
  std::vector<Code> kept;
  kept.reserve(run.size() / 2);
  for (std::size_t i = 0; i + 1 < run.size(); i += 2) {
    const Code c = code_at(run, i);
    if (is_run_dash(c) || one_of(c, {u'ゥ', u'ヮ', u'ヵ', u'ヶ'})) continue;
    // ッ needs a kana before it and counts once: ッカ becomes カ, カッッタ becomes カッタ. The other small
    // kana need a table entry together with the kana kept last.
    if (one_of(c, kJoiningSmall)) {
      if (kept.empty()) continue;
      if (c == katakana_code(u'ッ')) {
        if (kept.back() == c) continue;
      } else if (!spelling_of(kept.back(), c)) {
        continue;
      }
    }
    kept.push_back(c);
  }

  // 2. Syllables: a character and the joining small kana after it.
  struct Syllable {
    std::size_t start, size;
  };
  std::vector<Syllable> syllables;
  // The filter never keeps a joining small kana first, so no syllable starts with one. カッタ gives
  // カッ and タ.
  for (std::size_t i = 0; i < kept.size();) {
    std::size_t n = 1;
    while (i + n < kept.size() && one_of(kept[i + n], kJoiningSmall)) ++n;
    syllables.push_back({i, n});
    i += n;
  }

  // 3. Spell each syllable, with the final its neighbour gives it.
  const Code kSmallTsu = katakana_code(u'ッ'), kN = katakana_code(u'ン'), kM = katakana_code(u'ム'),
             kL = katakana_code(u'ル'), kU = katakana_code(u'ウ');
  const std::size_t before = out.size();
  for (std::size_t s = 0; s < syllables.size(); ++s) {
    auto [start, size] = syllables[s];
    const Code first = kept[start];
    // In トウキョウ both ウ go, after ト and after ョ; in ウイスキー start is 0 and the ウ stays.
    if (size == 1 && first == kU && start > 0 && one_of(kept[start - 1], kLengthenedByU)) continue;

    char final_letter = 0;
    const Code last = kept[start + size - 1];
    // ッ belongs to this syllable as its final, so it comes off the size before the spelling is
    // looked up.
    if (last == kSmallTsu) {
      --size;
      final_letter = 's';
    } else if (start + size < kept.size()) {
      // ン, ム and ル are borrowed from the next syllable: in アイスクリーム the long mark is already gone,
      // so リ takes m from ム. The tests on first and last keep pairs such as ンン or ムム as two
      // syllables.
      const Code next = kept[start + size];
      if (next == kN && !(size == 1 && first == kN)) {
        final_letter = 'n';
      } else if (next == kM && last != kN && last != kM) {
        final_letter = 'm';
      } else if (next == kL && last != kN && last != kM && last != kL) {
        final_letter = 'l';
      }
    }

    const char* spelled = spelling_of(first, size == 1 ? Code{0} : kept[start + 1]);
    if (!spelled) continue;
    std::string spelling = spelled;
    std::optional<Code> code;
    bool final_given_up = false;
    if (!final_letter) {
      code = HangulFromSpelling(spelling);
    } else {
      spelling.push_back(final_letter);
      code = HangulFromSpelling(spelling);
      // No cell has this spelling, so it is tried without its last y: キャン has none as xyan but is
      // found as xan.
      if (!code) {
        if (const auto y = spelling.rfind('y'); y != std::string::npos) {
          spelling.erase(y, 1);
          code = HangulFromSpelling(spelling);
        }
      }
      if (!code) {
        // Last resort. For s, m and l the added final goes; for n the last u goes and the n stays.
        // A y removed above is not put back: xyam is followed by xam, then xa.
        const char drop = final_letter == 'n' ? 'u' : final_letter;
        if (const auto at = spelling.rfind(drop); at != std::string::npos) spelling.erase(at, 1);
        code = HangulFromSpelling(spelling);
        // The ム or ル was not used after all and must be written as a syllable of its own.
        final_given_up = final_letter == 'l' || final_letter == 'm';
      }
    }
    if (!code) continue;
    put_code(out, *code);
    // Skips the neighbour whose letter was used as the final. ッ needs no skip, since it lay in
    // this syllable.
    if ((final_letter == 'n' || final_letter == 'm' || final_letter == 'l') && !final_given_up) ++s;
  }
  return out.size() - before;
}

void KanaHangulConverter::KanaToHangul(std::string& out, std::string_view text, int mode) const {
  const auto nul = text.find('\0');
  const std::string_view src = nul == std::string_view::npos ? text : text.substr(0, nul);
  // Cleared before the text is read, so `text` must not view `out`.
  out.clear();
  // A lead byte at the very end counts as one byte and is copied as it stands, so no pair is read
  // past the end.
  auto width = [](std::string_view s, std::size_t i) {
    return is_lead_byte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2u : 1u;
  };
  // Any mode other than 1 and 2 ends up here; half-width kana stay single bytes.
  if (mode != kKatakana && mode != kKatakanaAndHiragana) {
    for (std::size_t i = 0; i < src.size();) {
      if (width(src, i) == 2) {
        put_code(out, ConvertKanjiChar(code_at(src, i)));
        i += 2;
      } else {
        out.push_back(src[i++]);
      }
    }
    return;
  }

  // 1. Normalise: half-width kana to full width, hiragana to katakana in
  //    mode 2, and a "-" that continues half-width kana to the long dash.
  std::string work;
  work.reserve(src.size() * 2 + 4);
  // Stays set across dashes, so each "-" of a row after half-width kana is converted.
  bool after_half_width_kana = false;
  for (std::size_t i = 0; i < src.size();) {
    const auto b = static_cast<unsigned char>(src[i]);
    if (width(src, i) == 2) {
      Code c = code_at(src, i);
      // ぁ (0x829F) becomes 0x8340. む (0x82DE) would land on the unused 0x837F, so from there on
      // codes move up one more, to 0x8380 for む.
      if (mode == kKatakanaAndHiragana && c >= 0x829F && c <= 0x82F1) {
        c = static_cast<Code>(c + 0xA1);
        if (c > 0x837E) ++c;
      }
      put_code(work, c);
      i += 2;
      after_half_width_kana = false;
    } else if (b >= 0xA6 && b <= 0xDF) {
      const auto next = i + 1 < src.size() ? static_cast<unsigned char>(src[i + 1]) : 0;
      // A kana and its voicing mark become one character, as ｶﾞ becomes ガ, and both bytes are
      // consumed.
      if (auto merged = voiced_double_byte_form(b, next)) {
        put_code(work, *merged);
        i += 2;
      } else {
        put_code(work, *double_byte_form(b));
        ++i;
      }
      after_half_width_kana = true;
    } else if (b == '-' && after_half_width_kana) {
      put_code(work, kMinus);
      ++i;
    } else {
      work.push_back(src[i++]);
      after_half_width_kana = false;
    }
  }

  // 2. Katakana runs to Hangul; everything else as in mode 0.
  std::size_t run_start = std::string::npos;
  // Takes one turn past the last character, so that a run reaching the end is still written.
  for (std::size_t i = 0; i <= work.size();) {
    const bool at_end = i == work.size();
    const std::size_t w = at_end ? 0 : width(work, i);
    const Code c = w == 2 ? code_at(work, i) : 0;
    const bool katakana = w == 2 && is_katakana(c);
    if (run_start != std::string::npos) {
      // A dash continues an open run but cannot open one, so a lone ー is left as it is.
      if (katakana || (w == 2 && is_run_dash(c))) {
        i += w;
        continue;
      }
      KatakanaRunToHangul(out, std::string_view(work).substr(run_start, i - run_start));
      run_start = std::string::npos;
    }
    // The character that ended a run is not consumed yet; the same turn handles it below.
    if (at_end) break;
    if (katakana) {
      run_start = i;
    } else if (w == 2) {
      put_code(out, ConvertKanjiChar(c));
    } else {
      out.push_back(work[i]);
    }
    i += w;
  }
}

}  // namespace qvt::engine
