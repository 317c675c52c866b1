#pragma once
// Loading a file into the document: the start of the file tells its code
// (byte-order mark, then the code detector when the code is automatic), the
// direction may follow the file's language, and the importer of the
// direction reads an old line file, a bilingual file or plain text cut into
// sentences.
//
// A byte-order mark fixes the form (UTF-8 or UTF-16); detection then only
// picks the language. The code state and the direction change only as a
// load says; a file that cannot be read changes nothing and is reported.
// User-interface thread.
#include <functional>
#include <string>
#include <string_view>

#include "editor/app/import_cutter.h"
#include "editor/app/qvt_doc.h"
#include "editor/app/shell_state.h"

namespace qvt::editor {

// Charsetpick(buffer, mask, length) of the outside code detector.
using CodeDetector = std::function<int(const unsigned char*, int, int)>;

inline constexpr int kDetectMask = 493;
inline constexpr std::size_t kSniffBytes = 10000;
inline constexpr const char* kFileTooLargeMessage = "ファイルのサイズが大き過ぎて正しく読み込めません！";  // 61338

// TextCodeFlags of a detector answer.
int CodeFlagsOfDetection(int detected);
// The form a file is read in: from the flags when the code is automatic,
// else from the Unicode choice.
int SourceForm(const FileCodeState& codes);

class TextLoader {
 public:
  // All outlive the loader.
  TextLoader(CQVTDoc& doc, DocumentHost& host, ShellState& shell, CodeDetector detect)
      : doc_(doc), host_(host), shell_(shell), detect_(std::move(detect)) {}

  // Serialize, loading: reads `path` into the document. False when the file
  // could not be read (reported; nothing changed).
  bool Load(const std::string& path);

  // The importers, over the file's bytes after any mark. False for a
  // damaged bilingual file, which leaves the document as it was.
  bool LoadDocument(std::string_view data, const std::string& path);
  void LoadLineFile(std::string_view data);

 private:
  bool Import(std::string_view data, const std::string& path, bool korean);
  void TooMany();

  CQVTDoc& doc_;
  DocumentHost& host_;
  ShellState& shell_;
  CodeDetector detect_;
};

}  // namespace qvt::editor
