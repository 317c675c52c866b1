#pragma once
// The logic of the document's file dialogs, over a FileDialogView:
//  - CCustomFileDialog, Save As: four save types, each with its list of
//    text codes; it gives the name the type's extension and asks before
//    overwriting.
//  - CFileDlgCustom: a plain dialog that remembers the folder last shown.
//  - CFileDlgCustom2, Open: automatic detection or one of seven codes.
// Each object lives for one modal run; the view and the code state outlive
// it. User-interface thread only.
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/file_code_state.h"
#include "editor/app/file_dialog_view.h"

namespace qvt::editor {

// Save types, equal to the Save As filter index.
inline constexpr int kSaveBilingualFile = 1;
inline constexpr int kSaveJapaneseText = 2;
inline constexpr int kSaveKoreanText = 3;
inline constexpr int kSaveBilingualText = 4;

// The four Save As filters in filter-index order.
const std::vector<FileFilter>& SaveAsFilters();

// Whether `name` ends in `ending`, ASCII letters compared without case.
bool EndsWithIgnoringCase(std::string_view name, std::string_view ending);

// Joins a dialog's folder and typed name into the chosen path.
std::string DialogResultPath(const FileDialogView& view);

class CCustomFileDialog : public FileDialogEvents {
 public:
  CCustomFileDialog(FileDialogView& view, FileCodeState& codes);

  void OnInitDialog() override;
  void OnTypeChange() override;
  bool OnFileNameOK() override;
  void OnFolderChange() override;

  // Empties the code list and fills it with the type's codes; false for a
  // type without codes.
  bool FillCodeList(int save_type);
  void FillCodeCombo(const std::vector<std::string>& list);

  std::string m_strFolder;
  std::vector<std::string> m_codeList;

 private:
  FileDialogView& view_;
  FileCodeState& codes_;
};

class CFileDlgCustom : public FileDialogEvents {
 public:
  explicit CFileDlgCustom(FileDialogView& view) : view_(view) {}

  void OnInitDialog() override {}
  void OnTypeChange() override {}
  bool OnFileNameOK() override { return false; }
  void OnFolderChange() override { m_strFolder = view_.Folder(); }

  std::string m_strFolder;

 private:
  FileDialogView& view_;
};

class CFileDlgCustom2 : public FileDialogEvents {
 public:
  CFileDlgCustom2(FileDialogView& view, FileCodeState& codes) : view_(view), codes_(codes) {}

  // The eight entries of the code combo, item index = input code choice.
  static const std::vector<std::string>& CodeNames();

  void OnInitDialog() override;
  void OnTypeChange() override {}
  bool OnFileNameOK() override;
  void OnFolderChange() override { m_strFolder = view_.Folder(); }

  std::string m_strFolder;

 private:
  FileDialogView& view_;
  FileCodeState& codes_;
};

}  // namespace qvt::editor
