/*
 * Checks reading and writing of the sentence text at three levels: single lines split into fields,
 * whole texts gathered into words with byte offsets, and lines produced by the writer compared
 * byte for byte. The refusal tables fix which error a malformed line yields, and the text tests
 * fix where reading stops and which words survive.
 */
#include "engine/exchange/morpheme_line.h"
#include "engine/exchange/morpheme_line_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace qvt::engine {
namespace {

// The code field is cut at offsets 0, 2, 4 and 6, so 02000802 gives 2, 0, 8 and 2. This line has
// exactly seven TABs; the eighth field therefore runs to the end of the line.
TEST(MorphemeLine, SplitsAllEightFields) {
  auto p = parse_morpheme_line("\tyomu\tyomu\t02000802\tilk-da\t10R\tU\t23061/12100");
  ASSERT_EQ(p.error, MorphemeLineError::None);
  EXPECT_EQ(p.line.kind, MorphemeLineKind::Word);
  EXPECT_EQ(p.line.surface, "yomu");
  EXPECT_EQ(p.line.base_form, "yomu");
  EXPECT_EQ(p.line.codes.group, 2);
  EXPECT_EQ(p.line.codes.entry, 0);
  EXPECT_EQ(p.line.codes.conj_type, 8);
  EXPECT_EQ(p.line.codes.conj_form, 2);
  EXPECT_EQ(p.line.korean, "ilk-da");
  EXPECT_EQ(p.line.attributes, "10R");
  EXPECT_EQ(p.line.aux_code, "U");
  EXPECT_EQ(p.line.semantic_codes, "23061/12100");
}

// Empty fields count as present, because only the TABs are counted: seven TABs make eight fields
// even when nothing but the codes is filled in. With six TABs the line is refused. The code field
// must be exactly eight digits, so seven, nine, or a sign among them give BadCodes.
TEST(MorphemeLine, KindsAndRefusals) {
  struct Case {
    const char* line;
    MorphemeLineKind kind;
    MorphemeLineError error;
  };
  const Case cases[] = {
      {"D\ta\ta\t06010000\tk\t\t\t", MorphemeLineKind::Alternative, MorphemeLineError::None},
      {"E", MorphemeLineKind::End, MorphemeLineError::None},
      {"\t\t\t15020000\t\t\t\t", MorphemeLineKind::Word, MorphemeLineError::None},  // only codes given
      {"X\ta\ta\t06010000\tk\t\t\t", MorphemeLineKind::Unknown, MorphemeLineError::UnknownKind},
      {"", MorphemeLineKind::Unknown, MorphemeLineError::UnknownKind},
      {"\ta\ta\t06010000\tk\t\t", MorphemeLineKind::Word, MorphemeLineError::MissingField},
      {"\ta\ta\t0601000\tk\t\t\t", MorphemeLineKind::Word, MorphemeLineError::BadCodes},
      {"\ta\ta\t060100001\tk\t\t\t", MorphemeLineKind::Word, MorphemeLineError::BadCodes},
      {"\ta\ta\t06-10000\tk\t\t\t", MorphemeLineKind::Word, MorphemeLineError::BadCodes},
  };
  for (const Case& c : cases) {
    auto p = parse_morpheme_line(c.line);
    // The kind is assigned before the fields are split and stays set when they are refused, hence
    // Word beside MissingField or BadCodes.
    EXPECT_EQ(p.line.kind, c.kind) << c.line;
    EXPECT_EQ(p.error, c.error) << c.line;
  }
}

// Two different steps end the field: a CR is removed only when it is the line's last byte, while
// an eighth TAB stops the split and leaves whatever follows it unread.
TEST(MorphemeLine, LastFieldEndsAtCarriageReturnOrTab) {
  EXPECT_EQ(parse_morpheme_line("\ta\ta\t06010000\tk\t\t\t11600\r").line.semantic_codes, "11600");
  EXPECT_EQ(parse_morpheme_line("\ta\ta\t06010000\tk\t\t\t11600\textra").line.semantic_codes, "11600");
}

// Fields of every width up to past sixteen bytes put the TABs at every
// place of a line read in blocks: each field still comes back whole, and a
// long line one field short is still refused.
TEST(MorphemeLine, FieldsOfAnyWidthSplitAtTheirTabs) {
  // The second TAB stands at index width + 1: width 14 puts it on the last byte of the first
  // sixteen-byte block, width 15 on the first byte of the next. The bytes after the last full
  // block go through the one-byte loop, so both paths are exercised.
  for (std::size_t width = 0; width <= 20; ++width) {
    SCOPED_TRACE(width);
    // Surface and Korean share a width but not a letter, so exchanging them is noticed from width
    // 1 on.
    const std::string surface(width, 's'), base(width + 1, 'b'), korean(width, 'k'), attributes(width + 2, 'a'),
        aux(width % 3, 'u'), semantic(width + 3, '1');
    const std::string head = "\t" + surface + "\t" + base + "\t06010203\t" + korean + "\t" + attributes + "\t" + aux;
    // The ninth field of x bytes must stay out of semantic_codes, wherever its TAB falls within a
    // block.
    const std::string line = head + "\t" + semantic + "\t" + std::string(width, 'x');
    auto p = parse_morpheme_line(line);
    ASSERT_EQ(p.error, MorphemeLineError::None);
    EXPECT_EQ(p.line.surface, surface);
    EXPECT_EQ(p.line.base_form, base);
    EXPECT_EQ(p.line.codes.conj_form, 3);
    EXPECT_EQ(p.line.korean, korean);
    EXPECT_EQ(p.line.attributes, attributes);
    EXPECT_EQ(p.line.aux_code, aux);
    EXPECT_EQ(p.line.semantic_codes, semantic);
    // Without the TAB between them, aux and semantic merge into one field; six TABs remain, giving
    // seven fields.
    EXPECT_EQ(parse_morpheme_line(head + semantic).error, MorphemeLineError::MissingField);
  }
}

// Alternatives are parsed but not stored, so a word keeps the data of its first candidate, k1 here
// rather than k2 or k3. An alternative that fails to parse would still stop the reading.
TEST(MorphemeLine, WordsPointAtTheirFirstLineAndSkipAlternatives) {
  const std::string text =
      "\tA\tA\t06010000\tk1\t\t\t\n"
      "D\tA\tA\t06010000\tk2\t\t\t\n"
      "D\tA\tA\t06020000\tk3\t\t\t\n"
      "\tB\tB\t09010000\tk4\t\t\t\n"
      "E\n"
      "\tC\tC\t06010000\tk5\t\t\t\n";
  MorphemeText t = read_morpheme_words(text);
  ASSERT_EQ(t.error, MorphemeLineError::None);
  ASSERT_EQ(t.words.size(), 2u);  // nothing after "E" is read
  EXPECT_EQ(t.words[0].offset, 0u);
  EXPECT_EQ(t.words[0].line.korean, "k1");
  // Offsets count bytes from the start of the whole text, skipped D lines included, so a caller
  // can return to the word's line and find its alternatives after it.
  EXPECT_EQ(t.words[1].offset, text.find("\tB"));
  EXPECT_EQ(text[t.words[1].offset], '\t');
}

// The last line has neither LF nor E after it; its end is then taken as the end of the text.
TEST(MorphemeLine, TextWithoutEndLineKeepsItsWords) {
  MorphemeText t = read_morpheme_words("\tA\tA\t06010000\tk\t\t\t\n\tB\tB\t09010000\tk\t\t\t");
  EXPECT_EQ(t.error, MorphemeLineError::None);
  EXPECT_EQ(t.words.size(), 2u);
}

// Words read before the bad line are kept, and the B line after it is never reached. The offset
// names the start of the offending line, not the byte within it.
TEST(MorphemeLine, ReadingStopsAtTheFirstBadLine) {
  const std::string text =
      "\tA\tA\t06010000\tk\t\t\t\n"
      "?garbage\n"
      "\tB\tB\t09010000\tk\t\t\t\n";
  MorphemeText t = read_morpheme_words(text);
  EXPECT_EQ(t.error, MorphemeLineError::UnknownKind);
  EXPECT_EQ(t.error_offset, text.find('?'));
  EXPECT_EQ(t.words.size(), 1u);

  // This D line is well formed by itself; it is refused only because no word has been stored yet.
  MorphemeText orphan = read_morpheme_words("D\tA\tA\t06010000\tk\t\t\t\nE\n");
  EXPECT_EQ(orphan.error, MorphemeLineError::OrphanAlternative);
  EXPECT_TRUE(orphan.words.empty());
}

TEST(MorphemeLine, EmptySentenceHasNoWords) {
  for (const char* text : {"", "E\n", "E"}) {
    MorphemeText t = read_morpheme_words(text);
    EXPECT_EQ(t.error, MorphemeLineError::None);
    EXPECT_TRUE(t.words.empty());
  }
}

// The writer's output is compared as a whole, while the parser is given separate literals without
// LF, since it takes one line at a time.
TEST(MorphemeLineKJ, WrittenLinesReadBackFieldByField) {
  std::string text;
  AppendMorphemeLine_KJ(text, {false, "Hrakkfo", {5, 1, 0, 0}, "\x8a\x77\x8d\x5a", "", "A01", ""});
  AppendMorphemeLine_KJ(text, {true, "Furl", {10, 2, 3, 0}, "\x82\xcd", "F1", "U", "K0001"});
  // A code above 99 is written at full width: 16, 4, 0 and 123 become 160400123, nine digits
  // instead of eight.
  AppendMorphemeLine_KJ(text, {false, "x", {16, 4, 0, 123}, "", "", "", ""});
  EXPECT_EQ(text,
            "\tHrakkfo\t05010000\t\x8a\x77\x8d\x5a\t\tA01\t\n"
            "D\tFurl\t10020300\t\x82\xcd\tF1\tU\tK0001\n"
            "\tx\t160400123\t\t\t\t\n");

  const ParsedMorphemeLine_KJ first = parse_morpheme_line_kj("\tHrakkfo\t05010000\tJ\t\tA01\t");
  ASSERT_EQ(first.error, MorphemeLineError::None);
  EXPECT_EQ(first.line.kind, MorphemeLineKind::Word);
  EXPECT_EQ(first.line.surface, "Hrakkfo");
  EXPECT_EQ(first.line.codes.group, 5);
  EXPECT_EQ(first.line.japanese, "J");
  EXPECT_EQ(first.line.aux_code, "A01");
  const ParsedMorphemeLine_KJ second = parse_morpheme_line_kj("D\tFurl\t10020300\tha\tF1\tU\tK0001\r");
  ASSERT_EQ(second.error, MorphemeLineError::None);
  EXPECT_EQ(second.line.kind, MorphemeLineKind::Alternative);
  EXPECT_EQ(second.line.codes.conj_type, 3);
  EXPECT_EQ(second.line.attributes, "F1");
  EXPECT_EQ(second.line.expression_key, "K0001");
}

// A line of the eight-field shape has its base form where this parser expects the codes, so the
// one-letter field fails the length check and gives BadCodes rather than a shifted result.
TEST(MorphemeLineKJ, RefusesLinesOfTheOtherShape) {
  struct Case {
    const char* line;
    MorphemeLineError error;
  };
  const Case cases[] = {
      {"\ta\t05010000\tj\t\t\t", MorphemeLineError::None},
      {"E", MorphemeLineError::None},
      {"\ta\t05010000\tj\t\t", MorphemeLineError::MissingField},
      {"\ta\ta\t05010000\tj\t\t\t", MorphemeLineError::BadCodes},  // a Japanese-to-Korean line
      {"Xa\t05010000\tj\t\t\t", MorphemeLineError::UnknownKind},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_morpheme_line_kj(c.line).error, c.error) << c.line;
}

}  // namespace
}  // namespace qvt::engine
