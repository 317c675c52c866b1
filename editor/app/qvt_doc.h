#pragma once
// CQVTDoc: the editor's one document, the bilingual text that the view
// shows, edits, translates and saves. It holds the sentences in one vector,
// so a sentence's texts and its word-information block can never fall out
// of line; it owns every block. It reads and writes the bilingual file,
// exports text and runs the Save As dialog. The view and the main frame are
// reached through DocumentHost. Lives as long as the editor; user-interface
// thread only.
//
// Invariant: once filled (new document or a load), the document holds 1 to
// 99999 sentences.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/atomic_save.h"
#include "editor/app/document_host.h"
#include "editor/app/file_code_state.h"
#include "editor/app/sentence.h"
#include "editor/app/settings_store.h"

namespace qvt::editor {

class CQVTDoc {
 public:
  // All three outlive the document.
  CQVTDoc(DocumentHost& host, FileCodeState& codes, CSettingsStore& settings);

  // --- the sentences
  int SentenceCount() const { return static_cast<int>(sentences_.size()); }
  const std::vector<Sentence>& Sentences() const { return sentences_; }
  const std::string& Text(int i, int kind) const { return sentences_.at(i).text(kind); }
  std::string& Text(int i, int kind) { return sentences_.at(i).text(kind); }

  // False at 99999 sentences, for an index past the end or when memory runs
  // out; the document is then unchanged. The new sentence has "\r\n" as its
  // separator, empty texts and no block.
  bool InsertSentence(int i);
  // Removing the only sentence leaves one empty sentence (ResetContents).
  void RemoveSentence(int i);
  // Gives sentence i the block (null allowed), freeing the old one: 0.
  // Outside the document: -1, and the block stays the caller's.
  int SetWordInfo(int i, std::unique_ptr<WordInfoBlock>& block);
  // Frees the block of sentence i: 0; outside the document -1.
  int RemoveWordInfo(int i);
  const WordInfoBlock* WordInfo(int i) const;
  void FreeWordInfo();

  // One empty sentence, no block, the kept path emptied and, with a view,
  // every translation lock cleared.
  void ResetContents();
  bool OnNewDocument();
  int GetDirection() const;

  // --- state shared with the file commands
  int m_nSaveType = 0;
  bool m_bImportedText = false;
  bool m_bSwitchingDirection = false;
  const std::string& PathName() const { return path_; }
  void SetPathName(const std::string& path);
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& KeptPath() const { return kept_path_; }
  void SetKeptPath(std::string path) { kept_path_ = std::move(path); }
  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }

  // --- loading
  // Reads a bilingual file from what follows its leading 0x00. On success
  // the document holds the file's sentences, the save type is 1, the third
  // pane is hidden and the view's direction is the file's. A damaged file
  // is reported and changes nothing.
  bool ReadBilingualFile(std::string_view after_lead);
  // Opens a bilingual file by name; on success it becomes the document's
  // path.
  bool OpenBilingualFile(const std::string& path);
  // Takes the sentences of a load whole (one empty sentence when there are
  // none), dropping every old text and block.
  void ReplaceSentences(std::vector<Sentence> sentences);
  // Makes `wanted` the view's direction when it is not already: with a main
  // frame the full switch and its selector item, else the direction alone.
  void SwitchDirectionTo(int wanted);
  // Called by the text importer after filling the document from a plain
  // text: such a document is never saved as a bilingual text unasked.
  void OnTextImported();

  // --- saving
  // The file that the current save type writes (clears the imported flag
  // and commits the view's edit buffer first); empty with `problem` set
  // when it cannot be made.
  std::string Serialize(std::string* problem);
  // Writes the document to `path` without ever leaving a half file there;
  // a failure is reported and leaves the old file as it was.
  bool OnSaveDocument(const std::string& path);
  // Save (replace set) and Save Copy: asks for a name when the save type
  // needs one. An empty path stands for none.
  bool DoSave(const std::string& path, bool replace);
  // Runs the Save As dialog on `name` (in and out). OK sets the save type
  // and stores a changed Korean output code.
  bool DoSaveAsDialog(std::string& name, const std::string& title);
  // Asked before the document is closed or replaced.
  bool SaveModified();

  // Lets a test make writes fail.
  void SetFileWriterForTesting(FileWriter writer) { writer_ = std::move(writer); }

 private:
  void ReplaceWithOneEmptySentence();

  DocumentHost& host_;
  FileCodeState& codes_;
  CSettingsStore& settings_;
  std::vector<Sentence> sentences_;
  std::string path_;
  std::string title_;
  std::string kept_path_;
  bool modified_ = false;
  FileWriter writer_;
};

// Message texts of the document.
inline constexpr char kBadFileFormatMessage[] = "ﾌｧｲﾙの形式が正しくありません";
inline constexpr char kBusyClosingMessage[] = "翻訳中なので、終了できません。";
inline constexpr char kSaveAsTitle[] = "名前を付けて保存";

}  // namespace qvt::editor
