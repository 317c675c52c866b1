/*
 * Turns the user's actions in the Save As and Open dialogs into the shared FileCodeState. For Save
 * As, the constructor sets up the filters, OnInitDialog shows the codes last used, OnTypeChange
 * swaps extension and code list, and OnFileNameOK completes the name, asks before overwriting and
 * stores the chosen codes. The save type is stored as soon as it changes, the text codes only on
 * OK. Combo items are known by position alone, so the lists and the code that reads them must
 * change together.
 */
#include "editor/app/file_dialogs.h"

#include <filesystem>
#include <system_error>


namespace qvt::editor {
namespace {

constexpr char kSaveCodeLabel[] = "保存コード";
constexpr char kOverwriteQuestion[] = "%s\nこのﾌｧｲﾙはすでに存在します。\n\n上書きしますか?";
constexpr char kSaveAsCaption[] = "名前を付けて保存";

std::string_view ExtensionOf(int save_type) { return save_type == kSaveBilingualFile ? ".JKT" : ".TXT"; }

// Replaces the first %s by plain joining, so a percent sign in the path has no special meaning.
std::string FillPath(std::string_view pattern, const std::string& path) {
  const std::size_t at = pattern.find("%s");
  if (at == std::string_view::npos) return std::string(pattern);
  std::string text(pattern.substr(0, at));
  text += path;
  text += pattern.substr(at + 2);
  return text;
}

}  // namespace

bool EndsWithIgnoringCase(std::string_view name, std::string_view ending) {
  // Keeps the subtraction below from wrapping around for a short name.
  if (name.size() < ending.size()) return false;
  const std::string_view tail = name.substr(name.size() - ending.size());
  // Folds A to Z only, so the bytes of Japanese or Korean names are compared exactly, whatever the
  // locale.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < ending.size(); ++i) {
    if (lower(tail[i]) != lower(ending[i])) return false;
  }
  return true;
}

const std::vector<FileFilter>& SaveAsFilters() {
  static const std::vector<FileFilter> filters = {
      {"対訳ﾌｧｲﾙ(*.JKT)", "*.JKT"},
      {"日本語ﾌｧｲﾙ(*.TXT)", "*.TXT"},
      {"韓国語ﾌｧｲﾙ(*.TXT)", "*.TXT"},
      {"対訳ﾃｷｽﾄﾌｧｲﾙ(Unicode)(*.TXT)", "*.TXT"},
  };
  return filters;
}

// An absolute name wins over the folder: "/d" with "a.TXT" gives "/d/a.TXT", but with "/e/a.TXT"
// gives "/e/a.TXT".
std::string DialogResultPath(const FileDialogView& view) {
  const std::filesystem::path name(view.FileName());
  if (name.is_absolute() || view.Folder().empty()) return name.string();
  return (std::filesystem::path(view.Folder()) / name).string();
}

CCustomFileDialog::CCustomFileDialog(FileDialogView& view, FileCodeState& codes) : view_(view), codes_(codes) {
  view_.SetExtraLabel(kSaveCodeLabel);
  view_.SetFilters(SaveAsFilters());
  view_.SetFilterIndex(codes_.save_as_type);
}

// The order of each list is the item numbering that OnInitDialog and OnFileNameOK rely on.
bool CCustomFileDialog::FillCodeList(int save_type) {
  m_codeList.clear();
  switch (save_type) {
    case kSaveJapaneseText: m_codeList = {"日本語(シフト JIS)", "Unicode", "UTF-8"}; break;
    case kSaveKoreanText: m_codeList = {"韓国語(KS)", "Hanquill", "Unicode", "UTF-8"}; break;
    case kSaveBilingualText: m_codeList = {"Unicode", "UTF-8"}; break;
    default: return false;
  }
  return true;
}

void CCustomFileDialog::FillCodeCombo(const std::vector<std::string>& list) {
  view_.SetExtraItems(list);
  view_.SetExtraSelection(0);
}

void CCustomFileDialog::OnInitDialog() {
  const int type = codes_.save_as_type;
  if (type == kSaveBilingualFile) {
    view_.SetExtraEnabled(false);
    return;
  }
  view_.SetExtraEnabled(true);
  FillCodeList(type);
  FillCodeCombo(m_codeList);
  int item = 0;
  const int u = codes_.unicode_choice;
  if (type == kSaveJapaneseText) {
    item = u >= 0 && u <= 2 ? u : 0;
  } else if (type == kSaveKoreanText) {
    // KS and Hanquill are both multibyte, so unicode_choice 0 needs korean_output_code to tell
    // items 0 and 1 apart; UTF-16LE is item 2 and UTF-8 item 3.
    item = u == 0 ? (codes_.korean_output_code == 1 ? 1 : 0) : u == 1 ? 2 : u == 2 ? 3 : 0;
  } else if (type == kSaveBilingualText) {
    // This list has no multibyte entry, so items sit one below unicode_choice: 2 (UTF-8) is item
    // 1.
    item = u == 1 || u == 2 ? u - 1 : 0;
  }
  view_.SetExtraSelection(item);
}

