// Surface assembly: what each word writes, the blanks between words, and
// the span records.
#include <gtest/gtest.h>

#include <vector>

#include "generate/japanese/generation_call.h"
#include "generate/japanese/japanese_sentence.h"
#include "generate/japanese/test_lines.h"

namespace qvt::jgen {
namespace {

using test::Blank;
using test::Sentence;
using test::Sj;
using test::Utf8;
using test::W;

GeneratorContext NoDictionary(platform::Notifier& notifier) { return test::Context(notifier); }

std::string Generated(const std::string& lines, std::vector<engine::PosRecord>* table = nullptr) {
  platform::RecordingNotifier notifier;
  std::vector<engine::PosRecord> own(20);
  std::vector<engine::PosRecord>& t = table != nullptr ? *table : own;
  std::int32_t count = static_cast<std::int32_t>(t.size());
  char out[1000];
  GenerateText(NoDictionary(notifier), lines.c_str(), out, t.data(), &count, 1, sizeof out);
  return Utf8(out);
}

TEST(AssembleOutput, WhatEachWordWrites) {
  struct Case {
    const char* name;
    std::string lines;
    std::string expected;
  } cases[] = {
      {"katakana words across a blank keep one blank",
       Sentence({W("VuSan", 5, 1, "プサン"), Blank(), W("Seul", 5, 1, "ソウル")}), "プサン ソウル"},
      {"kanji and hiragana run together",
       Sentence({W("HakKyo", 5, 1, "学校"), Blank(), W("Ka", 2, 1, "行く")}), "学校行く"},
      {"numbers keep their blank", Sentence({W("1", 5, 10, "1"), Blank(), W("2", 5, 10, "2")}), "1 2"},
      {"an adnominal word writes its first alternative", Sentence({W("Han", 7, 1, "A$B#C")}), "A"},
      {"an ending word cuts at # too", Sentence({W("Han", 25, 1, "A#B$C")}), "A"},
      {"other words write their text whole", Sentence({W("Han", 5, 1, "A$B")}), "A$B"},
  };
  for (const auto& c : cases) EXPECT_EQ(Generated(c.lines), c.expected) << c.name;
}

TEST(AssembleOutput, AWordOfStateTwoWritesOnlyItsPrefix) {
  std::vector<engine::PosRecord> table(3);
  table[0].target_length = 2;
  std::strcpy(table[1].word.kj.prefix, ",");
  std::strcpy(table[1].word.kj.japanese, "hidden");
  table[1].word.kj.flag = 2;
  std::strcpy(table[2].word.kj.japanese, "shown");
  char out[100];
  EXPECT_EQ(RegenerateText(GeneratorContext::Shared(), out, sizeof out, table.data()), 0);
  EXPECT_EQ(std::string(out), ",shown");
  // Regeneration rewrites the target spans in output order.
  EXPECT_EQ(table[1].target_offset, 1);
  EXPECT_EQ(table[1].target_length, 5);
}

TEST(AssembleOutput, AnEmptyWordGetsNoSpanAndTheNextLinksToItsOwnRecord) {
  std::vector<engine::PosRecord> table(10);
  EXPECT_EQ(Generated(Sentence({W("Ka", 5, 1, "甲"), W("Na", 9, 1, "", "", "U"), W("Da", 5, 1, "乙")}), &table), "甲乙");
  EXPECT_EQ(table[0].target_offset, 2);
  EXPECT_EQ(table[1].link, 1);
  EXPECT_EQ(table[2].link, 3);
  EXPECT_EQ(table[2].target_offset, 2);
  EXPECT_EQ(table[2].source_offset, 2);
}

TEST(AssembleOutput, UnknownWordsAfterAnUnknownWordJoinItsSourceSpan) {
  std::vector<engine::PosRecord> table(10);
  Generated(Sentence({W("VuSan", 16, 4, "プサン", "Z"), W("Fri", 16, 4, "", "Z"), W("Sr", 16, 4, "", "Z"), W("Ka", 9, 1, "が")}),
            &table);
  EXPECT_EQ(table[1].source_offset, 0);
  EXPECT_EQ(table[1].source_length, 4);
  EXPECT_EQ(table[2].source_offset, 4);
}

// A word that begins with a bare final consonant records it, and the word
// before records the syllable it splits.
TEST(AssembleOutput, BareJamoAtAWordBoundaryAreRecorded) {
  std::vector<engine::PosRecord> table(10);
  Generated(Sentence({W("HaKa", 5, 1, "甲"), W("lDo", 9, 1, "乙")}), &table);
  const auto& spelling = *EmbeddedSpellingTable();
  EXPECT_EQ(table[1].word.kj.leading_jamo, 0);
  EXPECT_EQ(table[1].word.kj.last_syllable, spelling.CodeOf("ka").value());
  EXPECT_EQ(table[2].word.kj.leading_jamo, spelling.CodeOf("l").value());
  EXPECT_EQ(table[2].word.kj.last_syllable, 0);
}

}  // namespace
}  // namespace qvt::jgen
