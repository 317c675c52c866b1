/*
 * Holds a document as a list of sentences and carries it to and from files. Opening decodes the
 * whole file before the document changes, so a bad file leaves the current one in place. Saving
 * runs from DoSave, through the dialog if a name or type is needed, to OnSaveDocument, which
 * writes what Serialize builds for the current save type. The view, its locks, the translation
 * direction and the messages are reached through DocumentHost, and much of the code also copes
 * with there being no view.
 */
#include "editor/app/qvt_doc.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>

#include "editor/app/bilingual_file.h"
#include "editor/app/file_dialogs.h"
#include "editor/app/hangul_conv.h"
#include "editor/app/text_export.h"

namespace qvt::editor {
namespace {

// The proposed name without the document's own extensions.
std::string WithoutDocumentExtension(std::string name) {
  // Only one ending is removed: "a.TXT.JK" becomes "a.TXT".
  for (const std::string_view ending : {".JK", ".KJ"}) {
    if (EndsWithIgnoringCase(name, ending)) return name.substr(0, name.size() - 3);
  }
  for (const std::string_view ending : {".JPN", ".KRN", ".TXT", ".JKT"}) {
    if (EndsWithIgnoringCase(name, ending)) return name.substr(0, name.size() - 4);
  }
  return name;
}

}  // namespace

CQVTDoc::CQVTDoc(DocumentHost& host, FileCodeState& codes, CSettingsStore& settings)
    : host_(host), codes_(codes), settings_(settings) {}

bool CQVTDoc::InsertSentence(int i) {
  // i may equal the count, which appends. A full document or a bad index changes nothing.
  if (SentenceCount() >= kMaxSentences || i < 0 || i > SentenceCount()) return false;
  try {
    Sentence sentence;
    sentence.text(kSeparatorText) = "\r\n";
    // One vector of whole sentences: a failed insert leaves it as it was.
    sentences_.insert(sentences_.begin() + i, std::move(sentence));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void CQVTDoc::RemoveSentence(int i) {
  // Removing the only sentence resets the contents instead, so the list does not become empty; the
  // kept path and the locks go as well.
  if (i == 0 && SentenceCount() <= 1) {
    ResetContents();
    return;
  }
  if (i < 0 || i >= SentenceCount()) return;
  sentences_.erase(sentences_.begin() + i);
}

// Ownership passes to the sentence only on success, and the block it had is freed. On -1 the
// caller still owns its block.
int CQVTDoc::SetWordInfo(int i, std::unique_ptr<WordInfoBlock>& block) {
  if (i < 0 || i >= SentenceCount()) return -1;
  sentences_[i].word_info = std::move(block);
  return 0;
}

int CQVTDoc::RemoveWordInfo(int i) {
  if (i < 0 || i >= SentenceCount()) return -1;
  sentences_[i].word_info.reset();
  return 0;
}

const WordInfoBlock* CQVTDoc::WordInfo(int i) const {
  // The document keeps ownership: the pointer ends with the block or its sentence. Null means a
  // bad index or no block.
  return i >= 0 && i < SentenceCount() ? sentences_[i].word_info.get() : nullptr;
}

void CQVTDoc::FreeWordInfo() {
  for (Sentence& s : sentences_) s.word_info.reset();
}

void CQVTDoc::ReplaceWithOneEmptySentence() {
  sentences_.clear();
  sentences_.emplace_back();
}

void CQVTDoc::ReplaceSentences(std::vector<Sentence> sentences) {
  sentences_ = std::move(sentences);
  if (sentences_.empty()) sentences_.emplace_back();
}

// Leaves path, title and modified flag alone; OnNewDocument clears those itself.
void CQVTDoc::ResetContents() {
  ReplaceWithOneEmptySentence();
  kept_path_.clear();
  if (host_.HasView()) host_.ClearAllLocks();
}

bool CQVTDoc::OnNewDocument() {
  ResetContents();
  m_bImportedText = false;
  path_.clear();
  title_.clear();
  modified_ = false;
  return true;
}

int CQVTDoc::GetDirection() const { return host_.HasView() ? host_.Direction() : 0; }

void CQVTDoc::SetPathName(const std::string& path) {
  path_ = path;
  // Only the last part of the path: "/home/u/a.JK" gives the title "a.JK".
  title_ = std::filesystem::path(path).filename().string();
}

void CQVTDoc::SwitchDirectionTo(int wanted) {
  if (GetDirection() == wanted) return;
  // True only while the host carries out the swap. Nothing is swapped when the direction already
  // matches.
  m_bSwitchingDirection = true;
  if (host_.HasMainFrame()) {
    host_.SwapTranslationDirection(0);
    host_.SelectDirectionItem(wanted);
  } else {
    host_.SwapTranslationDirection(-1);
  }
  m_bSwitchingDirection = false;
}

// Expects the bytes after the leading zero that OpenBilingualFile checks. A decoding error returns
// before the view or the sentences are touched.
bool CQVTDoc::ReadBilingualFile(std::string_view after_lead) {
  DecodedBilingualFile file = DecodeBilingualFile(after_lead);
  if (file.error != BilingualFileError::None) {
    host_.Beep();
    host_.ShowMessage(kBadFileFormatMessage, true);
    return false;
  }
  // Read before the kinds are cleared, since the layout call below depends on what was on show
  // until now.
  const bool pane_shown = host_.ThirdPane() != ThirdPaneKind::None;
  host_.ClearThirdPaneKinds(false);
  m_bSwitchingDirection = false;
  // A bilingual file always opens with the third pane hidden; its texts
  // stay in the sentences.
  if (pane_shown) host_.LayoutTwoColumns();
  host_.ClearThirdPaneKinds(true);
  host_.UpdateThirdPaneSource();
  m_nSaveType = kSaveBilingualFile;
  m_bImportedText = false;
  if (file.sentences.empty()) {
    // Count 0: one empty sentence, in the direction the view already has.
    ReplaceWithOneEmptySentence();
    return true;
  }
  // The new sentences are in place before the direction is switched, so the swap works on them and
  // not on the old ones.
  sentences_ = std::move(file.sentences);
  SwitchDirectionTo(file.direction);
  return true;
}

bool CQVTDoc::OpenBilingualFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened has failbit set but not eofbit, so it is reported as a read error
  // and not as a bad format.
  if (!in.good() && !in.eof()) {
    host_.ReportFileError(path, "cannot read the file");
    return false;
  }
  // The format starts with a zero byte. An empty file is refused here too, before the first byte
  // is looked at.
  if (bytes.empty() || bytes[0] != '\0') {
    host_.Beep();
    host_.ShowMessage(kBadFileFormatMessage, true);
    return false;
  }
  if (!ReadBilingualFile(std::string_view(bytes).substr(1))) return false;
  kept_path_.clear();
  if (host_.HasView()) host_.ClearAllLocks();
  // Path and modified flag change only after a successful read, so a failed opening keeps the
  // former ones.
  SetPathName(path);
  modified_ = false;
  return true;
}

void CQVTDoc::OnTextImported() {
  m_nSaveType = 0;
  m_bImportedText = true;
}

// Failure is an empty result together with a text in problem; an empty result alone is a valid,
// empty file.
std::string CQVTDoc::Serialize(std::string* problem) {
  m_bImportedText = false;
  // Comes before sentences_ is read, so that the pending edit is part of what is saved.
  if (host_.HasView()) host_.CommitEditBuffer();
  const ThirdPaneKind shown = host_.HasView() ? host_.ThirdPane() : ThirdPaneKind::None;
  switch (m_nSaveType) {
    case kSaveJapaneseText:
    case kSaveKoreanText: {
      const CHangulConv* hangul = CHangulConv::LoadTables(problem);
      if (hangul == nullptr) return {};
      const ExportCodes codes{codes_.unicode_choice, codes_.korean_output_code};
      return ExportLanguageText(sentences_, m_nSaveType == kSaveJapaneseText ? kJapaneseText : kKoreanText, codes,
                                *hangul);
    }
    case kSaveBilingualText:
      return ExportBilingualText(sentences_, GetDirection(), shown, codes_.unicode_choice);
    default:
      return EncodeBilingualFile(sentences_, GetDirection(), shown);
  }
}

bool CQVTDoc::OnSaveDocument(const std::string& path) {
  std::string problem;
  const std::string bytes = Serialize(&problem);
  if (bytes.empty() && !problem.empty()) {
    host_.ReportFileError(path, problem);
    return false;
  }
  const SaveOutcome outcome = SaveFileAtomically(path, bytes, writer_);
  if (!outcome.ok) {
    host_.ReportFileError(path, outcome.error);
    return false;
  }
  // Reached only after the file is written, so a failed save leaves the document marked as
  // modified.
  modified_ = false;
  return true;
}

// A document of a bilingual type that has a path is saved there without a dialog; any other type
// asks each time. A title "report #2.txt" is proposed as "report", cut at the first space or
// listed character.
bool CQVTDoc::DoSave(const std::string& path, bool replace) {
  std::string name = path;
  const bool reuses_type = m_nSaveType == kSaveBilingualFile || m_nSaveType == kSaveBilingualText;
  if (path.empty() || !reuses_type) {
    if ((replace && path.empty()) || !reuses_type) {
      name = title_.substr(0, title_.find_first_of(" #%;/\\"));
    }
    // Only Save, Save As and the save on closing set replace; the other
    // title has no text.
    if (!DoSaveAsDialog(name, replace ? kSaveAsTitle : "")) return false;
  }
  if (!OnSaveDocument(name)) return false;
  // Without replace only a copy is written, and the document keeps its own path and title.
  if (replace) SetPathName(name);
  return true;
}

bool CQVTDoc::DoSaveAsDialog(std::string& name, const std::string& title) {
  // The dialog works on codes_ directly, so the old value is kept to tell whether the setting
  // needs writing.
  const int korean_output_code = codes_.korean_output_code;
  std::unique_ptr<FileDialogView> view = host_.MakeFileDialog(true);
  CCustomFileDialog dialog(*view, codes_);
  view->SetTitle(title);
  const std::filesystem::path proposed(WithoutDocumentExtension(name));
  // A proposed path names its own folder; a bare name starts in the
  // document folder.
  const std::string folder = proposed.has_parent_path() ? proposed.parent_path().string() : codes_.document_folder;
  view->SetFolder(folder);
  view->SetFileName(proposed.filename().string());
  dialog.m_strFolder = folder;
  const bool ok = view->RunModal(dialog);
  // Done before the result is tested, so the folder is remembered even when the dialog is
  // cancelled.
  if (!dialog.m_strFolder.empty()) codes_.document_folder = dialog.m_strFolder;
  if (!ok) return false;
  name = DialogResultPath(*view);
  // The filter index is the save type itself, so the order of the dialog's filters has to match
  // the kSave constants.
  m_nSaveType = view->FilterIndex();
  if (codes_.korean_output_code != korean_output_code) {
    settings_.WriteInt("Setting", "Output_Korean_Code", codes_.korean_output_code);
  }
  return true;
}

// True lets the closing go on. A running translation blocks it even when nothing was modified.
bool CQVTDoc::SaveModified() {
  if (host_.TranslationBusy()) {
    host_.ShowMessage(kBusyClosingMessage, false);
    return false;
  }
  if (!modified_) return true;
  switch (host_.AskSaveChanges(title_)) {
    case SaveChanges::Cancel: return false;
    case SaveChanges::No: return true;
    // A cancelled dialog or a failed write gives false, so the document stays open with its
    // changes.
    case SaveChanges::Yes: return DoSave(path_, true);
  }
  return false;
}

}  // namespace qvt::editor
