/*
 * Checks the Korean-to-Japanese line parser on literal lines. One test follows a complete line
 * into each field of the result, and a table of short lines pins the kind and error for each way a
 * line can end early, run long or start wrongly.
 */
#include "engine/exchange/morpheme_line_kj.h"

#include <gtest/gtest.h>

namespace qvt::engine {
namespace {

// The code field 05020099 is cut into pairs 05, 02, 00 and 99. The fourth pair has no member in
// the result; being non-zero, it would show up as 99 if the third code were taken from the wrong
// offset.
TEST(MorphemeLineKJ, SplitsTheSevenFields) {
  auto p = parse_morpheme_line_kj("\tHaKSo\t05020099\tjapanese\t8e\tUD\t48922\r\n");
  ASSERT_EQ(p.error, MorphemeLineErrorKJ::None);
  EXPECT_EQ(p.line.kind, MorphemeLineKind::Word);
  EXPECT_EQ(p.line.korean, "HaKSo");
  EXPECT_EQ(p.line.word_class, 5);
  EXPECT_EQ(p.line.subclass, 2);
  EXPECT_EQ(p.line.code3, 0);
  EXPECT_EQ(p.line.japanese, "japanese");
  EXPECT_EQ(p.line.form, "8e");
  EXPECT_EQ(p.line.marker, "UD");
  EXPECT_EQ(p.line.expression_key, "48922");
}

TEST(MorphemeLineKJ, KindsAndMalformedLines) {
  struct Case {
    std::string_view line;
    MorphemeLineKind kind;
    MorphemeLineErrorKJ error;
  } cases[] = {
      {"E\n", MorphemeLineKind::End, MorphemeLineErrorKJ::None},
      {"D\tKa\t09000000\tが\t\t\t1\n", MorphemeLineKind::Alternative, MorphemeLineErrorKJ::None},
      {"\tKa\t09000000\t\t\t\t\n", MorphemeLineKind::Word, MorphemeLineErrorKJ::None},  // empty key
      {"\tKa\t09000000\tが\t\t\t1\textra\n", MorphemeLineKind::Word, MorphemeLineErrorKJ::None},
      {"\tKa\tab000000\tが\t\t\t1", MorphemeLineKind::Word, MorphemeLineErrorKJ::None},  // digits unchecked
      {"#\tKa\n", MorphemeLineKind::Unknown, MorphemeLineErrorKJ::UnknownKind},
      {"", MorphemeLineKind::Unknown, MorphemeLineErrorKJ::UnknownKind},
      {"\tKa\n", MorphemeLineKind::Word, MorphemeLineErrorKJ::MissingField},
      {"\tKa\t090000\n", MorphemeLineKind::Word, MorphemeLineErrorKJ::ShortCodes},
      {"\tKa\t09000000\n", MorphemeLineKind::Word, MorphemeLineErrorKJ::MissingField},
      {"\tKa\t09000000\tが\n", MorphemeLineKind::Word, MorphemeLineErrorKJ::MissingField},
      {"\tKa\t09000000\tが\t8\n", MorphemeLineKind::Word, MorphemeLineErrorKJ::MissingField},
      {"\tKa\t09000000\tが\t8\tU\n", MorphemeLineKind::Word, MorphemeLineErrorKJ::MissingField},
  };
  for (const auto& c : cases) {
    auto p = parse_morpheme_line_kj(c.line);
    // The kind is compared on failing lines too: it is set from the first byte before the fields
    // are split, so a line refused for a missing field or short codes still reports Word.
    EXPECT_EQ(p.line.kind, c.kind) << c.line;
    EXPECT_EQ(p.error, c.error) << c.line;
  }
}

}  // namespace
}  // namespace qvt::engine
