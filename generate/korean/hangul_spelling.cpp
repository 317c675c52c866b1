#include "generate/korean/hangul_spelling.h"

#include <algorithm>
#include <cstring>

#include "generate/korean/hanja_reading.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

constexpr int kLastCell = 2444;          // cells 0..2444 may be read
constexpr int kLastSearchedCell = 2443;  // the reverse look-up searches 0..2443
constexpr Spelling kBlank{' ', ' ', ' ', ' ', ' '};

int CellOf(unsigned lead, unsigned trail) {
  if (lead < 0x88) return -1;
  int t = static_cast<int>(trail) - 0x40 - (trail >= 0x80 ? 1 : 0);
  if (lead == 0x95 && trail <= 0x9E) return t;
  return static_cast<int>(lead - 0x88) * 188 + t;
}

}  // namespace

int FinalClassOfLetter(char letter) {
  switch (letter) {
    case ' ': return kFinalUnknown;
    case 'a': case 'e': case 'i': case 'o': case 'r': case 'u': return kFinalOpen;
    case 'l': return kFinalRieul;
    default: return kFinalOther;
  }
}

Spelling HangulSpelling::SpellHangul(std::string_view c) const {
  if (c.size() < 2 || !IsLeadByte(c[0])) return kBlank;
  auto trail = static_cast<unsigned char>(c[1]);
  if (trail < 0x40) return kBlank;
  int cell = CellOf(static_cast<unsigned char>(c[0]), trail);
  if (cell < 0 || cell > kLastCell || static_cast<std::size_t>(cell + 1) * 5 > table_.size()) return kBlank;
  Spelling s;
  std::copy_n(table_.data() + cell * 5, 5, s.begin());
  return s;
}

bool HangulSpelling::HangulFromSpelling(std::string_view spelling, char out[2]) const {
  Spelling want = kBlank;
  if (spelling.size() > 5) return false;
  std::copy(spelling.begin(), spelling.end(), want.begin());
  int cells = std::min<int>(kLastSearchedCell + 1, static_cast<int>(table_.size() / 5));
  for (int i = 0; i < cells; ++i) {
    if (std::memcmp(table_.data() + i * 5, want.data(), 5) != 0) continue;
    int lead = i < 94 ? 0x95 : 0x88 + i / 188;
    int trail = 0x40 + i % 188 + (i % 188 > 62 ? 1 : 0);
    out[0] = static_cast<char>(lead);
    out[1] = static_cast<char>(trail);
    return true;
  }
  return false;
}

char HangulSpelling::LastSpellingLetter(std::string_view c) const {
  if (c.empty() || !IsLeadByte(c[0])) return ' ';
  Spelling s = SpellHangul(c);
  for (int i = 4; i >= 1; --i)
    if (s[i] != ' ') return s[i];
  return s[0];
}

int HangulSpelling::FinalConsonantClass(std::string_view c) const {
  return FinalClassOfLetter(LastSpellingLetter(c));
}

int HangulSpelling::HanjaFinalClass(std::string_view c) const {
  auto reading = HanjaReading(c);
  return reading ? FinalConsonantClass(*reading) : kFinalUnknown;
}

int HangulSpelling::WordFinalClass(std::string_view word, std::size_t last) const {
  if (last >= word.size()) return kFinalUnknown;
  std::string_view c = word.substr(last);
  int cls = FinalConsonantClass(c);
  if (cls >= 0) return cls;
  cls = HanjaFinalClass(c);
  if (cls >= 0 || c.substr(0, 1) != ")") return cls;
  // A word in round brackets takes its class from the word inside them.
  if (word.size() <= 4 || word.size() > 126) return cls;
  std::string_view inner = word.substr(0, word.size() - 1);
  int inner_class = FinalConsonantClass(inner.substr(LastChar(inner)));
  if (inner_class >= 0) return inner_class;
  std::size_t open = inner.rfind('(');
  if (open == std::string_view::npos) return cls;
  inner = inner.substr(0, open);
  if (inner.empty()) return cls;
  return FinalConsonantClass(inner.substr(LastChar(inner)));
}

}  // namespace qvt::kgen
