#include "lookup/dict/collation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "lookup/dict/dict_layouts.h"
#include "lookup/dict/kana_text.h"
#include "platform/code_page.h"

namespace qvt::lookup {
namespace {

int sign(long long v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

bool is_compat_jamo(char16_t c) { return c >= 0x3131 && c <= 0x3163; }

char16_t syllable_of_jamo(char16_t c) {
  // One row per jamo from U+3131 to U+314E; vowels all stand for 아.
  static constexpr std::array<char16_t, 30> kConsonants = {
      0xAC00, 0xAE4C, 0xB098, 0xB098, 0xB2E4, 0xB2E4, 0xB2E4, 0xB530, 0xB77C, 0xB9C8,
      0xB9C8, 0xB9C8, 0xB9C8, 0xB9C8, 0xB9C8, 0xB9C8, 0xB9C8, 0xBC14, 0xBE60, 0xC0AC,
      0xC0AC, 0xC2F8, 0xC544, 0xC790, 0xC9DC, 0xCC28, 0xCE74, 0xD0C0, 0xD30C, 0xD558};
  return c <= 0x314E ? kConsonants[c - 0x3131] : 0xC544;
}

// A jamo weighs just under the syllable it stands for; anything else weighs
// its code point. Ties (two jamo standing for one syllable) go by code point.
std::uint32_t hangul_weight(char16_t c) {
  return is_compat_jamo(c) ? 2u * syllable_of_jamo(c) - 1u : 2u * c;
}

// Rank of every UTF-16 unit in the Japanese forward order: class in the high
// bits, then the code page 932 byte, the code point or the two-byte code.
class Cp932Ranks {
 public:
  Cp932Ranks() {
    for (std::uint32_t u = 0; u < 0x10000; ++u) {
      char16_t c = static_cast<char16_t>(u);
      platform::Encoded e = platform::from_utf16(std::u16string_view(&c, 1), platform::CodePage::Cp932);
      if (e.substitutions != 0 || e.bytes.empty() || e.bytes.size() > 2) {
        ranks_[u] = (1u << 16) | u;
      } else if (e.bytes.size() == 1) {
        ranks_[u] = static_cast<unsigned char>(e.bytes[0]);
      } else {
        ranks_[u] = (2u << 16) | (static_cast<unsigned char>(e.bytes[0]) << 8) | static_cast<unsigned char>(e.bytes[1]);
      }
    }
  }
  std::uint32_t operator[](char16_t c) const { return ranks_[c]; }

 private:
  std::array<std::uint32_t, 0x10000> ranks_{};
};

const Cp932Ranks& cp932_ranks() {
  static const auto ranks = std::make_unique<Cp932Ranks>();
  return *ranks;
}

constexpr std::array<char16_t, 63> kHalfWidthKana = {
    u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ', u'ョ', u'ッ', u'ー',
    u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ', u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ',
    u'チ', u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ', u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ', u'マ', u'ミ',
    u'ム', u'メ', u'モ', u'ヤ', u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン', u'゛', u'゜'};

bool is_ha_row(char16_t c) { return c == u'ハ' || c == u'ヒ' || c == u'フ' || c == u'ヘ' || c == u'ホ'; }

// The katakana that a voiced sound mark turns into the next code point.
bool takes_voiced_mark(char16_t c) {
  if (c >= u'カ' && c <= u'チ') return (c - u'カ') % 2 == 0;
  return c == u'ツ' || c == u'テ' || c == u'ト' || is_ha_row(c);
}

// Walks a key unit by unit in its folded form, without copying it.
class JapaneseFolder {
 public:
  explicit JapaneseFolder(std::u16string_view s) : s_(s) {}
  bool done() const { return i_ >= s_.size(); }

  char16_t next() {
    char16_t c = s_[i_++];
    if (c >= 0xFF01 && c <= 0xFF5E) c = static_cast<char16_t>(c - 0xFEE0);
    if (c == 0x3000) return u' ';
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
    if (c >= 0xFF61 && c <= 0xFF9F) {
      c = kHalfWidthKana[c - 0xFF61];
      char16_t mark = i_ < s_.size() ? s_[i_] : 0;
      if (mark == 0xFF9E && c == u'ウ') {
        ++i_;
        return u'ヴ';
      }
      if (mark == 0xFF9E && takes_voiced_mark(c)) {
        ++i_;
        return static_cast<char16_t>(c + 1);
      }
      if (mark == 0xFF9F && is_ha_row(c)) {
        ++i_;
        return static_cast<char16_t>(c + 2);
      }
      return c;
    }
    // Hiragana become katakana: code page 932 has ヴ ヵ ヶ but not theirs.
    if ((c >= 0x3041 && c <= 0x3096) || c == 0x309D || c == 0x309E) return static_cast<char16_t>(c + 0x60);
    return c;
  }

 private:
  std::u16string_view s_;
  std::size_t i_ = 0;
};

}  // namespace

int CompareHangulChar(char16_t a, char16_t b) {
  std::uint32_t wa = hangul_weight(a), wb = hangul_weight(b);
  if (wa != wb) return wa < wb ? -1 : 1;
  return sign(static_cast<long long>(a) - b);
}

int CompareKoreanKey(std::u16string_view a, std::u16string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return CompareHangulChar(a[i], b[i]);
  return sign(static_cast<long long>(a.size()) - static_cast<long long>(b.size()));
}

int CompareKanaFolded(std::u16string_view a, std::u16string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    char16_t x = KatakanaToHiraganaUnit(a[i]), y = KatakanaToHiraganaUnit(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return sign(static_cast<long long>(a.size()) - static_cast<long long>(b.size()));
}

int CompareJapaneseKey(std::u16string_view a, std::u16string_view b) {
  const Cp932Ranks& ranks = cp932_ranks();
  JapaneseFolder fa(a), fb(b);
  while (!fa.done() && !fb.done()) {
    std::uint32_t ra = ranks[fa.next()], rb = ranks[fb.next()];
    if (ra != rb) return ra < rb ? -1 : 1;
  }
  return fa.done() ? (fb.done() ? 0 : -1) : 1;
}

int CompareKey(int direction, bool reverse, std::u16string_view a, std::u16string_view b) {
  if (direction == kKoreanDirection) return reverse ? sign(a.compare(b)) : CompareKoreanKey(a, b);
  return reverse ? CompareKanaFolded(a, b) : CompareJapaneseKey(a, b);
}

char16_t UpperProbeUnit(int direction) { return direction == kKoreanDirection ? u'\uFFFF' : u'\u9ED1'; }

}  // namespace qvt::lookup
