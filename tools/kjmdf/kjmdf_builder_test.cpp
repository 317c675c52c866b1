/*
 * Tests the expression dictionary from source text to files and back: parsing, writing and reading
 * again, the dictionary made by the build, repeatable output and refused characters. The tests
 * that write use a temporary directory with the process id in its name, so that parallel runs do
 * not share files. They need the source and build directories given by QVT_SOURCE_DIR and
 * QVT_BINARY_DIR.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/kjmdf/kjmdf_files.h"
#include "tools/kjmdf/kjmdf_source.h"

namespace qvt::kjmdf {
namespace {

// Binary mode keeps line ends as they are, which the byte comparison below relies on. A file that
// cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(KjmdfSource, ParsesExpressionsAndRefusesBadOnes) {
  auto ok = ParseSource("# note\n20001\t0\n20001\t\t5\t\t\tことが\t\n\tKa\t97\t\tS\t||\t\n\n30001\t1\n\tKi\t99\t\t\t||\t\n30001\t\t5\t\t\tため\t\n");
  ASSERT_EQ(ok.error, "");
  ASSERT_EQ(ok.expressions.size(), 2u);
  EXPECT_EQ(ok.expressions[0].words.size(), 2u);
  // The keyed word is counted from 0: here it is the second word line, the one that starts with
  // 30001.
  EXPECT_EQ(ok.expressions[1].keyed, 1);
  EXPECT_EQ(ok.expressions[1].words[1][5], "ため");

  struct Case {
    const char* source;
    const char* error;
  } bad[] = {
      {"123456789\t0\n\ta\t\t\t\t\t\n", "line 1"},          // key over 8 bytes
      {"1234\t2\n\ta\t\t\t\t\t\n", "keyed word"},           // K outside the expression
      {"1234\t0\n\ta\t\t\t\n", "line 2: a word has seven"},  // a short word line
      {"1234\n", "line 1"},                                // no K
  };
  // Looks for a part of the message, so the rest of its wording may change.
  for (const auto& c : bad) EXPECT_NE(ParseSource(c.source).error.find(c.error), std::string::npos) << c.source;
}

// Builder -> files -> dump gives back the source.
TEST(KjmdfFiles, TheDumpReproducesTheSource) {
  const auto dir = std::filesystem::temp_directory_path() / ("kjmdf_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string source = ReadText(std::filesystem::path(QVT_SOURCE_DIR) / "data/kjmdf/expressions.txt");
  auto parsed = ParseSource(source);
  ASSERT_EQ(parsed.error, "");
  const std::string stem = (dir / "kjmdf").string();
  ASSERT_EQ(WriteDictionary(stem, parsed.expressions), "");
  auto read = ReadDictionary(stem);
  ASSERT_EQ(read.error, "");
  // Both sides go through FormatSource, so comments and blank lines of the source file do not
  // count as differences.
  EXPECT_EQ(FormatSource(read.expressions), FormatSource(parsed.expressions));
  std::filesystem::remove_all(dir);
}

// The build's kjmdf, looked up by a key KJMAIN gives 수: -ㄹ 수 있다 first.
TEST(KjmdfFiles, TheBuildHoldsTheExpressionsOfItsKeys) {
  auto read = ReadDictionary(std::string(QVT_BINARY_DIR) + "/bin/systemdic/kjmdf");
  ASSERT_EQ(read.error, "");
  // Takes the first expression with this key, so the order of expressions in the dictionary
  // matters here.
  const auto found = std::find_if(read.expressions.begin(), read.expressions.end(),
                                  [](const SourceExpression& e) { return e.key == "20001"; });
  ASSERT_NE(found, read.expressions.end());
  // Index 2 is the third of the six words, the one checked for ことが below.
  EXPECT_EQ(found->keyed, 2);
  ASSERT_EQ(found->words.size(), 6u);
  EXPECT_EQ(found->words[2][5], "ことが");
  EXPECT_EQ(found->words[5][5], "できる");
  EXPECT_EQ(found->words[5][6], "81");
}

// Two builds from the same sources are the same bytes.
TEST(KjmdfFiles, TwoBuildsAreByteIdentical) {
  const auto dir = std::filesystem::temp_directory_path() / ("kjmdf_twice_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto parsed = ParseSource(ReadText(std::filesystem::path(QVT_SOURCE_DIR) / "data/kjmdf/expressions.txt"));
  ASSERT_EQ(parsed.error, "");
  for (const char* name : {"A", "B"}) ASSERT_EQ(WriteDictionary((dir / name).string(), parsed.expressions), "");
  // One stem stands for three files, and each must match its twin.
  for (const char* ext : {".DIC", ".DDB", ".DDD"})
    EXPECT_EQ(ReadText(dir / (std::string("A") + ext)), ReadText(dir / (std::string("B") + ext))) << ext;
  std::filesystem::remove_all(dir);
}

TEST(KjmdfFiles, CharactersOutsideCodePage932AreRefused) {
  const auto dir = std::filesystem::temp_directory_path() / ("kjmdf_bad_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Parsing accepts the Hangul word; the refusal comes from WriteDictionary, where the text has to
  // become code page 932.
  auto parsed = ParseSource("1\t0\n1\t\t\t\t\t한\t\n");
  ASSERT_EQ(parsed.error, "");
  EXPECT_NE(WriteDictionary((dir / "kjmdf").string(), parsed.expressions).find("code page 932"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qvt::kjmdf
