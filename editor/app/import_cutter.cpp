/*
 * Cuts a stream of characters into pairs of separator and sentence. The Cutter keeps one character
 * read ahead, and Run calls ReadSeparator and ReadSentence in turn until the text or the allowed
 * count runs out. The two share that character and two flags: one hands a swallowed line break on
 * to the next separator, the other makes the next sentence empty when a separator is full. The
 * mark and digit tests are free functions that look at a single character.
 */
#include "editor/app/import_cutter.h"

#include "editor/app/sentence.h"
#include "editor/app/text_util.h"

namespace qvt::editor {
namespace {

// What differs between the Japanese and the Korean cutter.
struct CharClasses {
  std::string_view full_blank, full_stop, full_colon, full_close_paren, digit_lead;
  unsigned char digit_first, digit_last;
};

constexpr CharClasses kJapanese{"\x81\x40", "\x81\x44", "\x81\x46", "\x81\x6A", "\x82", 0x4F, 0x58};
constexpr CharClasses kKorean{"\xA1\xA1", "\xA3\xAE", "\xA3\xBA", "\xA3\xA9", "\xA3", 0xB0, 0xB9};
constexpr std::string_view kKoreanCloseQuote = "\xA1\xB1";  // ”

const CharClasses& Classes(bool korean) { return korean ? kKorean : kJapanese; }

bool IsSingle(const SourceChar& c, char b) { return c.kind == kCharSingle && c.bytes[0] == b; }

// Line feeds and the end give 0. Both classifiers must number the marks alike, since PutRun and
// ReadSentence compare against one set of numbers.
int EndClass(const SourceChar& c, bool korean, const SentenceEndOptions& options) {
  if (c.kind != kCharSingle && c.kind != kCharDouble) return 0;
  return korean ? SentenceEndMark(c, options) : CTextUtil::GetSentenceEndCode(c.view(), kCodeSetSjis, options);
}

class Cutter {
 public:
  // The caller has already read `first`, so cur_ holds the next unused character from the start.
  // Reader and options are kept by reference and must outlive the cutter.
  Cutter(SourceCharReader& reader, SourceChar first, bool korean, const SentenceEndOptions& options)
      : reader_(reader), cur_(first), korean_(korean), cls_(Classes(korean)), o_(options) {}

  CutResult Run(int max_sentences) {
    CutResult result;
    while (static_cast<int>(result.sentences.size()) < max_sentences) {
      std::string separator = ReadSeparator();
      std::string text = ReadSentence();
      const bool at_end = cur_.kind == kCharEnd;
      if (text.empty() && at_end) {
        // Blank lines after the last sentence are not kept, except as the
        // separator of a document that has no sentence at all.
        if (result.sentences.empty()) result.sentences.push_back({std::move(separator), {}});
        return result;
      }
      result.sentences.push_back({std::move(separator), std::move(text)});
      if (at_end) return result;
    }
    result.too_many = cur_.kind != kCharEnd;
    return result;
  }

 private:
  void Advance() { cur_ = reader_.Next(); }
  bool Ended() const { return cur_.kind == kCharEnd; }

  std::string ReadSeparator() {
    std::string sep;
    // ReadSentence consumed the first line feed of an empty line; it is put back here, so
    // "\r\n\r\n" between two sentences is kept whole.
    if (pending_break_) {
      sep = "\r\n";
      pending_break_ = false;
    }
    while (!Ended()) {
      std::string_view piece;
      if (cur_.kind == kCharLineFeed) {
        piece = "\r\n";
      } else if (cur_.kind == kCharSingle && cur_.first() <= 0x20) {
        piece = cur_.view();
      } else if (!korean_ && cur_.is(cls_.full_blank)) {
        // A Korean full-width blank does not get here; it opens the next sentence instead.
        piece = cur_.view();
      } else {
        break;
      }
      // Tested before adding, so a piece is never split. The current character stays unread and
      // starts the separator after the empty sentence.
      if (sep.size() + piece.size() > kMaxTextBytes) {
        separator_full_ = true;  // an empty sentence carries the run on
        break;
      }
      sep += piece;
      Advance();
    }
    return sep;
  }

  // Puts the current character and reads the next.
  void Put(std::string& s) {
    s.append(cur_.bytes, static_cast<std::size_t>(cur_.size));
    Advance();
  }
  // Looks only at the size before adding: at 511 bytes a double-byte character still goes in and
  // makes 513.
  bool Room(const std::string& s) const { return s.size() < kImportSentenceBytes; }

  // Takes at most one parenthesis of each width, half-width first: ")）" goes in whole, while "）)"
  // leaves the second for the next sentence.
  void PutParens(std::string& s) {
    if (Room(s) && IsSingle(cur_, ')')) Put(s);
    if (Room(s) && cur_.is(cls_.full_close_paren)) Put(s);
  }

  // Puts every following character of the class (single or double byte).
  void PutRun(std::string& s, int cls, int kind) {
    while (Room(s) && cur_.kind == kind && EndClass(cur_, korean_, o_) == cls) Put(s);
  }

