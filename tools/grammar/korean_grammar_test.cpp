/*
 * Runs the reader on small grammars held in strings: one valid text is followed through to its
 * class order and matrix cells, and a list of bad texts must each be refused. Words pass through
 * unconverted, so the tests need no engine code.
 */
#include "tools/grammar/korean_grammar.h"

#include <gtest/gtest.h>

namespace qvt::tools {
namespace {

std::string as_is(std::string_view utf8) { return std::string(utf8); }

engine::Loaded<KoreanGrammar> read(std::string_view text) { return ReadKoreanGrammar(text, as_is); }

TEST(KoreanGrammar, ClassesInOrderAndRulesOverride) {
  auto g = read(
      "group\t1\t特殊\t100\t-- symbols\n"
      "entry\t1\t句点\t100\n"
      "entry\t2\t記号\t90\n"
      "group\t2\t名詞\t100\n"
      "include-entries\t3\t1\t特殊２\t50\n"
      "word\t1.2\t@\t-- a word class\n"
      "connect\t*\t*\t30\t20\n"
      "connect\t2\t1.2\t5\t-\n"
      "connect\tBOS\t2\t7\t0\n");
  ASSERT_TRUE(g) << g.error().what;
  const KoreanGrammar& k = g.value();
  ASSERT_EQ(k.groups.size(), 3u);
  // The group's own entry 0 plus the two entries copied from group 1.
  EXPECT_EQ(k.groups[2].size(), 3u);
  EXPECT_EQ(k.groups[2][2].cost, 90);
  // boundary, (1,1), (1,2,"@"), (1,2), (2,0), (3,1), (3,2)
  ASSERT_EQ(k.classes.size(), 7u);
  EXPECT_EQ(k.classes[2].word, "@");
  EXPECT_EQ(k.classes[4].major, 2);
  EXPECT_EQ(k.classes[4].minor, 0);
  const std::size_t n = k.classes.size();
  auto value = [&](std::size_t a, std::size_t b, std::size_t plane) { return k.matrix[(2 * a + plane) * n + b]; };
  // Selector 1.2 covers both the "@" class (2) and the plain entry class (3), so both cells get 5.
  EXPECT_EQ(value(4, 2, 0), 5);
  EXPECT_EQ(value(4, 3, 0), 5);
  EXPECT_EQ(value(4, 3, 1), 20);  // "-" left plane 1 alone
  EXPECT_EQ(value(0, 4, 0), 7);
  // A written 0 is a cost like any other and replaces the 20 of the "*" rule, unlike "-".
  EXPECT_EQ(value(0, 4, 1), 0);
  EXPECT_EQ(value(1, 1, 0), 30);
}

TEST(KoreanGrammar, FaultsNameTheLine) {
  const std::string_view faults[] = {
      "group\t2\t特殊\t100\n",                       // numbers start at 1
      "group\t1\t特殊\t100\nentry\t2\t句点\t100\n",  // entry 1 is next
      "entry\t1\t句点\t100\n",                       // no group yet
      "group\t1\t특수\t100\n",                       // not code page 932
      "group\t1\t特殊\tmany\n",
      "group\t1\t特殊\t100\nconnect\t1.4\t*\t1\t1\n",  // no such entry
      "group\t1\t特殊\t100\nconnect\t1\t*\t1\t300\n",
      "group\t1\t特殊\t100\nword\t1\tx\n",
      "group\t1\t特殊\t100\nsomething\n",
      "group\t1\t特殊\t100\nconnect\t 1\t*\t1\t1\n",  // a blank inside a selector
  };
  for (std::string_view text : faults) {
    auto g = read(text);
    ASSERT_FALSE(g) << text;
    // Checks that a line is named, not which one or why; the "no groups" error of Finish would not
    // pass.
    EXPECT_NE(g.error().what.find("line "), std::string::npos) << g.error().what;
  }
}

}  // namespace
}  // namespace qvt::tools
