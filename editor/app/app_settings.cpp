// The settings CQVTApp reads at start-up, in the order they are read.
#include <cstdlib>

#include "editor/app/file_code_state.h"
#include "editor/app/qvt_app.h"

namespace qvt::editor {
namespace {

// Both directions share this reader: LoadSettings calls it once per direction with that
// direction's section, so the keys and defaults stay the same and only the stored values can
// differ.
SentenceEndOptions ReadSentenceEndOptions(const CSettingsStore& s, const char* section) {
  SentenceEndOptions o;
  o.period_only = s.GetInt(section, "PeriodOnly", 0);
  o.question_mark = s.GetInt(section, "QuestionMark", 1);
  o.exclamation_mark = s.GetInt(section, "ExclamationMark", 1);
  o.semicolon_mark = s.GetInt(section, "SemicolonMark", 0);
  o.colon_mark = s.GetInt(section, "ColonMark", 0);
  o.line_flag = s.GetInt(section, "LineFlag", 2);
  o.line_length = s.GetInt(section, "LineLength", 36);
  return o;
}

// strtol skips leading blanks, takes a sign and stops at the first other character: "85%" gives
// 85. Text with no leading number gives 0, not the caller's default.
int LeadingDecimal(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

}  // namespace

// An unset port reads like an absent value, so callers need only one test and fall back to their
// defaults in both cases.
std::optional<std::string> CQVTApp::ReadRegistryText(bool machine, std::string_view subkey, std::string_view value,
                                                     std::size_t size) const {
  return ports_.read_product_registry ? ports_.read_product_registry(machine, subkey, value, size) : std::nullopt;
}

// The fallback stands in for a missing value only. Text that is present but holds no number gives
// 0: with fallback 65535, "abc" still yields 0.
int CQVTApp::ReadRegistryNumber(std::string_view subkey, std::string_view value, int fallback) const {
  const auto text = ReadRegistryText(false, subkey, value, 9);
  return text ? LeadingDecimal(*text) : fallback;
}

// Fills shell_ from the settings store and, for a few values, the product registry. The voice
// settings and the main dictionary folders are not read here; they have load methods of their own.
void CQVTApp::LoadSettings() {
  const CSettingsStore& s = ports_.settings;
  // Any stored number other than kDirectionKJ becomes kDirectionJK, so the rest of the program
  // meets just these two values.
  shell_.direction = s.GetInt("Direct", "JtoK", 0) == kDirectionKJ ? kDirectionKJ : kDirectionJK;
  shell_.third_pane_linkage = s.GetInt("setting", "SanmenRendou", 1) != 0;
  shell_.selection_linkage = s.GetInt("setting", "SentakuRendou", 1) != 0;
  // Read as text so that a missing rate, which gives 90, stays distinct from a stored "0", which
  // gives 0.
  const auto rate = ReadRegistryText(false, "PhraseVault", "AgreementRate", 10);
  shell_.memory_match_threshold = rate ? LeadingDecimal(*rate) : 90;
  // This flag and the next are set outright, not read from a setting, so loading again puts them
  // back to true.
  shell_.memory_unused = true;
  shell_.memory_rate_hidden = true;
  shell_.file_codes.unicode_choice = s.GetInt("Setting", "UNICODE", 0);
  shell_.dic_dialog_font_switch = 0;
  shell_.file_codes.korean_output_code = s.GetInt("Setting", "Output_Korean_Code", 0);
  shell_.file_codes.input_code_choice = s.GetInt("Setting", "Input_Korean_Code", 0);
  // Derived from the choice stored on the line above, so it has to come after it; code that
  // changes the choice must work out the flags again.
  shell_.file_codes.input_code_flags = InputCodeFlags(shell_.file_codes.input_code_choice);
  shell_.ime_japanese = CutUtf8(s.GetString("IMESET", "SelectIMEJPN"), 79);
  shell_.ime_korean = CutUtf8(s.GetString("IMESET", "SelectIMEKRN"), 79);
  shell_.dic_dialog_charset = 128;
  shell_.ime_auto_change = s.GetInt("Setting", "Ime_AutoChange", 1) != 0;
  shell_.ime_auto_open = s.GetInt("Setting", "Ime_AutoOpen", 0) != 0;
  shell_.auto_file_check = s.GetInt("Setting", "AutoFileCheck", 1) != 0;
  shell_.word_choice_learning = s.GetInt("Setting", "Yakugogakusyu", 0) != 0;
  PageSetup& page = shell_.page_setup;
  page.print_form = s.GetInt("PageSet", "PrintForm", 2);
  page.line_space = s.GetInt("PageSet", "LineSpace", 2);
  page.left_margin = s.GetInt("PageSet", "LeftMargin", 15);
  page.right_margin = s.GetInt("PageSet", "RightMargin", 15);
  page.top_margin = s.GetInt("PageSet", "TopMargin", 15);
  page.bottom_margin = s.GetInt("PageSet", "BottomMargin", 15);
  page.header = s.GetString("PageSet", "Header", "&[ﾌｧｲﾙ名]");
  page.footer = s.GetString("PageSet", "Footer", "&[ﾍﾟｰｼﾞ番号]&[中央]");
  LoadLookupSettings();
  shell_.options_kj = ReadSentenceEndOptions(s, "KjHonyakuKankyo");
  shell_.options_jk = ReadSentenceEndOptions(s, "JkHonyakuKankyo");
  shell_.use_kanji = s.GetInt("JkHonyakuKankyo", "UseKanjiFlag", 1);
  shell_.use_gairai = s.GetInt("JkHonyakuKankyo", "UseGairaiFlag", 0);
  shell_.inhouse = s.GetInt("Tool", "Inhouse", 0) != 0;
  // The path is never cut: a cut path would name another file.
  shell_.log_file_path =
      TranslationLogPath(s.GetString("DirEnv", "LogFile"), ports_.local_time ? ports_.local_time() : std::tm{});
  shell_.write_log = s.GetInt("LogFile", "WriteLog", 0);
  shell_.log_file_name = CutUtf8(s.GetString("LogFile", "LogFileName"), 9);
}

// These values come from the registry alone, under one subkey, and each has its own default.
// LoadSettings does not call this method, so the voice fields keep what they held until it is
// called.
void CQVTApp::LoadVoiceSettings() {
  VoiceSettings& v = shell_.voice;
  v.speaker = ReadRegistryNumber("Sorivox", "VoiceSpeaker", 0);
  v.volume = ReadRegistryNumber("Sorivox", "VoiceVolume", 65535);
  v.rate = ReadRegistryNumber("Sorivox", "VoiceRate", 128);
  v.pitch = ReadRegistryNumber("Sorivox", "VoicePitch", 204);
  v.repeat = ReadRegistryNumber("Sorivox", "VoiceRepeatNum", 1);
}

// LoadSettings runs this as one of its steps; it touches just the two lookup fields, so it can
// also be run alone to read them again.
void CQVTApp::LoadLookupSettings() {
  shell_.lookup.search_method = ReadRegistryNumber("Lexora", "SearchMethod", 0);
  shell_.lookup.not_new_window = ReadRegistryNumber("Lexora", "NotNwWindow", 1);
}

// The main folder is overwritten even when the setting is empty, but the system folder is replaced
// only by a non-empty one. With no setting, main_dic_folder ends up empty and system_dic_folder
// keeps its earlier path.
void CQVTApp::LoadMainDicPathJK() {
  shell_.main_dic_folder = ports_.settings.GetString("DirEnv", "JcMainDic");
  if (!shell_.main_dic_folder.empty()) shell_.system_dic_folder = shell_.main_dic_folder;
}

// Writes the same two folder fields as LoadMainDicPathJK, so they describe whichever direction was
// loaded last.
void CQVTApp::LoadMainDicPathKJ() {
  shell_.main_dic_folder = ports_.settings.GetString("DirEnv", "CjMainDic");
  if (!shell_.main_dic_folder.empty()) shell_.system_dic_folder = shell_.main_dic_folder;
  // Reset whether or not a folder was found; the Japanese-to-Korean loader leaves this field
  // alone.
  shell_.last_file_code = 0;
}

}  // namespace qvt::editor
