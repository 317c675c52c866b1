/*
 * Brings the editor up, keeps it running through idle time and command states, and saves what the
 * next start needs. InitInstance fills the shared ShellState step by step: the command line is
 * parsed first, the settings are read next, and the command line's choices are then laid over
 * them. The checked dictionaries and options go from that state into one record per engine, and a
 * document is opened only after both engines accept their records. OnIdle and the command handlers
 * later read the same state afresh at each call.
 */
#include "editor/app/qvt_app.h"

#include <algorithm>
#include <cstring>

#include "editor/app/command_line.h"
#include "editor/app/hangul_conv.h"
#include "editor/app/run_driver.h"

namespace qvt::editor {
namespace {

// Indexed like ShellState::user_dics: 0 is Japanese to Korean, 1 is Korean to Japanese.
constexpr const char* kUserDicSection[2] = {"JkUserDic", "KjUserDic"};
constexpr const char* kSlotEntry[kUserDicSlots] = {"User Dic1", "User Dic2", "User Dic3"};

// Copies text into a fixed field; the caller has made sure it fits.
template <std::size_t N>
void SetField(char (&field)[N], std::string_view text) {
  // The whole field is zeroed first, so the bytes after the text are defined and the last one
  // stays a terminator. With N = 12 at most 11 bytes are copied.
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// The fields both engines' configuration records carry under the same names.
template <typename Config>
void FillSharedFields(Config& config, const UserDicList& dics, const SentenceEndOptions& o, const ShellState& shell) {
  // An empty slot gives an all-zero field, and later slots keep their own position.
  SetField(config.UserDicPath0, dics.paths[0]);
  SetField(config.UserDicPath1, dics.paths[1]);
  SetField(config.UserDicPath2, dics.paths[2]);
  config.PeriodOnly = o.period_only;
  config.QuestionMark = o.question_mark;
  config.ExclamationMark = o.exclamation_mark;
  config.SemicolonMark = o.semicolon_mark;
  config.ColonMark = o.colon_mark;
  config.LineFlag = o.line_flag;
  config.LineLength = o.line_length;
  config.WriteLog = shell.write_log;
  SetField(config.LogFileName, shell.log_file_name);
  config.ShowMessages = 1;
}

}  // namespace

CQVTApp::CQVTApp(ShellState& shell, AppPorts ports) : shell_(shell), ports_(std::move(ports)) {
  // The handlers capture this, so the object must stay at one address while its commands are in
  // use.
  RegisterCommands();
}

bool CQVTApp::InitInstance(const std::vector<std::string>& args, std::string& failure) {
  running_editor_found_ = false;
  for (const WindowEntry& window : ports_.windows.Enumerate()) {
    if (IsEditorWindowTitle(window.title)) {
      running_editor_found_ = true;
      break;
    }
  }
  // Another running editor only suppresses the splash; start-up goes on.
  if (args.empty() && !running_editor_found_) ports_.host.EnableSplash();

  shell_.program_folder = ports_.program_folder;
  // Plain concatenation, so it relies on the folder's trailing slash: "/opt/qvt/" gives
  // "/opt/qvt/systemdic/".
  shell_.system_dic_folder = shell_.program_folder + "systemdic/";
  shell_.help_file_path = shell_.program_folder + "QVTDesk.chm";
  shell_.work_folder = ports_.work_folder;
  shell_.file_codes.input_code_flags = 0;

  const CommandLine line = ParseCommandLine(args);
  shell_.dde_instance = line.dde_instance;
  shell_.file_codes.save_as_type = 1;
  shell_.third_pane_linkage = true;
  shell_.selection_linkage = true;

  std::string problem;
  if (CHangulConv::LoadTables(&problem) == nullptr) {
    failure = "the Korean code tables did not load: " + problem;
    return false;
  }
  // The names depend on the instance number, and the recent-file list is read from the profile
  // they give, so this order matters.
  shell_.names = MakeInstanceNames(shell_.dde_instance);
  recent_files_.Load(ports_.settings, shell_.names.profile);

  LoadSettings();

  shell_.file_to_open = line.file;
  // Has to follow LoadSettings, or the stored direction would replace the switch. Only the state
  // changes; the setting is not written.
  if (line.direction) shell_.direction = *line.direction;
  shell_.clipboard_start = line.clipboard_start;
  shell_.read_only = line.read_only;
  if (shell_.direction == kDirectionJK) {
    LoadMainDicPathJK();
  } else {
    LoadMainDicPathKJ();
  }
  // Both directions are checked whatever the current one is, because both engines are configured
  // below.
  LoadUserDictionaries(kDirectionKJ);
  LoadUserDictionaries(kDirectionJK);
  FillConfigurations();
  // Only the low byte is the answer: 0x100 counts as a refusal.
  if ((ports_.jk.Set_JKTrans_Configure(shell_.config_jk) & 0xFF) == 0) {
    failure = "the Japanese-to-Korean engine refused its configuration";
    return false;
  }
  if ((ports_.kj.Set_KJTrans_Configure(shell_.config_kj) & 0xFF) == 0) {
    failure = "the Korean-to-Japanese engine refused its configuration";
    return false;
  }
  // Taken after the command line has had its say, so these are the options of the direction really
  // in use.
  shell_.sentence_end = shell_.DirectionOptions(shell_.direction);
  // The command line's file is opened with automatic code detection.
  shell_.file_codes.input_code_flags = 0;
  if (!ports_.host.OpenDocument(shell_.file_to_open)) {
    failure = shell_.file_to_open.empty() ? "no new document could be made"
                                          : "the file " + shell_.file_to_open + " could not be opened";
    return false;
  }
  shell_.minimise = line.minimise;
  ports_.host.StartDdeServer();  // without it the editor runs on, without DDE
  if (shell_.minimise) ports_.host.Minimise();

  // The speech engine is only probed: loaded and unloaded again.
  shell_.speech_dic_path = ReadRegistryText(true, "Sorivox", "DicPath", 260).value_or("");
  LoadVoiceSettings();
  shell_.speech_wave_path = (ports_.cache_folder / "qvt" / "speach.wav").string();
  // A speech engine that cannot be loaded only leaves this false; start-up still succeeds.
  shell_.voice_available = ports_.host.LoadSpeechEngine(shell_.speech_dic_path);
  shell_.dde_busy = false;
  return true;
}

// Fills user_dics only; the engine records take the paths when FillConfigurations runs.
void CQVTApp::LoadUserDictionaries(int direction) {
  const int d = direction == kDirectionKJ ? 1 : 0;
  UserDicList& list = shell_.user_dics[d];
  CSettingsStore& settings = ports_.settings;
  list.folder = settings.GetString(kUserDicSection[d], "FOLDER");
  shell_.file_codes.document_folder = settings.GetString("Folder", "DOCFOLDER");
  int count = 0;
  for (int slot = 0; slot < kUserDicSlots; ++slot) {
    // Cleared before any check, so a skipped slot is left empty rather than holding an earlier
    // path. If slot 2 of three fails, slots 1 and 3 stay where they are and count ends at 2.
    list.paths[slot].clear();
    const std::string path = settings.GetString(kUserDicSection[d], kSlotEntry[slot]);
    if (path.empty()) continue;
    const bool valid = d == 0 ? ports_.jk.CheckIfUDicFile_JK(path.c_str()) == 1
                              : ports_.kj.CheckIfUDicFile_KJ(path.c_str()) == 1;
    if (!valid) {
      // A dictionary that fails its check is dropped from the settings for good.
      settings.WriteString(kUserDicSection[d], std::string_view(kSlotEntry[slot]), std::string_view());
      continue;
    }
    // A path longer than the engine's field cannot be configured; its
    // setting stays for a later fix by the user.
    if (path.size() >= frame::kDicPathField) continue;
    list.paths[slot] = path;
    ++count;
  }
  list.any = count > 0;
  list.two = count >= 2;
}

// Copies state into the records without sending them, so a caller passes them to the engines
// afterwards, as InitInstance does.
void CQVTApp::FillConfigurations() {
  FillSharedFields(shell_.config_jk, shell_.user_dics[0], shell_.options_jk, shell_);
  shell_.config_jk.UseKanjiFlag = shell_.use_kanji;
  shell_.config_jk.UseGairaiFlag = shell_.use_gairai;
  FillSharedFields(shell_.config_kj, shell_.user_dics[1], shell_.options_kj, shell_);
}

// The first flag set wins, in the order confirmation, katakana, memory. A hidden pane gives 0
// whatever the flags say.
int CQVTApp::ThirdPaneMode() const {
  if (!shell_.third_pane_shown) return 0;
  if (shell_.third_pane_confirm) return 1;
  if (shell_.third_pane_katakana) return 6;
  if (shell_.third_pane_memory) return 7;
  return 0;
}

// With nothing stored (-1), count 0 stores 1 and asks for another call; count 1 then matches and
// posts. If the count starts again at 0 in between, the wait starts again too.
bool CQVTApp::OnIdle(int count, bool framework_more) {
  if (framework_more || !shell_.run_pending) return framework_more;
  // Resume only once the queue has stayed quiet for one more idle pass.
  if (count != idle_count_stored_) {
    idle_count_stored_ = count + 1;
    return true;
  }
  // Reset so that the next pending run waits for its own quiet pass.
  idle_count_stored_ = -1;
  AppHost& host = ports_.host;
  const int mode = ThirdPaneMode();
  if (mode == 1 && host.ThirdPaneRunInProgress(ThirdPaneKind::Confirmation)) {
    host.PostToView(WM_BACKTRANSLATE_STEP, 1, 0);
  } else if (mode == 6 && host.ThirdPaneRunInProgress(ThirdPaneKind::Katakana)) {
    host.PostToView(WM_KATAKANA_STEP, 1, 0);
  } else if (mode == 7 && host.ThirdPaneRunInProgress(ThirdPaneKind::Memory)) {
    host.PostToView(WM_MEMORY_STEP, 1, 0);
  } else {
    host.PostToFrame(WM_TRANSLATE_REQUEST, kRequestResume, 0);
  }
  // Cleared once a message is posted, so one interruption is resumed by one message.
  shell_.run_pending = false;
  return framework_more;
}

void CQVTApp::ExitInstance() {
  ports_.settings.WriteInt("Setting", "SanmenHyoji", ThirdPaneMode());
  recent_files_.Save(ports_.settings, shell_.names.profile);
}

// Any command other than kHelpFinder opens a topic: data 4711 with command 1 shows topic 4711.
void CQVTApp::WinHelp(int data, int command) {
  if (command == kHelpFinder) {
    ports_.host.ShowHelp(shell_.help_file_path, kHelpDisplayIndex, 0);
  } else {
    ports_.host.ShowHelp(shell_.help_file_path, kHelpContext, data);
  }
}

bool CQVTApp::FileCommandsEnabled() const {
  const AppHost& host = ports_.host;
  return host.HasActiveView() && !host.ViewTranslating() && !shell_.batch_running && !host.DictionaryEditOpen();
}

void CQVTApp::RegisterCommands() {
  commands_.on_command(kCmdAbout, [this] { ports_.host.ShowAboutDialog(); });
  commands_.on_command(kCmdDictionaryList, [this] { ports_.host.ShowDictionaryList(1); });
  for (platform::CommandId id : {57600u, 57601u, 57603u, 57604u, 57607u, 57665u}) {
    commands_.on_update(id, [this](platform::CommandUi& ui) { ui.enable(FileCommandsEnabled()); });
  }
  commands_.on_update_range(kCmdFirstRecentFile, kCmdLastRecentFile, [this](platform::CommandUi& ui) {
    // Position in the list: the first id gives 0, and the third gives 2, which needs at least
    // three entries.
    const std::size_t index = ui.id() - kCmdFirstRecentFile;
    ui.enable(FileCommandsEnabled() && index < recent_files_.entries().size());
  });
  commands_.on_update(kCmdPrintPreview, [this](platform::CommandUi& ui) {
    // Unlike FileCommandsEnabled, this does not require an active view.
    ui.enable(!shell_.batch_running && !ports_.host.ViewTranslating() && !ports_.host.DictionaryEditOpen());
  });
  commands_.on_update(kCmdDictionaryList, [this](platform::CommandUi& ui) {
    ui.enable(shell_.CurrentDics().any && !shell_.batch_running && !ports_.host.ViewTranslating() &&
              !ports_.host.DictionaryEditOpen());
  });
}

}  // namespace qvt::editor
