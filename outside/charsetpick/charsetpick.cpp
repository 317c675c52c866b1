/*
 * Names the encoding of a byte buffer by running its tests in a fixed order and keeping the first
 * match. Detect turns the buffer into a view, Choose picks one code, and only then is the mask
 * applied, so a winner outside the mask gives 0 instead of the next candidate. Unicode text is
 * reduced to script counts that decide between Japanese and Korean; other bytes are scored as
 * double-byte pairs. No state outlives a call.
 */
#include "outside/charsetpick/charsetpick.h"

#include <string_view>

#include "platform/code_page.h"

namespace qvt::charsetpick {
namespace {

struct Script {
  int kana = 0, kanji = 0, hangul = 0;
  // Kanji have no say here: text of kanji alone is not Korean, and a single kana overrules any
  // number of hangul.
  bool korean() const { return hangul > 0 && kana == 0; }
};

void Count(char32_t c, Script& s) {
  if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F)) ++s.kana;
  if (c >= 0x4E00 && c <= 0x9FFF) ++s.kanji;
  if ((c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x3130 && c <= 0x318F) || (c >= 0x1100 && c <= 0x11FF)) ++s.hangul;
}

Script Utf16Script(std::string_view bytes) {
  Script s;
  // The bound i + 1 drops an odd last byte, which is half a unit.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    Count(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8), s);
  }
  return s;
}

Script Utf8Script(std::string_view bytes) {
  Script s;
  for (char16_t u : platform::to_utf16(bytes, platform::CodePage::Utf8).text) Count(u, s);
  return s;
}

// The text without an incomplete UTF-8 sequence that the sniff cut off.
std::string_view WithoutCutSequence(std::string_view bytes) {
  for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((b & 0xC0) == 0x80) continue;
    if (b >= 0xC0) {
      // For a tail of E3 81, the loop skips 81 as a continuation byte, then finds E3 at back = 2;
      // it needs 3 bytes, so both are dropped.
      const std::size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
      if (need > back) return bytes.substr(0, bytes.size() - back);
    }
    break;
  }
  return bytes;
}

bool LooksUtf16(std::string_view bytes) {
  std::size_t odd_zeros = 0, even_zeros = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // In UTF-16LE an ASCII character has its zero byte second (41 00), so zeros gather at odd
    // indexes. Some even zeros are tolerated, as in 00 30 for U+3000: 5 odd against 2 even passes,
    // 4 against 2 does not.
    if (bytes[i] == '\0') ++(i % 2 ? odd_zeros : even_zeros);
  }
  return odd_zeros > 0 && odd_zeros > 2 * even_zeros;
}

bool IsSjisLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsSjisTrail(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

struct PairScores {
  int sjis_pairs = 0, sjis_kana = 0, sjis_bad = 0, hq_pairs = 0;
  int ks_pairs = 0, ks_bad = 0;
};

PairScores ScorePairs(std::string_view bytes) {
  PairScores p;
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80 || (b >= 0xA1 && b <= 0xDF)) continue;  // ASCII and half-width katakana
    if (!IsSjisLead(b)) {
      ++p.sjis_bad;
      continue;
    }
    if (i + 1 >= n) break;  // a lead cut off by the sniff
    const auto t = static_cast<unsigned char>(bytes[++i]);
    if (!IsSjisTrail(t)) {
      ++p.sjis_bad;
      continue;
    }
    ++p.sjis_pairs;
    if ((b == 0x82 && t >= 0x9F && t <= 0xF1) || (b == 0x83 && t >= 0x40 && t <= 0x96)) ++p.sjis_kana;
    if (b >= 0x88 && b <= 0x94) ++p.hq_pairs;
  }
  // A second pass from the first byte is needed because the pairs fall differently: A1-DF stood
  // alone above, but takes a trail byte here.
  for (std::size_t i = 0; i < n; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) continue;
    if (i + 1 >= n) break;
    const auto t = static_cast<unsigned char>(bytes[++i]);
    if (b >= 0xA1 && b <= 0xFE && t >= 0xA1 && t <= 0xFE) {
      ++p.ks_pairs;
    } else {
      ++p.ks_bad;
    }
  }
  return p;
}

int Choose(std::string_view bytes) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    return Utf8Script(bytes.substr(3)).korean() ? kUtf8Korean : kUtf8Japanese;
  }
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE") {
    return Utf16Script(bytes.substr(2)).korean() ? kUtf16Korean : kUtf16Japanese;
  }
  if (LooksUtf16(bytes)) return Utf16Script(bytes).korean() ? kUtf16Korean : kUtf16Japanese;
  bool high = false;
  for (char c : bytes) high = high || static_cast<unsigned char>(c) >= 0x80;
  if (!high) return 0;
  const std::string_view whole = WithoutCutSequence(bytes);
  if (platform::is_valid_utf8(whole)) {
    const Script s = Utf8Script(whole);
    // Valid UTF-8 with none of the counted characters, such as accented Latin, falls through to
    // the pair scores.
    if (s.kana + s.kanji + s.hangul > 0) return s.korean() ? kUtf8Korean : kUtf8Japanese;
  }
  // Scores the untrimmed bytes, since the trimming followed UTF-8 rules; ScorePairs stops at a cut
  // pair itself.
  const PairScores p = ScorePairs(bytes);
  if (p.sjis_kana > 0 && p.sjis_bad == 0) return kSjis;
  if (p.ks_pairs > 0 && p.ks_bad == 0) return kKs;
  // Leads 88-94 are Shift-JIS leads too, so this test must come before the plain sjis_pairs test,
  // which would otherwise take every such text.
  if (p.hq_pairs > 0 && p.sjis_bad == 0 && p.sjis_kana == 0) return kHanquill;
  if (p.sjis_pairs > 0 && p.sjis_bad == 0) return kSjis;
  return 0;
}

}  // namespace

int Detect(const unsigned char* buffer, int mask, int length) {
  // A negative length must stop here, as the cast to size_t would make it huge.
  if (buffer == nullptr || length <= 0) return 0;
  const int code = Choose(std::string_view(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length)));
  return (code & mask) != 0 ? code : 0;
}

}  // namespace qvt::charsetpick
