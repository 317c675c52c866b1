#include "generate/common/text_source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace qvt::gen {
namespace {

// Lines as each reading gives them, until the end.
std::vector<std::string> CopiedLines(TextSource source) {
  std::vector<std::string> lines;
  for (std::string line; source.ReadLine(line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> ViewedLines(TextSource source) {
  std::vector<std::string> lines;
  for (std::string_view line; source.ReadLine(line);) lines.emplace_back(line);
  return lines;
}

// A file and memory give the same lines, copied or viewed: each with its
// line feed, a last line without one, and a long line whole.
TEST(TextSource, FileAndMemoryGiveTheSameLinesEitherWay) {
  const std::string text = "W a\n\nD " + std::string(5000, 'x') + "\nE";
  const std::vector<std::string> expected = {"W a\n", "\n", "D " + std::string(5000, 'x') + "\n", "E"};
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
  ASSERT_NE(file, nullptr);
  std::fputs(text.c_str(), file.get());
  for (bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile ? "file" : "memory");
    auto source = [&] {
      if (!fromFile) return TextSource::FromMemory(text.c_str());
      std::rewind(file.get());
      return TextSource::FromFile(file.get());
    };
    EXPECT_EQ(CopiedLines(source()), expected);
    EXPECT_EQ(ViewedLines(source()), expected);
  }
}

TEST(TextSource, AReadAtTheEndGivesNothing) {
  TextSource source = TextSource::FromMemory("a\n");
  std::string_view line;
  ASSERT_TRUE(source.ReadLine(line));
  EXPECT_FALSE(source.ReadLine(line));
  EXPECT_TRUE(line.empty());
  std::string copied = "old";
  EXPECT_FALSE(source.ReadLine(copied));
  EXPECT_TRUE(copied.empty());
}

}  // namespace
}  // namespace qvt::gen
