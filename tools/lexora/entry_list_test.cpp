/*
 * Checks the exact error messages for rejected entry lists, then the order, ids and expanded
 * markup of a good one, and finally the example reader. The inputs are small lists written inline
 * under the name "list" or "ex", so the line numbers in the expected messages can be counted from
 * the strings.
 */
#include "tools/lexora/entry_list.h"

#include <gtest/gtest.h>

#include "lookup/dict/dict_layouts.h"

namespace qvt::lookup {
namespace {

TEST(EntryListTest, RefusesWhatWouldBeCut) {
  // Each string is one unit over its limit, 63 for keys and 255 for headwords, so a text that was
  // silently shortened would fail the test.
  const std::string long_key(64, 'a');
  const std::string long_headword(256, 'h');
  const struct {
    int direction;
    std::string text;
    std::string error;
  } kCases[] = {
      {0, "E\tx\nK\t" + long_key + "\th\nB\tb\n", "list:2: key is longer than 63 units"},
      {0, "E\tx\nK\tk\t" + long_headword + "\nB\tb\n", "list:2: headword is longer than 255 units"},
      {0, "E\tx\nK\t\th\nB\tb\n", "list:2: key is empty"},
      {0, "E\tx\nK\tk\th\xee\x80\x80\nB\tb\n", "list:2: headword holds a private-use character"},
      {0, "E\tx\nK\tk\th\nB\tb{icon:41}\n", "list:1: entry x: icon number over 40 or not a number: 41"},
      {0, "E\tx\nK\tk\th\nB\tb\xee\x84\x80\n", "list:1: entry x: private-use character in a body"},
      {0, "E\tx\nK\tk\t한국\nB\tb\n", "list:2: headword cannot be written in code page 932"},
      {1, "E\tx\nK\tk\t読\xe3\x82\x94\nB\tb\n", "list:2: headword cannot be written in code page 949"},
      {0, "E\tx\nE\tx\n", "list:2: label used twice: x"},
      {0, "E\tx\nK\tk\th\n", "list:1: entry x has no key or no body"},
      {0, "E\tx\nK\tk\th\nB\t{see:nowhere}\n", "list:1: entry x: cross-reference to no entry: nowhere"},
  };
  // Errors in a key or headword name that line, here 2, while errors found after sorting name the
  // entry's E line, here 1.
  for (const auto& c : kCases) EXPECT_EQ(ReadEntryList(c.direction, "list", c.text).error, c.error);
}

TEST(EntryListTest, IdsFollowTheFirstKeysAndMarkupExpands) {
  PackResult r = ReadEntryList(0, "list",
                               "E\tb\nK\tよむ\tよむ【読む】\nB\t読む{kr}{icon:8}읽다{speak:읽다}\nB\t{kr}낭독하다\n"
                               "E\ta\nK\tかく\tかく\nB\tsee {see:b|よむ}\n");
  ASSERT_TRUE(r.ok()) << r.error;
  // Entry b comes first in the input but a comes first here, because its key かく collates before
  // よむ.
  EXPECT_EQ(r.packed.labels, (std::vector<std::string>{"a", "b"}));
  const auto& entries = r.packed.source.entries;
  // Entry a has one body and takes id 0, so the reference to b leads to id 1.
  EXPECT_EQ(entries[0][0], u"see <a href=\"app:0000001\">よむ</a>");
  EXPECT_EQ(entries[1][0], u"読む\uE100\uE208읽다<a href=\"app:S_%uC77D%uB2E4\">\uE200</a>");
  EXPECT_EQ(entries[1][1], u"\uE100낭독하다");
}

TEST(EntryListTest, Examples) {
  std::u16string lines;
  std::size_t count = 0;
  EXPECT_EQ(ReadExamples("ex", "# note\n学校\t학교\n", lines, count), "");
  EXPECT_EQ(lines, u"学校\t학교\n");
  EXPECT_EQ(ReadExamples("ex", "no tab\n", lines, count), "ex:1: an example needs exactly one TAB");
  EXPECT_EQ(ReadExamples("ex", "a\tb\tc\n", lines, count), "ex:1: an example needs exactly one TAB");
  // The line has 2040 + 1 + 10 = 2051 units, over the limit only when both sides and the TAB are
  // counted together.
  EXPECT_EQ(ReadExamples("ex", std::string(2040, 'a') + "\t" + std::string(10, 'b'), lines, count),
            "ex:1: an example is longer than 2047 units");
}

}  // namespace
}  // namespace qvt::lookup
