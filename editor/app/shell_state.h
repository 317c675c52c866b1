#pragma once
// The editor's process-wide state: what start-up reads from the settings,
// the command line and the dictionary checks, and the flags that the run
// driver, the frame, the view and the document share while the editor runs.
//
// One ShellState lives for the whole process, made by start-up and handed by
// reference to every part that reads it; nothing keeps a copy. It has no
// locks: all of it belongs to the user-interface thread.
#include <array>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/app/file_code_state.h"
#include "editor/app/sentence_end_options.h"
#include "engine/jk/trans_config.h"
#include "engine/kj/trans_config_kj.h"

namespace qvt::editor {

inline constexpr int kDirectionJK = 0;  // Japanese to Korean
inline constexpr int kDirectionKJ = 1;  // Korean to Japanese
inline constexpr int kUserDicSlots = 3;

// Title texts other programs find the editor and its controller by.
inline constexpr const char* kAppTitle = "t･Mirel デスク対訳エディタ";
inline constexpr const char* kControllerTitle = "t･ミレル ｺﾝﾄﾛｰﾗ";

// Names that let several editors run side by side: the DDE instance number
// goes into the service name, both work files and the profile name.
struct InstanceNames {
  std::string dde_service;   // "tDX/JC" + n
  std::string source_work;   // "GENBUN" + n + ".TMP"
  std::string result_work;   // "TERGET" + n + ".TMP"
  std::string profile;       // "QVTDesk" + n + ".INI"
};
InstanceNames MakeInstanceNames(int dde_instance);

// The dictionary checks' outcome of one direction.
struct UserDicList {
  std::array<std::string, kUserDicSlots> paths;  // empty: no dictionary, or it failed its check
  std::string folder;                            // where the dictionary dialogs start
  bool any = false;                              // at least one valid dictionary
  bool two = false;                              // at least two
};

struct PageSetup {
  int print_form = 2;
  int line_space = 2;
  int left_margin = 15, right_margin = 15, top_margin = 15, bottom_margin = 15;
  std::string header = "&[ﾌｧｲﾙ名]";
  std::string footer = "&[ﾍﾟｰｼﾞ番号]&[中央]";
};

struct VoiceSettings {
  int speaker = 0, volume = 65535, rate = 128, pitch = 204, repeat = 1;
};

struct LookupSettings {
  int search_method = 0;
  int not_new_window = 1;
};

struct ShellState {
  // Folders and names.
  std::string program_folder;      // with its trailing "/"; empty when unknown
  std::string system_dic_folder;   // program folder + "systemdic/", or the main-dictionary folder
  std::string main_dic_folder;     // "JcMainDic" or "CjMainDic", whichever was read last
  std::string help_file_path;
  std::filesystem::path work_folder;    // the per-user runtime folder holding the work files
  int dde_instance = 0;
  InstanceNames names = MakeInstanceNames(0);
  std::string log_file_path;       // empty: no translation log

  // Command line.
  int direction = kDirectionJK;
  bool clipboard_start = false;
  bool read_only = false;
  bool minimise = false;
  std::string file_to_open;

  // User dictionaries and the engines' configuration.
  std::array<UserDicList, 2> user_dics;  // by direction
  jk::TransConfig_JK config_jk{};
  kj::TransConfig_KJ config_kj{};
  SentenceEndOptions options_jk, options_kj;  // as the settings hold them
  SentenceEndOptions sentence_end;            // the current direction's, what every cutter reads
  int use_kanji = 1, use_gairai = 0;
  int write_log = 0;
  std::string log_file_name;  // at most 9 bytes

  // Files.
  FileCodeState file_codes;
  int last_file_code = 0;  // code of the last file read

  // Other settings.
  bool third_pane_linkage = true;
  bool selection_linkage = true;
  std::string ime_japanese, ime_korean;
  bool ime_auto_change = true;
  bool ime_auto_open = false;
  bool auto_file_check = true;
  bool word_choice_learning = false;
  bool inhouse = false;
  PageSetup page_setup;
  VoiceSettings voice;
  LookupSettings lookup;
  int dic_dialog_font_switch = 0;
  int dic_dialog_charset = 128;

  // Speech.
  bool voice_available = false;
  std::string speech_dic_path;
  std::string speech_wave_path;

  // Run flags.
  bool run_pending = false;
  bool char_convert_run = false;
  bool batch_running = false;
  bool memory_unused = true;
  bool memory_rate_hidden = true;
  int memory_match_threshold = 90;
  bool third_pane_shown = false;
  bool third_pane_confirm = false;
  bool third_pane_katakana = false;
  bool third_pane_memory = false;
  bool dde_run = false;
  bool dde_busy = false;

  // The current direction's dictionary list.
  const UserDicList& CurrentDics() const { return user_dics[direction == kDirectionKJ ? 1 : 0]; }
  const SentenceEndOptions& DirectionOptions(int dir) const {
    return dir == kDirectionKJ ? options_kj : options_jk;
  }
};

// The folder of the running program with a trailing "/", from
// /proc/self/exe; empty when it cannot be read.
std::string RunningProgramFolder();

// The log path: the setting followed by "." and day, hours, minutes and
// seconds of `start`, two digits each; empty when the setting is.
std::string TranslationLogPath(const std::string& setting, const std::tm& start);

// At most `max_bytes` of UTF-8 text, cut before a character that would not
// fit whole.
std::string CutUtf8(std::string_view text, std::size_t max_bytes);

}  // namespace qvt::editor
