#pragma once
// What the document needs of the view and the main frame around it: the
// edit buffer, the translation locks, the direction and the third pane, the
// message boxes and the file dialog. The frame implements it; tests fake
// it. User-interface thread only.
#include <memory>
#include <string>
#include <string_view>

#include "editor/app/file_dialog_view.h"
#include "editor/app/sentence.h"

namespace qvt::editor {

enum class SaveChanges { Yes, No, Cancel };

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;

  virtual bool HasView() const = 0;
  virtual void CommitEditBuffer() = 0;
  virtual void ClearAllLocks() = 0;
  // Forgets the view's selection, caret and layout before a load.
  virtual void ResetView() {}
  // The language array the view shows as the source: 0 Japanese, 1 Korean.
  virtual int Direction() const = 0;
  // A request or third-pane step waits to resume, or a run is busy.
  virtual bool TranslationBusy() const = 0;

  // The third pane: what it shows (None when hidden); forgetting the kinds
  // (confirmation and memory, or all three); two columns and a repaint;
  // choosing the third column's language again.
  virtual ThirdPaneKind ThirdPane() const = 0;
  virtual void ClearThirdPaneKinds(bool katakana_too) = 0;
  virtual void LayoutTwoColumns() = 0;
  virtual void UpdateThirdPaneSource() = 0;

  // The direction switch: 0 the full switch with a main frame, -1 only the
  // direction, settings and third-pane source. The selector item is 0 for
  // Japanese to Korean, 1 for Korean to Japanese.
  virtual bool HasMainFrame() const = 0;
  virtual void SwapTranslationDirection(int how) = 0;
  virtual void SelectDirectionItem(int item) = 0;

  virtual void Beep() = 0;
  virtual void ShowMessage(std::string_view text, bool exclamation) = 0;
  virtual SaveChanges AskSaveChanges(std::string_view title) = 0;
  // A file that could not be read or written, with the reason.
  virtual void ReportFileError(std::string_view path, std::string_view reason) = 0;
  // `save`: a dialog that takes a new file's name, else one that picks a
  // file to open.
  virtual std::unique_ptr<FileDialogView> MakeFileDialog(bool save) = 0;
};

}  // namespace qvt::editor