void CCustomFileDialog::OnTypeChange() {
  std::string name = view_.FileName();
  // A quoted name is left exactly as typed, here and in OnFileNameOK.
  if (name.find('"') != std::string::npos) return;
  // Both endings are four characters long. "doc.JKT" becomes "doc", then "doc.TXT" for a text
  // type; any other ending stays and gets the new one after it.
  if (EndsWithIgnoringCase(name, ".JKT") || EndsWithIgnoringCase(name, ".TXT")) name.resize(name.size() - 4);
  int type = view_.FilterIndex();
  if (type != kSaveBilingualFile && type != kSaveJapaneseText && type != kSaveKoreanText) type = kSaveBilingualText;
  name += ExtensionOf(type);
  view_.SetExtraEnabled(type != kSaveBilingualFile);
  codes_.save_as_type = type;
  FillCodeList(type);
  FillCodeCombo(m_codeList);
  view_.SetFileName(name);
}

bool CCustomFileDialog::OnFileNameOK() {
  std::string name = view_.FileName();
  const int type = view_.FilterIndex();
  if (name.find('"') == std::string::npos) {
    const std::string_view extension = ExtensionOf(type);
    if (!EndsWithIgnoringCase(name, extension)) {
      name += extension;
      view_.SetFileName(name);
    }
  }
  // Built after the extension is added, so the overwrite question is about the file that would
  // really be written.
  const std::string path = DialogResultPath(view_);
  std::error_code error;
  // Answering No returns before any code is stored. The error_code overload keeps exists() from
  // throwing.
  if (std::filesystem::exists(path, error) && !view_.AskOverwrite(FillPath(kOverwriteQuestion, path), kSaveAsCaption)) {
    return true;
  }
  // A disabled combo counts as no selection, whatever item it still holds.
  const int selection = view_.ExtraEnabled() ? view_.ExtraSelection() : -1;
  switch (type) {
    case kSaveJapaneseText: codes_.unicode_choice = selection == 1 ? 1 : selection == 2 ? 2 : 0; break;
    case kSaveKoreanText:
      codes_.unicode_choice = selection == 2 ? 1 : selection == 3 ? 2 : 0;
      // Unicode and UTF-8 leave the KS or Hanquill choice alone, so it is still there for the next
      // multibyte save; no selection resets it to KS.
      if (selection == 0 || selection == 1) codes_.korean_output_code = selection;
      else if (selection != 2 && selection != 3) codes_.korean_output_code = 0;
      break;
    // A bilingual text exists only in a Unicode form: without a usable
    // selection it is UTF-16LE.
    case kSaveBilingualText: codes_.unicode_choice = selection == 1 ? 2 : 1; break;
    default: codes_.unicode_choice = 0; break;
  }
  return false;
}

void CCustomFileDialog::OnFolderChange() { m_strFolder = view_.Folder(); }

const std::vector<std::string>& CFileDlgCustom2::CodeNames() {
  // The index is the input code choice, which also indexes the table in InputCodeFlags and
  // kUnicodeChoiceOf below.
  static const std::vector<std::string> names = {
      "自動識別",       "日本語(シフト JIS)", "日本語(Unicode)", "日本語(UTF-8)",
      "韓国語(KS)",     "韓国語(Hanquill)",   "韓国語(Unicode)", "韓国語(UTF-8)",
  };
  return names;
}

void CFileDlgCustom2::OnInitDialog() {
  view_.SetExtraLabel("エンコード：");
  view_.SetExtraItems(CodeNames());
  view_.SetExtraEnabled(true);
  const int choice = codes_.input_code_choice;
  view_.SetExtraSelection(choice >= 0 && choice < static_cast<int>(CodeNames().size()) ? choice : 0);
}

// Derives all three values from one item: item 7 gives unicode_choice 2 and flags 0x22. The dialog
// closes in every case.
bool CFileDlgCustom2::OnFileNameOK() {
  const int selection = view_.ExtraSelection();
  if (selection < 0 || selection >= static_cast<int>(CodeNames().size())) {
    codes_.input_code_choice = 0;
    codes_.unicode_choice = 0;
    return false;
  }
  // Choices 2, 3, 6, 7 are the Unicode forms of the two languages.
  constexpr int kUnicodeChoiceOf[] = {0, 0, 1, 2, 0, 0, 1, 2};
  codes_.input_code_choice = selection;
  codes_.unicode_choice = kUnicodeChoiceOf[selection];
  codes_.input_code_flags = InputCodeFlags(selection);
  return false;
}

}  // namespace qvt::editor
