// The sentence-end marks and the next-sentence cutter of CTextUtil.
#include <array>
#include <cstdint>

#include "editor/app/text_util.h"

namespace qvt::editor {
namespace {

// The double-byte marks of each code set, in the order of MarkIndex.
enum MarkIndex { kBlank, kFullStop, kIdeographicStop, kQuestion, kExclamation, kColon, kComma, kSemicolon,
                 kEllipsis, kDash, kMarks };
using MarkRow = std::array<std::uint16_t, kMarks>;
constexpr std::array<MarkRow, 3> kPunctuation = {{
    {0x8140, 0x8144, 0x8142, 0x8148, 0x8149, 0x8146, 0x8143, 0x8147, 0x8163, 0x815C},  // Shift-JIS
    {0xA1A1, 0xA3AE, 0xA1A3, 0xA3BF, 0xA3A1, 0xA3BA, 0xA3AC, 0xA3BB, 0xA1AD, 0xA844},  // KS
    {0xA140, 0xA144, 0xA143, 0xA148, 0xA149, 0xA147, 0xA141, 0xA146, 0xA14B, 0xA158},  // Big5
}};

constexpr unsigned char kHalfWidthStop = 0xA1;  // "｡"

int valid_code_set(int code_set) { return code_set >= 0 && code_set < 3 ? code_set : kCodeSetSjis; }

bool is_mark(std::string_view ch, int code_set, MarkIndex mark) {
  const std::uint16_t m = kPunctuation[static_cast<std::size_t>(code_set)][mark];
  return ch.size() == 2 && static_cast<unsigned char>(ch[0]) == m >> 8 &&
         static_cast<unsigned char>(ch[1]) == (m & 0xFF);
}

bool is_lead(int code_set, unsigned char b) {
  return code_set == kCodeSetSjis ? CTextUtil::IsSjisLeadByte(b) : CTextUtil::IsKsLeadByte(b);
}

}  // namespace

int CTextUtil::GetSentenceEndCode(std::string_view ch, int code_set, const SentenceEndOptions& options) {
  if (ch.size() == 1) {
    const auto b = static_cast<unsigned char>(ch[0]);
    if (b == '.' && options.period_only == 2) return 2;
    if (b == kHalfWidthStop) return 1;
    if (b == '?' && options.question_mark) return 3;
    if (b == '!' && options.exclamation_mark) return 4;
    if (b == ';' && options.semicolon_mark) return 1;
    return 0;
  }
  code_set = valid_code_set(code_set);
  if (is_mark(ch, code_set, kFullStop) && options.period_only == 2) return 8;
  if (is_mark(ch, code_set, kIdeographicStop)) return 1;
  if (is_mark(ch, code_set, kQuestion) && options.question_mark) return 9;
  if (is_mark(ch, code_set, kExclamation) && options.exclamation_mark) return 10;
  if (is_mark(ch, code_set, kSemicolon) && options.semicolon_mark) return 1;
  return 0;
}

std::string CTextUtil::GetNextSentence(std::string_view text, std::size_t& pos, int code_set,
                                       const SentenceEndOptions& options) {
  code_set = valid_code_set(code_set);
  text = text.substr(0, text.find('\0'));
  std::string sentence;
  bool ended_text = false;
  bool cut = false;
  while (true) {
    if (pos >= text.size()) {
      ended_text = true;
      break;
    }
    const auto b = static_cast<unsigned char>(text[pos]);
    if (is_lead(code_set, b)) {
      if (pos + 1 >= text.size()) {  // a lead byte without its trail ends the text
        ended_text = true;
        break;
      }
      if (sentence.size() + 2 > kMaxSentenceBytes) {
        cut = true;
        break;
      }
      const std::string_view ch = text.substr(pos, 2);
      sentence.append(ch);
      pos += 2;
      if (GetSentenceEndCode(ch, code_set, options) != 0) break;
      continue;
    }
    if (b == '\n') {
      ++pos;
      break;
    }
    if (b == '\r') {
      ++pos;
      continue;
    }
    if (sentence.size() + 1 > kMaxSentenceBytes) {
      cut = true;
      break;
    }
    sentence.push_back(b < 0x20 ? ' ' : static_cast<char>(b));
    ++pos;
    if (b == kHalfWidthStop) break;
  }
  if (ended_text) {
    pos = 0;
    return sentence;
  }
  if (cut) return sentence;  // the rest of the run comes with the next call, blanks and all

  // Step over the blanks and line breaks before the next sentence. When
  // nothing follows them, a carriage return among them still opens one last
  // (empty) sentence, so a text ending in a line break gives that sentence.
  std::size_t after_cr = 0;
  while (pos < text.size()) {
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b <= 0x20) {
      if (b == '\r') after_cr = pos + 1;
      ++pos;
    } else if (pos + 1 < text.size() && is_mark(text.substr(pos, 2), code_set, kBlank)) {
      pos += 2;
    } else {
      return sentence;
    }
  }
  pos = after_cr;
  return sentence;
}

}  // namespace qvt::editor
