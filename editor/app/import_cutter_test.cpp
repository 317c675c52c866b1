/*
 * Checks the cutter and the reader that feeds it, byte for byte. Many test strings are written in
 * UTF-8 and turned into Shift-JIS or KS by two helpers; Cut then reads the first character and
 * passes it on with the reader, as the cutter requires. One table covers the rules that end a
 * sentence, a second test the size limits, and the rest the reader alone with its input forms,
 * broken bytes and line counts.
 */
#include "editor/app/import_cutter.h"

#include <gtest/gtest.h>

#include "editor/app/hangul_conv.h"
#include "platform/code_page.h"

namespace qvt::editor {
namespace {

std::string Sjis(const std::string& utf8) {
  return platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
}
std::string Ks(const std::string& utf8) {
  return platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp949).bytes;
}

CutResult Cut(const std::string& bytes, bool korean, const SentenceEndOptions& o, int max = kMaxSentences) {
  SourceCharReader reader(bytes, korean, kMultibyteForm);
  const SourceChar first = reader.Next();
  return CutImportedText(reader, first, korean, o, max);
}

// One argument switches question and exclamation marks together. The fixed line length of 36 lies
// between the table's 20 and 40 character lines, so under line_flag 1 the first ends a sentence
// and the second joins.
SentenceEndOptions With(int period_only, bool marks, int colon, int line_flag) {
  SentenceEndOptions o;
  o.period_only = period_only;
  o.question_mark = marks;
  o.exclamation_mark = marks;
  o.colon_mark = colon;
  o.line_flag = line_flag;
  o.line_length = 36;
  return o;
}

struct CutCase {
  const char* what;
  bool korean;
  SentenceEndOptions options;
  std::string input;                      // UTF-8, converted to the language's code
  std::vector<CutSentence> expected;      // UTF-8 too
};

TEST(CutImportedText, RuleTable) {
  // With line flag 2 a single line break does not end a sentence by itself.
  const SentenceEndOptions plain = With(0, true, 0, 2);
  const std::string line40(40, 'x'), line20(20, 'x');
  // The rows for "3.5" show the three period rules: 0 looks for a blank or line break after the
  // stop, 1 for a character before it that is not part of a number, and 2 ends at the stop at
  // once.
  const CutCase cases[] = {
      {"？！） after the marks", false, plain, "あ？！）い", {{"", "あ？！）"}, {"", "い"}}},
      {"？！ without the options", false, With(0, false, 0, 2), "あ？！）い", {{"", "あ？！）い"}}},
      {"。 always ends", false, With(0, false, 0, 2), "あ。い", {{"", "あ。"}, {"", "い"}}},
      {"3.5 under 0", false, With(0, true, 0, 2), "3.5です", {{"", "3.5です"}}},
      {"3.5 under 1", false, With(1, true, 0, 2), "3.5です", {{"", "3.5です"}}},
      {"3.5 under 2", false, With(2, true, 0, 2), "3.5です", {{"", "3."}, {"", "5です"}}},
      {"a. under 1 at once", false, With(1, true, 0, 2), "a.b", {{"", "a."}, {"", "b"}}},
      {"a. under 0 inside a word", false, plain, "a.b", {{"", "a.b"}}},
      {"a. under 0 before a blank", false, plain, "a. b", {{"", "a."}, {" ", "b"}}},
      {"a. under 0 before a line feed", false, plain, "a.\nb", {{"", "a."}, {"\r\n", "b"}}},
      {"colon between digits", false, With(0, true, 1, 2), "12:30", {{"", "12:30"}}},
      {"colon after a letter", false, With(0, true, 1, 2), "a:b", {{"", "a:"}, {"", "b"}}},
      {"full-width colon after a letter", false, With(0, true, 1, 2), "あ：い", {{"", "あ："}, {"", "い"}}},
      {"long line joins", false, With(0, true, 0, 1), line40 + "\r\nyy", {{"", line40 + "yy"}}},
      {"short line ends", false, With(0, true, 0, 1), line20 + "\r\nyy", {{"", line20}, {"\r\n", "yy"}}},
      {"empty line ends", false, With(0, true, 0, 1), line40 + "\r\n\r\nyy", {{"", line40}, {"\r\n\r\n", "yy"}}},
      {"LineFlag 0", false, With(0, true, 0, 0), "a\r\nb", {{"", "a"}, {"\r\n", "b"}}},
      {"leading blanks", false, plain, " \r\n　あ。", {{" \r\n　", "あ。"}}},
      {"trailing blank lines dropped", false, plain, "あ。\r\n\r\n  \r\n", {{"", "あ。"}}},
      {"blanks only", false, plain, " \r\n \r\n", {{" \r\n \r\n", ""}}},
      {"empty file", false, plain, "", {{"", ""}}},
      {"Korean two blanks", true, plain, "가  나", {{"", "가  "}, {"", "나"}}},
      {"Korean one blank", true, plain, "가 나", {{"", "가 나"}}},
      {"Korean two full-width blanks", true, plain, "가　　나", {{"", "가　　"}, {"", "나"}}},
      {"Korean full-width blank starts a sentence", true, plain, "　가", {{"", "　가"}}},
      {"Korean ？”", true, plain, "가？”나", {{"", "가？”"}, {"", "나"}}},
      {"Korean 。", true, With(0, false, 0, 2), "가。나", {{"", "가。"}, {"", "나"}}},
      {"tab taken as a blank", false, plain, "a\tb", {{"", "a b"}}},
  };
  for (const CutCase& c : cases) {
    auto conv = [&](const std::string& s) { return c.korean ? Ks(s) : Sjis(s); };
    const CutResult result = Cut(conv(c.input), c.korean, c.options);
    std::vector<CutSentence> expected;
    // Expected text goes through the same conversion as the input, so the comparison is between
    // bytes in the document's code page.
    for (const CutSentence& s : c.expected) expected.push_back({conv(s.separator), conv(s.text)});
    EXPECT_EQ(result.sentences, expected) << c.what;
    EXPECT_FALSE(result.too_many) << c.what;
  }
}

TEST(CutImportedText, LongLinesAndRuns) {
  const SentenceEndOptions plain = With(0, true, 0, 2);
  // A double-byte character at byte 511 is kept whole in the first sentence.
  const std::string line = std::string(511, 'a') + Sjis("あ") + std::string(87, 'b');
  // 600 bytes in all: the sentence has room at 511, grows to 513, and the 87 left over make the
  // second.
  CutResult r = Cut(line, false, plain);
  ASSERT_EQ(r.sentences.size(), 2u);
  EXPECT_EQ(r.sentences[0].text, std::string(511, 'a') + Sjis("あ"));
  EXPECT_EQ(r.sentences[1].text, std::string(87, 'b'));

  // A long run of blanks keeps everything after it.
  r = Cut(std::string(2000, ' ') + "a", false, plain);
  ASSERT_EQ(r.sentences.size(), 1u);
  EXPECT_EQ(r.sentences[0].separator, std::string(2000, ' '));
  EXPECT_EQ(r.sentences[0].text, "a");
  r = Cut(std::string(40000, ' ') + "a", false, plain);
  // Two sentences are right only while kMaxTextBytes is at least 20000 and below 40000; a smaller
  // limit would split the run again.
  ASSERT_EQ(r.sentences.size(), 2u);
  EXPECT_EQ(r.sentences[0].separator.size(), kMaxTextBytes);
  EXPECT_EQ(r.sentences[0].text, "");
  EXPECT_EQ(r.sentences[1].separator.size(), 40000 - kMaxTextBytes);
  EXPECT_EQ(r.sentences[1].text, "a");

  // Text after the last sentence allowed is reported.
  r = Cut(Sjis("a。b。c"), false, plain, 2);
  // "a。" and "b。" use up the limit of 2 and "c" is left unread.
  EXPECT_EQ(r.sentences.size(), 2u);
  EXPECT_TRUE(r.too_many);
}

// Collects what the reader hands out up to the end; a line break adds a single "\n", as the
// expected strings show.
std::string ReadAll(SourceCharReader& reader) {
  std::string out;
  for (SourceChar c = reader.Next(); c.kind != kCharEnd; c = reader.Next()) out += c.view();
  return out;
}

std::string Utf16(const std::u16string& text) { return platform::utf16_to_le_bytes(text); }

TEST(SourceCharReader, FormsAndBrokenInput) {
  struct Case {
    const char* what;
    std::string bytes;
    bool korean;
    int form;
    std::string expected;  // in the document's code page
  };
  // Broken input turns into "?" and reading goes on, one mark for each byte in the bad lead row.
  // The explicit length of 2 keeps the zero byte that would otherwise end the literal, and the
  // split before "a" keeps the hex escape from taking that letter as a digit.
  const Case cases[] = {
      {"UTF-16 CR LF and a lone CR", Utf16(u"あ\r\nい\rう"), false, kUtf16Form, Sjis("あ\nいう")},
      {"UTF-16 surrogate pair is one character", Utf16(u"a\U0001F600b"), false, kUtf16Form, "a?b"},
      {"UTF-16 lone half", Utf16(u"a") + std::string("\x00\xD8", 2) + Utf16(u"b"), false, kUtf16Form, "a?b"},
      {"UTF-16 odd last byte", Utf16(u"a") + "x", false, kUtf16Form, "a"},
      {"UTF-8 cut before a line feed", "\xE3\x81\nx", false, kUtf8Form, "?\nx"},
      {"UTF-8 bad lead", "\xFF\xC0\x80" "a", false, kUtf8Form, "???a"},
      {"UTF-8 Korean", "비\r\n", true, kUtf8Form, Ks("비\n")},
      {"UTF-8 four bytes", "\xF0\x9F\x98\x80", true, kUtf8Form,
       platform::from_utf16(u"\U0001F600", platform::CodePage::Cp949).bytes},
      {"Shift-JIS lead at the end dropped", Sjis("あ") + "\x82", false, kMultibyteForm, Sjis("あ")},
      {"KS", Ks("한국\r\n"), true, kMultibyteForm, Ks("한국\n")},
  };
  for (const Case& c : cases) {
    SourceCharReader reader(c.bytes, c.korean, c.form);
    EXPECT_EQ(ReadAll(reader), c.expected) << c.what;
  }
}

TEST(SourceCharReader, HanquillIsStoredAsKs) {
  const CHangulConv* hangul = CHangulConv::LoadTables();
  ASSERT_NE(hangul, nullptr);
  const std::string ks = Ks("비가 옵니다.");
  const std::string hanquill = hangul->KsToEngine(ks);
  // Without a difference between the two codings the comparison below would pass even if the
  // reader converted nothing.
  ASSERT_NE(hanquill, ks);
  SourceCharReader reader(hanquill, true, kMultibyteForm, true, hangul);
  EXPECT_EQ(ReadAll(reader), ks);
}

TEST(SourceCharReader, CountsLineUnits) {
  const std::string text = Sjis("あいb\r\nc");
  SourceCharReader reader(text, false, kMultibyteForm);
  // Stops with the line feed just returned, the moment at which the cutter asks for the length.
  while (reader.Next().kind != kCharLineFeed) {
  }
  EXPECT_EQ(reader.prev_line_units(), 5);  // bytes, carriage return not counted
  // Six bytes but two characters: the unit depends on the input form, and line_length is compared
  // with either.
  SourceCharReader utf8("あい\n", false, kUtf8Form);
  while (utf8.Next().kind != kCharLineFeed) {
  }
  EXPECT_EQ(utf8.prev_line_units(), 2);  // characters
}

}  // namespace
}  // namespace qvt::editor
