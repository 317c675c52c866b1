/*
 * Reads Korean text as Japanese kana. Read cuts the text into pieces, where a Hangul syllable
 * becomes a lower-case spelling and other characters a table reading or their own bytes. It then
 * goes from left to right: liaison changes a piece and the start of the next, the piece is looked
 * up or composed into kana, and its first kana is voiced or unvoiced by what stands before it.
 * That order matters, because each step relies on the spellings the earlier ones have already
 * changed. The converter keeps no state between calls beyond its tables.
 */
#include "kana/kana_converter.h"

#include <algorithm>
#include <cstring>

#include "kana/kana_resources.h"

namespace qvt::kana {
namespace {

using engine::code_at;
using engine::lead_of;
using engine::trail_of;

// The position of a letter is its row in the FshanJp table, so the order must not change: k is row
// 0 and f, the silent ㅇ, row 11.
constexpr std::string_view kInitials = "kgndwlmvbsqfjzcxtph";  // initial rows 0-18
// The position is the column in FshanJp. r is a vowel letter in this spelling, which is why it
// also stands in kVowelLetters.
constexpr std::string_view kVowelCells[] = {"a",  "ai", "ya",  "yai", "r",  "ri", "yr",
                                            "yri", "o", "oa",  "oai", "oi", "yo", "u",
                                            "ur", "uri", "ui", "yu", "e",  "ei", "i"};
constexpr std::string_view kVowelLetters = "aeioruy";
// Last letters after which the next syllable keeps its voiced kana.
constexpr std::string_view kVoicingEnds = "aefilmnoru";

bool in(std::string_view set, char c) { return c != '\0' && set.find(c) != std::string_view::npos; }

// A piece that is a romanised spelling: two or more lower-case letters.
bool is_spelling(std::string_view s) {
  return s.size() >= 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Lead bytes of the work text: the Shift-JIS leads and everything above.
bool starts_pair(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || b >= 0xE0; }

void put_code(std::string& out, Code c) {
  out.push_back(static_cast<char>(lead_of(c)));
  out.push_back(static_cast<char>(trail_of(c)));
}

// The string must not be empty; ApplyLiaison makes sure of that by returning early for short
// pieces.
char last(const std::string& s) { return s.back(); }
char before_last(const std::string& s) { return s.size() >= 2 ? s[s.size() - 2] : '\0'; }
void drop(std::string& s, std::size_t n) { s.resize(s.size() - std::min(n, s.size())); }

// Group A and the first case of group B: a final ㅎ before ㅇ or ㅎ.
void final_h(std::string& p, std::string& n) {
  // In the clusters nh and lh the first consonant moves over and the h is lost: "manh" + "fa"
  // becomes "ma" + "na". A plain h just disappears and the next piece stays as it was.
  const char b = before_last(p);
  if (b == 'n' || b == 'l') {
    n[0] = b;
    drop(p, 2);
  } else {
    drop(p, 1);
  }
}

// Group E's and F's change of a final before a nasal; true when P changed.
bool nasalise(std::string& p) {
  // Finals become the nasal of their own place: f (ng) for k, g and x, m for p and v, n for the
  // rest. Clusters are looked at first because two letters have to go: "kavs" becomes "kam", not
  // "kavn".
  const char l = last(p), b = before_last(p);
  switch (l) {
    case 's':
      if (b == 'k') { drop(p, 2); p += 'f'; }
      else if (b == 'v') { drop(p, 2); p += 'm'; }
      else { p.back() = 'n'; }
      return true;
    case 'g': case 'x':
      p.back() = 'f';
      return true;
    case 'k':
      if (b == 'l') { drop(p, 2); p += 'f'; }
      else { p.back() = 'f'; }
      return true;
    case 'p': case 'v':
      if (b == 'l') { drop(p, 2); p += 'm'; }
      else { p.back() = 'm'; }
      return true;
    case 'c': case 'd': case 'j': case 'q':
      p.back() = 'n';
      return true;
    default:
      return false;
  }
}

}  // namespace

KanaConverter::KanaConverter(KanaTables tables, engine::HangulSpellingTable spelling)
    : tables_(tables), spelling_(spelling) {}

std::optional<KanaConverter> KanaConverter::LoadBuiltin(std::string* problem) {
  auto tables = KanaTables::Load(resources(), problem);
  if (!tables) return std::nullopt;
  return KanaConverter(*tables, engine::HangulSpellingTable::BuiltinLower());
}

void KanaConverter::ToInternalCode(std::string& text) const { tables_.codec().KsToEngine(text); }

std::string KanaConverter::HangulToRoman(Code code) const {
  // The spelling ends at the first space; without one, find returns npos and the whole cell is
  // kept.
  const std::string_view cell = spelling_.SpellingOf(code);
  return std::string(cell.substr(0, cell.find(' ')));
}

std::optional<Code> KanaConverter::SpellingToCode(std::string_view spelling) const {
  return spelling_.CodeOf(spelling);
}

std::optional<std::string> KanaConverter::ConvertKsCharacter(int mode, Code code) const {
  // A syllable is read alone: the two-syllable readings of HAN2-JP would
  // need the following syllable, and the pass keeps every syllable's reading
  // its own so that liaison and voicing (which already give 합니 its ム)
  // decide the sound. HAN2-JP stays in the library, unread.
  const auto ks = engine::row_cell_of(tables_.codec().RemapHqRow_JK(engine::HqDirection::EngineToKs, code));
  if (!ks || !engine::row_cell_of(code)) return std::nullopt;
  // The cell is passed on one higher than row_cell_of gives it, while the row is passed on
  // unchanged.
  const int row = ks->row, cell = ks->cell + 1;
  if (row >= 16 && row <= 40) return std::string(tables_.HanJp(row, cell));
  if (row > 94) return std::nullopt;
  const auto [same, new_form] = tables_.KsJis(row, cell);
  std::string out;
  // Mode 0 prefers the new form of a character. A full-width blank in that place means there is
  // none, and the same form is used, as in the other modes.
  put_code(out, mode == 0 && new_form != engine::kFullWidthBlank ? new_form : same);
  return out;
}

std::string KanaConverter::ConvertCharacter(int mode, Code code) const {
  std::string piece;
  // A code in the Hangul range that is not a whole syllable goes out as its own two bytes, as does
  // a code below the range or one that has no reading.
  if (code >= engine::kFirstHangul && code <= engine::kLastHangul) {
    if (engine::is_hangul_syllable(code)) return HangulToRoman(code);
  } else if (code > engine::kLastHangul) {
    if (auto reading = ConvertKsCharacter(mode, code)) return *reading;
  }
  put_code(piece, code);
  return piece;
}

std::vector<std::string> KanaConverter::Pieces(int mode, std::string_view work) const {
  std::vector<std::string> pieces;
  for (std::size_t i = 0; i < work.size();) {
    const auto b = static_cast<unsigned char>(work[i]);
    if (starts_pair(b)) {
      if (i + 1 < work.size()) {
        pieces.push_back(ConvertCharacter(mode, code_at(work, i)));
        i += 2;
      } else {
        // A lead byte at the very end has no second byte to form a character with, so a space
        // takes its place.
        pieces.emplace_back(" ");
        ++i;
      }
    } else {
      pieces.emplace_back(1, work[i]);
      ++i;
    }
  }
  // The empty piece at the end gives the last real piece a neighbour, so Read can pass pieces[i +
  // 1] without a check. ApplyLiaison returns at once for it.
  pieces.emplace_back();
  return pieces;
}

void KanaConverter::ApplyLiaison(std::string& p, std::string& n) {
  // A spelling with a final has at least an initial, a vowel and that final, so shorter pieces
  // have nothing to move. Single bytes and the closing empty piece are refused as the next piece.
  if (p.size() < 3 || n.size() < 2) return;
  const char l = last(p), b = before_last(p);
  const char n0 = n[0];
  if (n0 == 'f') {  // A: before ㅇ the final moves over
    if (l == 'h') {
      final_h(p, n);
    } else if (l == 't') {
      // Before a bare "fi" the t turns into c: "kat" + "fi" becomes "ka" + "ci". A next piece with
      // a final of its own, such as "fin", takes a plain t.
      n[0] = n == "fi" ? 'c' : 't';
      drop(p, 1);
    } else if (l == 'd') {
      n[0] = n == "fi" ? 'j' : 'd';
      drop(p, 1);
    } else if (l == 'n') {
      // Has to be worked out before n[0] is overwritten, since "fyo" would then already read
      // "nyo". Here the n is doubled instead of moved: "san" + "fyo" gives "san" + "nyo".
      const bool keep = n == "fyo";
      n[0] = 'n';
      if (!keep) drop(p, 1);
    } else if (in("bcgjklmpqsvwxz", l)) {
      // Only the last letter of a cluster moves, so "kavs" + "fi" becomes "kav" + "si". A final f
      // (ng) is not in the set and stays where it is.
      n[0] = l;
      drop(p, 1);
    }
    return;
  }
  if (n0 == 'h') {  // B: aspiration before ㅎ
    if (l == 'h') {
      final_h(p, n);
    } else if (l == 'k') {
      // The stop and the h merge into one aspirated initial: "cuk" + "ha" becomes "cu" + "xa".
      n[0] = 'x';
      drop(p, 1);
    } else if (l == 'd' || l == 's') {
      n[0] = 't';
      drop(p, 1);
    } else if (l == 'v') {
      n[0] = 'p';
      drop(p, 1);
    } else if (l == 'j') {
      n[0] = 'c';
      drop(p, 1);
    } else if (in("bcglmnpqtwxz", l)) {
      // For these finals the h is lost and the final takes its place: "san" + "ho" becomes "sa" +
      // "no".
      n[0] = l;
      drop(p, 1);
    }
    return;
  }
  if (l == 'l') {  // C
    // A final l stays and changes what follows: "sil" + "nai" becomes "sil" + "lai". The return
    // keeps such pieces out of all later groups.
    if (n[0] == 'n') n[0] = 'l';
    if (n[0] == 'j') n[0] = 'z';
    return;
  }
  if (l == 't' || l == 'h') {  // D
    if (b == 'l') {
      if (n[0] == 'n') n[0] = 'l';
    } else if (n[0] == 'n' || n[0] == 'm') {
      // Without an l before it, t or h is heard as n in front of a nasal: "joh" + "nen" becomes
      // "jon" + "nen".
      p.back() = 'n';
    }
    return;
  }
  if (n0 == 'n' || n0 == 'm') {  // E: nasalisation
    // "kuk" + "min" becomes "kuf" + "min"; the next piece is left alone.
    nasalise(p);
    return;
  }
  if (n0 == 'l') {  // F
    if (l == 'n') {
      p.back() = 'l';
    } else if (l == 'g' || l == 'x') {
      // g and x are handled before nasalise is tried, which would give the same f but also turn
      // the next l into n.
      p.back() = 'f';
    } else if (l == 'f' || l == 'm') {
      n[0] = 'n';
    } else if (nasalise(p)) {
      // Both sides change here: "kuk" + "liv" becomes "kuf" + "niv".
      n[0] = 'n';
    }
    return;
  }
  if (n0 == 'k' && l == 'k' && b == 'l') {  // G
    // "filk" + "ko" becomes "fil" + "go". Group H below skips finals with an l before them, so
    // this pair has to be settled here.
    drop(p, 1);
    n[0] = 'g';
    return;
  }
  const bool velar = in("kgx", n0) && in("kgx", l);
  const bool labial = in("vbp", n0) && in("vbp", l);
  // "hak" + "kyo" becomes "has" + "kyo"; RomanToKana gives a final s class 18.
  if ((velar || labial) && b != 'l') p.back() = 's';  // H: read as the small ッ
}

std::optional<std::string> KanaConverter::RomanToKana(std::string_view p) const {
  if (p.size() < 3 || static_cast<unsigned char>(p[0]) > 0xFC) return std::nullopt;
  const auto second = static_cast<unsigned char>(p[1]);
  if (second < 0x40 || second > 0xFC) return std::nullopt;
  const auto initial = kInitials.find(p[0]);
  if (initial == std::string_view::npos) return std::nullopt;
  // The initial is one letter, and the vowel runs on as long as vowel letters follow. "kuf" splits
  // into k (row 0), u (column 13) and the final f (class 20).
  std::size_t v_end = 1;
  while (v_end < p.size() && in(kVowelLetters, p[v_end])) ++v_end;
  const std::string_view vowel = p.substr(1, v_end - 1);
  const auto* cell = std::find(std::begin(kVowelCells), std::end(kVowelCells), vowel);
  if (cell == std::end(kVowelCells)) return std::nullopt;

  const char l = p.back(), b = p.size() >= 2 ? p[p.size() - 2] : '\0';
  // 27 is the class for no final and stays when the vowel reaches the end of the piece.
  int final_class = 27;
  if (v_end < p.size()) {
    // The last letter picks the class, and the one before it separates clusters: "lk" is 8, a
    // plain k is 0. All finals ending in s share 18.
    switch (l) {
      case 'k': final_class = b == 'l' ? 8 : 0; break;
      case 'g': final_class = 1; break;
      case 'n': final_class = 3; break;
      case 'j': final_class = b == 'n' ? 4 : 21; break;
      case 'h': final_class = b == 'n' ? 5 : 26; break;
      case 'd': final_class = 6; break;
      case 'l': final_class = 7; break;
      case 'm': final_class = b == 'l' ? 9 : 15; break;
      case 'v': final_class = b == 'l' ? 10 : 16; break;
      case 't': final_class = b == 'l' ? 12 : 24; break;
      case 'p': final_class = b == 'l' ? 13 : 25; break;
      case 's': final_class = 18; break;
      case 'q': final_class = 19; break;
      case 'f': final_class = 20; break;
      case 'c': final_class = 22; break;
      case 'x': final_class = 23; break;
      default: break;
    }
  }
  std::string reading(tables_.FshanJp(static_cast<int>(initial), static_cast<int>(cell - std::begin(kVowelCells))));
  reading += tables_.LhanJp(final_class);
  return reading;
}

void KanaConverter::ApplyWordInitial(std::string_view p, std::string& reading) {
  // Only a katakana has a voiced or unvoiced partner one code away.
  if (p.empty() || reading.size() < 2 || static_cast<unsigned char>(reading[0]) != 0x83) return;
  // In Shift-JIS a voiced kana follows its unvoiced partner, so one less turns ガ (0x834B) into カ
  // (0x834A), and one more turns バ (0x836F) into パ (0x8370). Only the first kana of the reading
  // changes.
  if (p[0] == 'd' || p[0] == 'j' || p[0] == 'k') {
    reading[1] = static_cast<char>(reading[1] - 1);
  } else if (p[0] == 'v') {
    reading[1] = static_cast<char>(reading[1] + 1);
  }
}

void KanaConverter::AdjustInitialKana(std::string_view before, std::string_view p, std::string& reading) {
  if (before.empty() || p.empty()) return;
  // A word starts after one of these ASCII marks or after one of the two-byte marks tested next.
  bool word_start = in(" !\"(),.:;<>?[]{}", before[0]);
  if (!word_start && before.size() >= 2) {
    const Code c = code_at(before, 0);
    constexpr Code kPunctuation[] = {0x8140, 0x8141, 0x8142, 0x8143, 0x8144, 0x8146, 0x8147, 0x8149};
    word_start = (c >= 0x8163 && c <= 0x817A) ||
                 std::find(std::begin(kPunctuation), std::end(kPunctuation), c) != std::end(kPunctuation);
  }
  const bool after_spelling = is_spelling(before);
  const bool voicing_end = after_spelling && in(kVoicingEnds, before.back());
  // After a spelling with any other ending, such as "has", the kana is unvoiced as at the start of
  // a word. After "kuf" it keeps the voiced form from the table. A digit before the piece leads to
  // neither.
  if (!word_start && after_spelling && !voicing_end && in("djkv", p[0])) word_start = true;
  if (word_start) {
    ApplyWordInitial(p, reading);
  } else if (voicing_end && p[0] == 'j' && reading.size() >= 2) {
    // Overwrites the first kana alone, so a small kana after it in the reading stays.
    reading[0] = static_cast<char>(0x83);  // ジ
    reading[1] = static_cast<char>(0x57);
  }
}

std::string_view KanaConverter::HalfWidthOf(Code katakana) const { return tables_.Kntran(katakana); }

std::string KanaConverter::ToHalfWidthKana(std::string_view full_width) const {
  std::string out;
  for (std::size_t i = 0; i < full_width.size();) {
    const auto b = static_cast<unsigned char>(full_width[i]);
    if (!starts_pair(b)) {
      out.push_back(full_width[i++]);
      continue;
    }
    if (i + 1 == full_width.size()) {
      out.push_back(' ');
      break;
    }
    const Code c = code_at(full_width, i);
    // Only katakana in this range have a half-width form looked up; other two-byte characters are
    // copied whole.
    if (c >= 0x8340 && c <= 0x8396) {
      out += HalfWidthOf(c);
    } else {
      out.append(full_width.substr(i, 2));
    }
    i += 2;
  }
  return out;
}

std::string KanaConverter::Read(int mode, std::string_view source, bool convert_input) const {
  // The text ends at the first NUL, if there is one.
  std::string work(source.substr(0, source.find('\0')));
  if (convert_input) ToInternalCode(work);
  std::vector<std::string> pieces = Pieces(mode, work);

  std::string result;
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    std::string& p = pieces[i];
    // Must come before the lookup, as it may take away or change the final of this piece. It also
    // rewrites the initial of the next piece, which the next round then reads.
    ApplyLiaison(p, pieces[i + 1]);
    std::string reading;
    bool composed = true;
    // A spelling that is a real syllable takes its reading from the table. Liaison can also make
    // spellings that are no syllable, and those are composed by RomanToKana.
    if (auto code = p.size() >= 2 ? SpellingToCode(p) : std::nullopt) {
      reading = ConvertKsCharacter(mode, *code).value_or(p);
    } else if (auto made = RomanToKana(p)) {
      reading = std::move(*made);
    } else {
      // Anything else, such as punctuation or a reading that is already kana, goes out unchanged,
      // and the voicing step is skipped for it.
      reading = p;
      composed = false;
    }
    if (composed) {
      if (i == 0) {
        ApplyWordInitial(p, reading);
      } else {
        // The piece before has been through liaison by now, so its last letter is the sound
        // actually read: "has", not "hak".
        AdjustInitialKana(pieces[i - 1], p, reading);
      }
    }
    result += reading;
  }
  return result;
}

}  // namespace qvt::kana
