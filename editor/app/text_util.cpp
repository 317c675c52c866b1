/*
 * Classifies Shift-JIS characters, finds trim positions and folds blanks. Character classes rest
 * on a linear numbering: GetSjisLinearCode turns the gapped two-byte code into consecutive
 * numbers, and GetCharClass compares these with ranges. Blank folding instead tests raw codes in
 * is_sjis_word, which goes to fold_blanks in a rule table. No state is kept between calls.
 */
#include "editor/app/text_util.h"

#include <algorithm>

#include "editor/app/blank_folding.h"
#include "editor/app/dbcs_char.h"
#include "engine/common/engine_codec.h"
#include "platform/text_bounds.h"

namespace qvt::editor {
namespace {

// Letters (half and full width), hiragana, katakana and the half-width kana
// from "ｫ" on: the characters a blank is kept next to. Digits are not.
bool is_sjis_word(std::string_view ch) {
  if (ch.size() == 1) {
    const auto b = static_cast<unsigned char>(ch[0]);
    return in_range(b, 'A', 'Z') || in_range(b, 'a', 'z') || in_range(b, 0xAB, 0xDF);
  }
  const unsigned c = dbcs_code(ch);
  return in_range(c, 0x8260, 0x8279) || in_range(c, 0x8281, 0x829A) || in_range(c, 0x829F, 0x82F1) || in_range(c, 0x8340, 0x8396);
}

bool is_sjis_lead(unsigned char b) { return CTextUtil::IsSjisLeadByte(b); }

}  // namespace

bool CTextUtil::HasPendingMessage(platform::EventLoop& loop) { return loop.has_pending(); }

bool CTextUtil::IsSjisLeadByte(unsigned char b) { return platform::is_sjis_lead(b); }

bool CTextUtil::IsKsLeadByte(unsigned char b) { return b >= 0x80 && b != 0xFF; }

std::size_t CTextUtil::TrimRightPos(std::string_view text, std::size_t pos) {
  if (text.empty()) return 0;
  // The condition tests and then decrements, so the first byte read is at min(pos, size - 1).
  // Empty text must return earlier, because size() - 1 would wrap.
  for (std::size_t i = std::min(pos, text.size() - 1) + 1; i-- > 0;) {
    if (text[i] != ' ' && text[i] != '\0') return i + 1;
  }
  return 0;
}

std::string CTextUtil::NormalizeSjisBlanks(std::string_view text) {
  static constexpr BlankFoldRules kRules{is_sjis_lead, 0x8140, is_sjis_word, nullptr};
  return fold_blanks(text, kRules);
}

int CTextUtil::GetStringCharClass(std::string_view text) {
  return engine::EngineCodec_JK::StringCharClass(text.substr(0, text.find('\0')));
}

int GetSjisLinearCode(std::string_view ch) {
  if (ch.empty()) return 0;
  const auto lead = static_cast<unsigned char>(ch[0]);
  if (!platform::is_sjis_lead(lead)) return lead;
  if (ch.size() < 2) return -1;
  const auto trail = static_cast<unsigned char>(ch[1]);
  if (!in_range(trail, 0x40, 0xFC) || trail == 0x7F) return -1;
  // Leads 0x81-0x9F give 0 to 30 and 0xE0 goes on at 31, so 9F FC is 6083 and E0 40 is 6084.
  const int lead_index = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + 0x1F;
  // Skipping 0x7F leaves 188 trails per lead: 0x7E gives 62, 0x80 gives 63.
  const int trail_index = trail < 0x7F ? trail - 0x40 : trail - 0x41;
  return 256 + lead_index * 188 + trail_index;
}

int GetCharClass(std::string_view ch) {
  // A malformed pair gives -1, which fails every test below and ends as class 0.
  const int c = GetSjisLinearCode(ch);
  if (in_range(c, 538, 620)) return 1;             // ぁ - ん
  if (in_range(c, 632, 717) || c == 284) return 2;  // ァ - ヶ, ―
  if (c == 280 || c > 1665) return 3;         // 々, 亜 and on
  return 0;
}

}  // namespace qvt::editor