  std::string ReadSentence() {
    std::string s;
    if (separator_full_) {
      separator_full_ = false;
      return s;
    }
    int half_blanks = 0, full_blanks = 0;
    bool last_digit = false;
    while (Room(s) && !Ended()) {
      if (cur_.kind == kCharLineFeed) {
        // Flag 0 ends at each line break, flag 1 only after a line shorter than line_length, other
        // values join. The line feed stays unread for the next separator.
        if (o_.line_flag == 0 || (o_.line_flag == 1 && reader_.prev_line_units() < o_.line_length)) return s;
        Advance();
        if (cur_.kind == kCharLineFeed) {
          pending_break_ = true;
          return s;
        }
        continue;  // the two lines join
      }
      if (korean_) {
        if (IsSingle(cur_, ' ')) {
          if (half_blanks > 0) {
            Put(s);
            return s;
          }
          half_blanks = 1;
        } else {
          half_blanks = 0;
        }
      }
      // Comes after the count of Korean blanks, so a tab becomes a blank in the text but does not
      // count toward the two that end a sentence.
      if (cur_.kind == kCharSingle && cur_.first() < 0x20) cur_.bytes[0] = ' ';
      const bool prev_digit = last_digit;
      last_digit = IsDigitChar(cur_, korean_);
      if (o_.colon_mark && IsSingle(cur_, ':') && !prev_digit) {
        Put(s);
        return s;
      }
      // A copy, because the tests below need this character together with the one after it, and
      // Advance overwrites cur_.
      const SourceChar placed = cur_;
      s.append(cur_.bytes, static_cast<std::size_t>(cur_.size));
      if (korean_ && placed.kind == kCharDouble) {
        if (placed.is(cls_.full_blank)) {
          if (full_blanks > 0) {
            Advance();
            return s;
          }
          full_blanks = 1;
        } else {
          full_blanks = 0;
        }
      }
      if (o_.colon_mark && placed.is(cls_.full_colon) && !prev_digit) {
        Advance();
        return s;
      }
      const int cls = EndClass(placed, korean_, o_);
      if (cls > 0) {
        Advance();
        if (cls == 2) PutRun(s, 2, kCharSingle);
        // The order matters: with both marks on, Korean "?!?" gives "?!" and then "?" as a
        // sentence of its own, while "!?!" stays whole.
        if (cls == 3 || cls == 4) {
          PutRun(s, 3, kCharSingle);
          PutRun(s, 4, kCharSingle);
        }
        if (cls == 8) PutRun(s, 8, kCharDouble);
        if (korean_ && (cls == 1 || cls == 9 || cls == 10) && cur_.is(kKoreanCloseQuote)) {
          if (Room(s)) Put(s);
          return s;
        }
        if (cls == 9 || cls == 10) {
          PutRun(s, 9, kCharDouble);
          PutRun(s, 10, kCharDouble);
        }
        PutParens(s);
        return s;
      }
      // The stop is judged by the character before it. In "a.b" the letter lets the stop end the
      // sentence; in "3.5" the digit does not, and since a stop counts as a number character too,
      // "3..." runs on as well.
      if (o_.period_only == 1) {
        const bool was_number = IsNumberChar(placed, korean_);
        Advance();
        if (!was_number && (IsSingle(cur_, '.') || cur_.is(cls_.full_stop))) {
          const SourceChar stop = cur_;
          while (Room(s) && cur_.kind == stop.kind && cur_.view() == stop.view()) Put(s);
          PutParens(s);
          return s;
        }
        continue;
      }
      Advance();
      // Here the character after the stop decides, so "3.5" and "a.b" stay whole. A line feed
      // after a stop ends the sentence even where line_flag would join the lines.
      if (o_.period_only == 0 && (IsSingle(placed, '.') || placed.is(cls_.full_stop)) &&
          (cur_.kind == kCharLineFeed || IsSingle(cur_, ' ') || cur_.is(cls_.full_blank))) {
        return s;
      }
    }
    return s;
  }

  SourceCharReader& reader_;
  SourceChar cur_;
  bool korean_;
  const CharClasses& cls_;
  const SentenceEndOptions& o_;
  bool pending_break_ = false;
  bool separator_full_ = false;
};

}  // namespace

int SentenceEndMark(const SourceChar& c, const SentenceEndOptions& o) {
  if (c.kind == kCharSingle) {
    switch (c.bytes[0]) {
      case '.':
        // Values 0 and 1 need the neighbouring characters, so ReadSentence handles them itself.
        return o.period_only == 2 ? 2 : 0;
      case '?':
        return o.question_mark ? 3 : 0;
      case '!':
        return o.exclamation_mark ? 4 : 0;
      case ';':
        return o.semicolon_mark ? 11 : 0;
      default:
        return 0;
    }
  }
  if (c.kind != kCharDouble) return 0;
  if (c.is("\xA1\xA3")) return 1;
  if (c.is("\xA3\xAE")) return o.period_only == 2 ? 8 : 0;
  if (c.is("\xA3\xBF")) return o.question_mark ? 9 : 0;
  if (c.is("\xA3\xA1")) return o.exclamation_mark ? 10 : 0;
  if (c.is("\xA3\xBB")) return o.semicolon_mark ? 11 : 0;
  return 0;
}

bool IsDigitChar(const SourceChar& c, bool korean) {
  if (c.kind == kCharSingle) return c.bytes[0] >= '0' && c.bytes[0] <= '9';
  const CharClasses& cls = Classes(korean);
  if (c.kind != kCharDouble || c.bytes[0] != cls.digit_lead[0]) return false;
  const auto trail = static_cast<unsigned char>(c.bytes[1]);
  return trail >= cls.digit_first && trail <= cls.digit_last;
}

bool IsNumberChar(const SourceChar& c, bool korean) {
  return IsDigitChar(c, korean) || IsSingle(c, '.') || c.is(Classes(korean).full_stop);
}

CutResult CutImportedText(SourceCharReader& reader, SourceChar first, bool korean, const SentenceEndOptions& options,
                          int max_sentences) {
  return Cutter(reader, first, korean, options).Run(max_sentences);
}

}  // namespace qvt::editor
