/*
 * Checks the splitter by rendering its pieces as one string and comparing that with the expected
 * text. The split helper makes the working copy, then calls NextSentence until it returns true. A
 * table covers the rules one small text at a time, and separate tests cover the two length limits
 * and a text cut off inside a character.
 */
#include "engine/frame/sentence_splitter.h"

#include <gtest/gtest.h>

#include <vector>

namespace qvt::frame {
namespace {

// Splits `text` and writes the pieces as "[separator]sentence|..." .
std::string split(std::string_view text, const SplitRules& rules) {
  const std::string working = MakeWorkingCopy(text);
  SentenceSplitter splitter(working, rules);
  std::string separator, sentence, out;
  // The bound turns a splitter that keeps returning false into a failed comparison with "endless"
  // rather than a hanging test.
  for (int guard = 0; guard < 1000; ++guard) {
    const bool done = splitter.NextSentence(separator, sentence);
    if (!separator.empty()) out += "[" + separator + "]";
    // The bar is written for an empty sentence too, which is why two line feeds alone give
    // "[\r\n\r\n]|".
    out += sentence + "|";
    if (done) return out;
  }
  return "endless";
}

// Arguments left out are 0: those marks do not split, and a line feed ends the sentence.
// SemicolonMark keeps whatever SplitRules starts with.
SplitRules rules(int period_only, int question = 0, int exclamation = 0, int colon = 0, int line_flag = 0,
                 int line_length = 0) {
  SplitRules r;
  r.PeriodOnly = period_only;
  r.QuestionMark = question;
  r.ExclamationMark = exclamation;
  r.ColonMark = colon;
  r.LineFlag = line_flag;
  r.LineLength = line_length;
  return r;
}

TEST(SentenceSplitter, CaseTable) {
  struct Case { const char* name; std::string text; SplitRules rules; std::string expected; };
  // The lengths 40 and 20 lie on either side of the LineLength of 36 used below, so the first line
  // runs on and the second ends its sentence.
  const std::string line40(40, 'x');
  const std::string line20(20, 'y');
  // Literals such as "a\x01" "b" are written in two parts because a hex escape would otherwise
  // swallow the following letter as another digit.
  const std::vector<Case> cases = {
      {"period 0 splits before a blank", "Dr. Smith", rules(0), "Dr.|[ ]Smith|"},
      {"period 0 keeps 3.5", "3.5 m", rules(0), "3.5 m|"},
      {"period 1 splits end.Next", "end.Next", rules(1), "end.|Next|"},
      {"period 1 keeps 3.5", "3.5", rules(1), "3.5|"},
      {"period 1 keeps a numbered heading", "1. a", rules(1), "1. a|"},
      {"period 2 keeps runs together", "a...b", rules(2), "a...|b|"},
      {"question and exclamation", "\x96\x7b\x93\x96\x81\x48\x81\x49\x82\xa0", rules(1, 1, 1),
       "\x96\x7b\x93\x96\x81\x48\x81\x49|\x82\xa0|"},
      {"marks off do not split", "a?b", rules(1), "a?b|"},
      {"closing parenthesis stays", "\x82\xa0\x81\x42\x81\x6a\x82\xa2", rules(1),
       "\x82\xa0\x81\x42\x81\x6a|\x82\xa2|"},
      {"corner bracket starts the next", "\x82\xa0\x81\x42\x81\x76\x82\xa2", rules(1),
       "\x82\xa0\x81\x42|\x81\x76\x82\xa2|"},
      {"colon splits", "Note: x", rules(1, 0, 0, 1), "Note:|[ ]x|"},
      {"colon after a digit stays", "12:30", rules(1, 0, 0, 1), "12:30|"},
      {"line flag 0 ends at a line feed", "ab\ncd", rules(1), "ab|[\r\n]cd|"},
      {"line flag 1 long line runs on", line40 + "\n" + "zz", rules(1, 0, 0, 0, 1, 36), line40 + "zz|"},
      {"line flag 1 short line ends", line20 + "\n" + "zz", rules(1, 0, 0, 0, 1, 36), line20 + "|[\r\n]zz|"},
      {"line flag 1 empty line ends", line40 + "\n\nzz", rules(1, 0, 0, 0, 1, 36), line40 + "|[\r\n\r\n]zz|"},
      {"line feeds only", "\n\n", rules(1), "[\r\n\r\n]|"},
      {"break marker", "a\x01" "b", rules(1), "a|[<BR>\r\n]b|"},
      {"carriage returns vanish", "a\r\nb", rules(1), "a|[\r\n]b|"},
      {"control byte becomes a blank", "a\tb", rules(1), "a b|"},
      {"blanks after a line feed are dropped", "  a\n  b", rules(1), "[  ]a|[\r\n]b|"},
      {"full-width blank is a separator", "\x81\x40" "a", rules(1), "[\x81\x40]a|"},
  };
  // EXPECT_EQ carries on after a mismatch, so one run names each failing case.
  for (const Case& c : cases) EXPECT_EQ(split(c.text, c.rules), c.expected) << c.name;
}

TEST(SentenceSplitter, LongSentenceContinues) {
  const std::string text(3000, 'a');
  // The 3000 bytes split into 2048 and 952, with no separator between them.
  EXPECT_EQ(split(text, rules(1)), std::string(2048, 'a') + "|" + std::string(952, 'a') + "|");
}

TEST(SentenceSplitter, LongSeparatorIsBounded) {
  const std::string text = std::string(600, ' ') + "a";
  // The separator stops at 512 of the 600 blanks; the sentence loop accepts blanks, so the other
  // 88 open the sentence.
  EXPECT_EQ(split(text, rules(1)), "[" + std::string(512, ' ') + "]" + std::string(88, ' ') + "a|");
}

TEST(SentenceSplitter, LeadByteAtTheEndEndsTheText) {
  EXPECT_EQ(split("ab\x93", rules(1)), "ab|");
}

}  // namespace
}  // namespace qvt::frame
