#pragma once
// Cutting a text into sentences and the blanks and line breaks between
// them; both engines read their text with the Shift-JIS lead-byte test
// (Japanese in Shift-JIS, Korean in the engine code).
//
// One splitter per translation call, over the call's working copy; it keeps
// the reading position, the line lengths and a pending break from sentence
// to sentence. Separators come back as they should reappear in the output
// (line feeds as CR LF, break markers as "<BR>" CR LF); sentences as
// they stand, with control bytes turned into blanks. Limits: a separator grows
// to at most 517 bytes and a sentence to 2048 bytes plus a closing tail of at
// most 4; longer ones continue as the next separator or sentence.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/frame/config_options.h"

namespace qvt::frame {

inline constexpr std::size_t kSeparatorLimit = 512;
inline constexpr std::size_t kSentenceLimit = 2048;

// Drops the half-width blanks that directly follow a line feed; the working
// copy the splitter reads.
std::string MakeWorkingCopy(std::string_view text);

// The class of a sentence-end mark under `rules` (0: not one).
int IsSentenceEnd(std::uint16_t character, int type, const SplitRules& rules);

class SentenceSplitter {
 public:
  SentenceSplitter(std::string_view working_copy, const SplitRules& rules)
      : text_(working_copy), rules_(rules) {}

  // Fills the next separator and sentence; returns true when the text is
  // exhausted (the sentence of that call may still hold text).
  bool NextSentence(std::string& separator, std::string& sentence);

 private:
  enum Type { kEnd = -1, kLineFeed = 0, kSingle = 1, kDouble = 2 };
  unsigned char ReadByte();
  void NextChar();
  void AppendCurrent(std::string& out) const;
  bool CurrentIs(std::uint16_t c) const { return char_ == c && type_ != kEnd && type_ != kLineFeed; }
  // Takes in the marks that follow a sentence end of class `cls`.
  void TakeInFollowingMarks(int cls, std::string& sentence);
  void TakeInWhile(std::uint16_t mark, std::string& sentence);
  void TakeInClosingParentheses(std::string& sentence);

  std::string_view text_;
  SplitRules rules_;
  std::size_t position_ = 0;
  bool started_ = false;
  std::uint16_t char_ = 0;  // one byte, or lead << 8 | trail
  int type_ = kEnd;
  bool marker_ = false;
  std::int32_t line_counter_ = 0;
  std::int32_t last_line_length_ = 0;
  int pending_break_ = 0;  // 0 none, 1 line break, 2 marked line break
};

}  // namespace qvt::frame
