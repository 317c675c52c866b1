// The editor program itself on a virtual display: started as another
// program would start it, found by its window text, asked for its direction,
// its DDE service reached, and closed.
#include <gtest/gtest.h>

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
#include "platform/testing/child_process.h"
#include "platform/window_directory.h"

namespace qvt::editor {
namespace {

namespace fs = std::filesystem;
using platform::testing::ChildProcess;

// The editor loads its engines before its window shows: longer than most.
constexpr std::chrono::seconds kEditorPatience{90};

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

// The window titled `title` once it is listed; nothing when it is not listed
// in time or `program` ends first.
std::optional<platform::EndpointInfo> WaitForTitle(platform::WindowDirectory& directory, const std::string& title,
                                                   ChildProcess& program) {
  const auto until = std::chrono::steady_clock::now() + kEditorPatience;
  while (std::chrono::steady_clock::now() < until && !program.Ended()) {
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

  ChildProcess editor = ChildProcess::Start({(program / "QVTDesk").string(), "/DDE=2", file.string()});

  platform::FakeEventLoop loop;
  std::string error;
  auto directory = platform::WindowDirectory::open(loop, error);
  ASSERT_TRUE(directory) << error;
  const auto window = WaitForTitle(*directory, "a.txt (シフト・JIS) - t･Mirel デスク対訳エディタ(2)", editor);
  ASSERT_TRUE(window) << (editor.Ended() ? "the editor ended before its window appeared"
                                         : "the editor's window did not appear");
  EXPECT_EQ(directory->send(window->id, WM_QUERY_DIRECTION), 1);

  const auto runtime = platform::open_runtime_folder(error);
  ASSERT_TRUE(runtime) << error;
  auto client = DdeClient::Open(loop, *runtime, error);
  ASSERT_TRUE(client) << error;
  EXPECT_TRUE(client->Connect("tDX/JC2"));
  EXPECT_FALSE(client->Connect("tDX/JC"));

  EXPECT_TRUE(directory->send(window->id, platform::kCloseMessage).has_value());
  EXPECT_EQ(editor.WaitExit(kEditorPatience), 0);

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
