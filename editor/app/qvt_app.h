#pragma once
// CQVTApp: the editor's application object. Start-up reads the settings,
// the command line and the user-dictionary checks into the shell state,
// configures both engines and opens the document; while the editor runs it
// resumes interrupted requests at idle time, serves the application's own
// commands and help; at exit it records the third-pane mode and the
// recent-file list.
//
// Everything outside the editor's own logic (windows, splash, document
// opening, DDE server, speech engine, help viewer) is reached through
// AppHost; the engines through their ports. One per process, on the
// user-interface thread; it does not own the state, the ports or the
// engines, which outlive it.
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/engine_ports.h"
#include "editor/app/recent_files.h"
#include "editor/app/sentence.h"
#include "editor/app/settings_store.h"
#include "editor/app/shell_state.h"
#include "editor/app/top_level_windows.h"
#include "platform/command_router.h"
#include "platform/notifier.h"

namespace qvt::editor {

inline constexpr std::uint32_t WM_BACKTRANSLATE_STEP = 0x0400 + 15;  // 1039
inline constexpr std::uint32_t WM_KATAKANA_STEP = 0x0400 + 17;       // 1041
inline constexpr std::uint32_t WM_MEMORY_STEP = 0x0400 + 24;         // 1048

inline constexpr platform::CommandId kCmdAbout = 57664;
inline constexpr platform::CommandId kCmdDictionaryList = 32781;
inline constexpr platform::CommandId kCmdPrintPreview = 57609;
inline constexpr platform::CommandId kCmdFirstRecentFile = 57616;
inline constexpr platform::CommandId kCmdLastRecentFile = 57631;

// The help viewer's commands.
inline constexpr int kHelpFinder = 11;
inline constexpr int kHelpDisplayIndex = 2;
inline constexpr int kHelpContext = 15;

class AppHost {
 public:
  virtual ~AppHost() = default;
  // Start-up.
  virtual void EnableSplash() = 0;
  virtual bool OpenDocument(const std::string& path) = 0;  // empty: a new document
  virtual bool StartDdeServer() = 0;
  virtual void Minimise() = 0;
  virtual bool LoadSpeechEngine(const std::string& dic_path) = 0;  // loaded and unloaded again
  // The frame and its view now.
  virtual bool HasActiveView() const = 0;
  virtual bool ViewTranslating() const = 0;
  virtual bool DictionaryEditOpen() const = 0;
  virtual bool ThirdPaneRunInProgress(ThirdPaneKind kind) const = 0;
  virtual void PostToView(std::uint32_t message, std::int64_t wparam, std::int64_t lparam) = 0;
  virtual void PostToFrame(std::uint32_t message, std::int64_t wparam, std::int64_t lparam) = 0;
  // Dialogs and help.
  virtual void ShowAboutDialog() = 0;
  virtual void ShowDictionaryList(int mode) = 0;
  virtual void ShowHelp(const std::string& help_file, int command, int topic) = 0;
};

using ProductRegistryReader =
    std::function<std::optional<std::string>(bool, std::string_view, std::string_view, std::size_t)>;

struct AppPorts {
  CSettingsStore& settings;
  TopLevelWindows& windows;
  AppHost& host;
  JkEngine& jk;
  KjEngine& kj;
  ProductRegistryReader read_product_registry = ReadProductRegistry;
  std::string program_folder;             // with its trailing "/"
  std::filesystem::path work_folder;      // the per-user runtime folder
  std::filesystem::path cache_folder;     // where the speech file goes
  std::function<std::tm()> local_time;    // the start time of the log name
};

class CQVTApp {
 public:
  CQVTApp(ShellState& shell, AppPorts ports);

  // False ends the program; `failure` then says why.
  bool InitInstance(const std::vector<std::string>& args, std::string& failure);
  // The idle hook's answer: true asks for one more idle call.
  // `framework_more` is what the framework's own idle work asked for.
  bool OnIdle(int count, bool framework_more);
  void ExitInstance();
  void WinHelp(int data, int command);

  void LoadSettings();
  void LoadVoiceSettings();
  void LoadLookupSettings();
  void LoadMainDicPathJK();
  void LoadMainDicPathKJ();
  // Re-reads and checks one direction's user dictionaries (a failing one is
  // removed from the settings) and fills its configuration record.
  void LoadUserDictionaries(int direction);
  void FillConfigurations();
  static bool IsWindowsNT() { return true; }

  const platform::CommandTarget& commands() const { return commands_; }
  RecentFileList& recent_files() { return recent_files_; }
  bool running_editor_found() const { return running_editor_found_; }

 private:
  bool FileCommandsEnabled() const;
  void RegisterCommands();
  int ThirdPaneMode() const;
  std::optional<std::string> ReadRegistryText(bool machine, std::string_view subkey, std::string_view value,
                                              std::size_t size) const;
  int ReadRegistryNumber(std::string_view subkey, std::string_view value, int fallback) const;

  ShellState& shell_;
  AppPorts ports_;
  platform::CommandTarget commands_;
  RecentFileList recent_files_;
  bool running_editor_found_ = false;
  int idle_count_stored_ = -1;  // -1: none stored
};

}  // namespace qvt::editor
