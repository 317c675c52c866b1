/*
 * Cuts text into alternating separators and sentences with one character of look-ahead. NextChar
 * classifies the bytes from ReadByte into type_ and char_, and NextSentence appends that character
 * before moving on. Whatever ends one call is therefore still current when the next begins. A line
 * feed already consumed is carried over in pending_break_ instead.
 */
#include "engine/frame/sentence_splitter.h"

#include "platform/text_bounds.h"

namespace qvt::frame {
namespace {

constexpr std::uint16_t kFullBlank = 0x8140;
constexpr std::uint16_t kFullColon = 0x8146;
constexpr std::uint16_t kFullPeriod = 0x8144;
constexpr std::uint16_t kIdeographicStop = 0x8142;
constexpr std::uint16_t kFullQuestion = 0x8148;
constexpr std::uint16_t kFullExclamation = 0x8149;
constexpr std::uint16_t kFullSemicolon = 0x8147;
constexpr std::uint16_t kFullCloseParen = 0x816A;

bool is_digit(std::uint16_t c) { return (c >= '0' && c <= '9') || (c >= 0x824F && c <= 0x8258); }
bool is_period(std::uint16_t c) { return c == '.' || c == kFullPeriod; }

}  // namespace

std::string MakeWorkingCopy(std::string_view text) {
  std::string copy;
  copy.reserve(text.size());
  bool after_line_feed = false;
  for (char c : text) {
    if (c == '\0') break;
    // The skip leaves after_line_feed set, so a whole run of blanks after a line feed goes, not
    // just the first.
    if (after_line_feed && c == ' ') continue;
    after_line_feed = c == '\n';
    copy += c;
  }
  return copy;
}

// The class tells TakeInFollowingMarks what may still join the sentence: 2 and 8 more periods, 3
// and 4 half-width question and exclamation marks, 9 and 10 the full-width ones, 1 nothing.
// Periods have a class only when PeriodOnly is 2; NextSentence handles modes 0 and 1 itself.
int IsSentenceEnd(std::uint16_t c, int type, const SplitRules& r) {
  if (type == 1) {
    switch (c) {
      case '.': return r.PeriodOnly == 2 ? 2 : 0;
      case 0xA1: return 1;
      case '?': return r.QuestionMark ? 3 : 0;
      case '!': return r.ExclamationMark ? 4 : 0;
      case ';': return r.SemicolonMark ? 1 : 0;
      default: return 0;
    }
  }
  if (type == 2) {
    switch (c) {
      case kFullPeriod: return r.PeriodOnly == 2 ? 8 : 0;
      case kIdeographicStop: return 1;
      case kFullQuestion: return r.QuestionMark ? 9 : 0;
      case kFullExclamation: return r.ExclamationMark ? 10 : 0;
      case kFullSemicolon: return r.SemicolonMark ? 1 : 0;
      default: return 0;
    }
  }
  return 0;
}

unsigned char SentenceSplitter::ReadByte() {
  // Zero doubles as the end of the text, which fits a working copy because MakeWorkingCopy stops
  // at the first NUL.
  if (position_ >= text_.size()) return 0;
  return static_cast<unsigned char>(text_[position_++]);
}

void SentenceSplitter::NextChar() {
  unsigned char b = ReadByte();
  while (b == '\r') b = ReadByte();
  marker_ = false;
  if (b == 0) {
    type_ = kEnd;
    char_ = 0;
    return;
  }
  if (b == '\n' || b == 0x01) {
    marker_ = b == 0x01;
    type_ = kLineFeed;
    char_ = '\n';
    // Kept for the short-line test in NextSentence. The counter adds two for a double-byte
    // character and none for a carriage return.
    last_line_length_ = line_counter_;
    line_counter_ = 0;
    return;
  }
  ++line_counter_;
  if (platform::is_sjis_lead(b)) {
    const unsigned char trail = ReadByte();
    // A lead byte without a trail ends the text and is itself dropped.
    if (trail == 0) {
      type_ = kEnd;
      char_ = 0;
      return;
    }
    ++line_counter_;
    type_ = kDouble;
    char_ = static_cast<std::uint16_t>(b << 8 | trail);
    return;
  }
  type_ = kSingle;
  char_ = b;
}

void SentenceSplitter::AppendCurrent(std::string& out) const {
  if (type_ == kDouble) out += static_cast<char>(char_ >> 8);
  out += static_cast<char>(char_ & 0xFF);
}

void SentenceSplitter::TakeInWhile(std::uint16_t mark, std::string& sentence) {
  while (sentence.size() < kSentenceLimit && CurrentIs(mark)) {
    AppendCurrent(sentence);
    NextChar();
  }
}

void SentenceSplitter::TakeInFollowingMarks(int cls, std::string& sentence) {
  switch (cls) {
    case 2: TakeInWhile('.', sentence); break;
    case 8: TakeInWhile(kFullPeriod, sentence); break;
    // Question marks are taken first, then exclamation marks, with no second round: with both
    // rules on, "?!?" gives "?!" and leaves "?" for the next sentence.
    case 3:
    case 4:
      if (rules_.QuestionMark) TakeInWhile('?', sentence);
      if (rules_.ExclamationMark) TakeInWhile('!', sentence);
      break;
    case 9:
    case 10:
      if (rules_.QuestionMark) TakeInWhile(kFullQuestion, sentence);
      if (rules_.ExclamationMark) TakeInWhile(kFullExclamation, sentence);
      break;
    default: break;
  }
}

// Takes at most one half-width and then one full-width parenthesis, three bytes in all, which may
// go past kSentenceLimit.
void SentenceSplitter::TakeInClosingParentheses(std::string& sentence) {
  if (CurrentIs(')')) {
    AppendCurrent(sentence);
    NextChar();
  }
  if (CurrentIs(kFullCloseParen)) {
    AppendCurrent(sentence);
    NextChar();
  }
}

bool SentenceSplitter::NextSentence(std::string& separator, std::string& sentence) {
  separator.clear();
  sentence.clear();
  if (!started_) {
    started_ = true;
    NextChar();
    line_counter_ = 0;
    pending_break_ = 0;
  }

  // The previous call consumed this line feed while looking for a second one, so it is written
  // before anything else.
  if (pending_break_ != 0) {
    if (pending_break_ == 2) separator += "<BR>";
    separator += "\r\n";
    pending_break_ = 0;
  }
  // The size is tested before a piece is added, so 511 bytes can still grow by the six of a marked
  // break, to 517.
  while (separator.size() < kSeparatorLimit && type_ != kEnd) {
    if (type_ == kLineFeed) {
      if (marker_) separator += "<BR>";
      separator += "\r\n";
    } else if ((type_ == kSingle && char_ < 0x21) || (type_ == kDouble && char_ == kFullBlank)) {
      AppendCurrent(separator);
    } else {
      break;
    }
    NextChar();
  }

  std::uint16_t last = 0;  // the character appended last
  while (sentence.size() < kSentenceLimit && type_ != kEnd) {
    if (type_ == kLineFeed) {
      const bool short_line = rules_.LineFlag == 1 && last_line_length_ < rules_.LineLength;
      // The line feed stays current here, so the next call writes it into its separator.
      if (rules_.LineFlag == 0 || short_line) break;
      const int kind = marker_ ? 2 : 1;
      NextChar();
      // Two line feeds in a row are an empty line, which ends the sentence whatever the line
      // length. The first goes into pending_break_ and the second stays current, so both reach the
      // next separator.
      if (type_ == kLineFeed) {
        pending_break_ = kind;
        break;
      }
      continue;  // the line runs on, the line feed dropped
    }
    if (type_ == kSingle && char_ < 0x20) char_ = ' ';
    // `last` starts at 0 on each call, so a colon that opens a sentence ends it at once.
    if (rules_.ColonMark && (CurrentIs(':') || CurrentIs(kFullColon)) && !is_digit(last)) {
      AppendCurrent(sentence);
      NextChar();
      break;
    }
    AppendCurrent(sentence);
    last = char_;
    const int cls = IsSentenceEnd(char_, type_, rules_);
    NextChar();
    if (cls != 0) {
      TakeInFollowingMarks(cls, sentence);
      TakeInClosingParentheses(sentence);
      break;
    }
    // Looks ahead for a period that follows neither a digit nor another period, so "3.5" and
    // "1..2" stay whole.
    if (rules_.PeriodOnly == 1 && !is_digit(last) && !is_period(last) && (CurrentIs('.') || CurrentIs(kFullPeriod))) {
      // char_ is passed by value, so the run keeps to the mark seen now while NextChar replaces
      // char_.
      TakeInWhile(char_, sentence);
      TakeInClosingParentheses(sentence);
      break;
    }
    // A line feed counts like a blank, so a period at the end of a line ends the sentence even
    // where LineFlag lets lines run on.
    if (rules_.PeriodOnly == 0 && is_period(last) &&
        (type_ == kLineFeed || CurrentIs(' ') || CurrentIs(kFullBlank))) {
      break;
    }
  }
  // Look-ahead has already met the end, so the last sentence comes back together with true.
  return type_ == kEnd;
}

}  // namespace qvt::frame
