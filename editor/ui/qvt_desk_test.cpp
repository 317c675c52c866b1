// The editor program itself on a virtual display: started as another
// program would start it, found by its window text, asked for its direction,
// its DDE service reached, and closed.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "editor/app/dde_client.h"
#include "editor/app/main_frame.h"
#include "editor/app/settings_store.h"
#include "platform/code_page.h"
#include "platform/gtk/frame_window.h"
#include "platform/local_endpoint.h"
#include "platform/window_directory.h"

extern char** environ;

namespace qvt::editor {
namespace {

namespace fs = std::filesystem;

// A program folder of the built editor and engines with the stand-in
// Korean-to-Japanese engine.
fs::path MakeProgramFolder(const fs::path& root) {
  const fs::path folder = root / "program";
  fs::create_directories(folder);
  fs::copy_file(QVT_DESK_PROGRAM, folder / "QVTDesk");
  for (const fs::directory_entry& entry : fs::directory_iterator(QVT_BIN_FOLDER)) {
    const std::string name = entry.path().filename().string();
    if (name == "libQKKJDLL.so" || name == "QVTDesk") continue;
    if (name.rfind("lib", 0) == 0 || name == "systemdic") fs::create_symlink(entry.path(), folder / name);
  }
  fs::create_symlink(QVT_KJ_STAND_IN, folder / "libQKKJDLL.so");
  return folder;
}

std::optional<platform::EndpointInfo> WaitForTitle(platform::WindowDirectory& directory, const std::string& title) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (std::chrono::steady_clock::now() < until) {
    for (const platform::EndpointInfo& info : directory.enumerate()) {
      if (info.title == title) return info;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

TEST(QVTDesk, StartsAsDdeInstanceAnswersAndSavesItsPlacement) {
  const fs::path root = fs::path(std::getenv("XDG_CONFIG_HOME")).parent_path();
  const fs::path program = MakeProgramFolder(root);
  const fs::path logs = root / "logs";
  fs::create_directories(logs);
  UserSettingsStore().WriteString("DirEnv", std::string_view("LogFile"), (logs / "run").string());
  const fs::path file = root / "a.txt";
  std::ofstream(file, std::ios::binary)
      << platform::convert("雨です。\r\n", platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;

  const std::string program_path = (program / "QVTDesk").string();
  const std::string dde = "/DDE=2";
  const std::string file_arg = file.string();
  char* argv[] = {const_cast<char*>(program_path.c_str()), const_cast<char*>(dde.c_str()),
                  const_cast<char*>(file_arg.c_str()), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, program_path.c_str(), nullptr, nullptr, argv, environ), 0);

  platform::FakeEventLoop loop;
  std::string error;
  auto directory = platform::WindowDirectory::open(loop, error);
  ASSERT_TRUE(directory) << error;
  const auto window = WaitForTitle(*directory, "a.txt (シフト・JIS) - t･Mirel デスク対訳エディタ(2)");
  if (!window) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    FAIL() << "the editor's window did not appear";
  }
  EXPECT_EQ(directory->send(window->id, WM_QUERY_DIRECTION), 1);

  const auto runtime = platform::open_runtime_folder(error);
  ASSERT_TRUE(runtime) << error;
  auto client = DdeClient::Open(loop, *runtime, error);
  ASSERT_TRUE(client) << error;
  EXPECT_TRUE(client->Connect("tDX/JC2"));
  EXPECT_FALSE(client->Connect("tDX/JC"));

  EXPECT_TRUE(directory->send(window->id, platform::kCloseMessage).has_value());
  int status = -1;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  EXPECT_FALSE(UserSettingsStore().GetString("Window size", "Rect").empty());
  std::string log;
  for (const fs::directory_entry& entry : fs::directory_iterator(logs)) {
    std::ifstream in(entry.path(), std::ios::binary);
    log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_EQ(log, "<<JC_TERMINATE>>\n");
}

}  // namespace
}  // namespace qvt::editor
