/*
 * Checks the parser with a table of command lines, then the helpers for instance names, the log
 * path, cutting UTF-8 text and the program's folder.
 */
#include "editor/app/command_line.h"

#include <gtest/gtest.h>

#include "editor/app/shell_state.h"

namespace qvt::editor {
namespace {

// One command line and each field expected from it, except empty, which is checked apart from the
// table.
struct LineCase {
  std::vector<std::string> args;
  int dde;
  bool minimise;
  std::optional<int> direction;
  bool clip, read_only;
  std::string file;
};

TEST(ParseCommandLine, TokenTable) {
  // The pairs matter most: "/SW=MINI" counts alone but not beside "a.txt", and "/DDE=3" is ignored
  // in second place without being taken for a file. "/home/u/KJ/a.txt" holds further slashes and
  // so names a file, and "-x" is passed over in favour of "b.txt".
  const LineCase cases[] = {
      {{"/DDE=2", "/home/u/a b.txt"}, 2, false, std::nullopt, false, false, "/home/u/a b.txt"},
      {{"/dde=0"}, 0, false, std::nullopt, false, false, ""},
      {{"/Dde=12x"}, 12, false, std::nullopt, false, false, ""},
      {{"/DDE="}, 0, false, std::nullopt, false, false, ""},
      {{"a.txt", "/DDE=3"}, 0, false, std::nullopt, false, false, "a.txt"},  // only as the first token
      {{"/SW=MINI"}, 0, true, std::nullopt, false, false, ""},
      {{"/sw=mini"}, 0, true, std::nullopt, false, false, ""},
      {{"/SW=MINI", "a.txt"}, 0, false, std::nullopt, false, false, "a.txt"},
      {{"/SW=MINIX"}, 0, false, std::nullopt, false, false, ""},
      {{"/JK", "/CLIP"}, 0, false, 0, true, false, ""},
      {{"/KJ", "/JK"}, 0, false, 0, false, false, ""},
      {{"/KJX"}, 0, false, 1, false, false, ""},
      {{"/readonly", "/kj"}, 0, false, 1, false, true, ""},
      {{"/home/u/KJ/a.txt"}, 0, false, std::nullopt, false, false, "/home/u/KJ/a.txt"},
      {{"-x", "b.txt", "c.txt"}, 0, false, std::nullopt, false, false, "b.txt"},
  };
  for (const LineCase& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    const std::string what = c.args.empty() ? "" : c.args[0];
    EXPECT_EQ(line.dde_instance, c.dde) << what;
    EXPECT_EQ(line.minimise, c.minimise) << what;
    EXPECT_EQ(line.direction, c.direction) << what;
    EXPECT_EQ(line.clipboard_start, c.clip) << what;
    EXPECT_EQ(line.read_only, c.read_only) << what;
    EXPECT_EQ(line.file, c.file) << what;
  }
  EXPECT_TRUE(ParseCommandLine({}).empty);
}

// Instance 0 adds no digit, so its names are the plain ones.
TEST(InstanceNames, NumberGoesIntoEveryName) {
  const InstanceNames two = MakeInstanceNames(2);
  EXPECT_EQ(two.dde_service, "tDX/JC2");
  EXPECT_EQ(two.source_work, "GENBUN2.TMP");
  EXPECT_EQ(two.result_work, "TERGET2.TMP");
  EXPECT_EQ(two.profile, "QVTDesk2.INI");
  const InstanceNames plain = MakeInstanceNames(0);
  EXPECT_EQ(plain.dde_service, "tDX/JC");
  EXPECT_EQ(plain.source_work, "GENBUN.TMP");
  EXPECT_EQ(plain.result_work, "TERGET.TMP");
  EXPECT_EQ(plain.profile, "QVTDesk.INI");
}

// The suffix is day, hour, minute and second with two digits each: 5, 9, 3 and 7 give "05090307".
// An empty path stays empty instead of turning into a bare suffix.
TEST(TranslationLogPath, StartTimeSuffix) {
  std::tm start{};
  start.tm_mday = 5;
  start.tm_hour = 9;
  start.tm_min = 3;
  start.tm_sec = 7;
  EXPECT_EQ(TranslationLogPath("/tmp/log/run.txt", start), "/tmp/log/run.txt.05090307");
  EXPECT_EQ(TranslationLogPath("", start), "");
}

// The limit is in bytes. Each of these Japanese characters takes three, so exactly three fit into
// 9, while after eight letters the next one would be split and is left out whole.
TEST(CutUtf8, CutsBeforeACharacterThatWouldNotFit) {
  EXPECT_EQ(CutUtf8("abcdefghijk", 9), "abcdefghi");
  EXPECT_EQ(CutUtf8("abcdefgh日本", 9), "abcdefgh");  // "日" would need bytes 9-11
  EXPECT_EQ(CutUtf8("日本語です", 9), "日本語");
  EXPECT_EQ(CutUtf8("short", 9), "short");
}

TEST(RunningProgramFolder, EndsWithSlash) {
  const std::string folder = RunningProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
}

}  // namespace
}  // namespace qvt::editor
