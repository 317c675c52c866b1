/*
 * Checks the choice of help page against a temporary folder, with a shell that records paths
 * instead of opening them, and checks that the general page in the build's bin folder mentions its
 * main topics.
 */
#include "lookup/pages/help_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace qvt::lookup {
namespace {

struct RecordingShell final : platform::ShellPort {
  std::vector<std::string> opened;
  bool OpenDocument(const std::string& path) override {
    opened.push_back(path);
    return true;
  }
};

TEST(HelpViewer, OpensTheContextsPageOrTheGeneralOne) {
  // The blanks and quotes in the name show that the path reaches the shell unchanged, without
  // quoting or escaping.
  std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "help viewer 'x'";
  std::filesystem::create_directories(folder / "lexhelp");
  std::ofstream(folder / "lexhelp" / "200.html") << "general";
  std::ofstream(folder / "lexhelp" / "7.html") << "seven";
  RecordingShell shell;
  HelpViewer help(folder.string(), shell);
  help.OpenHelp(7);
  // Context 8 has no file and -1 is negative, so both end at 200.html.
  help.OpenHelp(8);
  help.OpenHelp(-1);
  EXPECT_EQ(shell.opened, (std::vector<std::string>{(folder / "lexhelp/7.html").string(),
                                                    (folder / "lexhelp/200.html").string(),
                                                    (folder / "lexhelp/200.html").string()}));
  std::filesystem::remove_all(folder);
}

TEST(HelpViewer, GeneralPageShipsBesideTheProgram) {
  std::ifstream page(std::string(QVT_BINARY_DIR) + "/bin/lexhelp/200.html");
  ASSERT_TRUE(page.good());
  std::string text((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
  for (const char* topic : {"検索方法", "ワイルドカード", "My単語帳"})
    EXPECT_NE(text.find(topic), std::string::npos) << topic;
}

}  // namespace
}  // namespace qvt::lookup
