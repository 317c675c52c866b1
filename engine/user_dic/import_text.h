#pragma once
// The bulk-registration text both engines read: UTF-16LE behind its
// byte-order mark, one word a line, the columns separated by TABs. A line is
// read in pieces of at most 197 units (each ending after an LF), a CR before
// the LF is dropped, and an empty line is skipped. Each rejected line is
// listed in the error log as "<text path>(<line>) : <reason>" with CR LF,
// the log made anew by the first rejection of a run and appended to by the
// others.
//
// ReadImportText drives one run; what a line means and where it goes is the
// engine's ImportLineSink. One run per call, on the caller's thread.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qvt::user_dic {

// Results of a run besides the count of rejected lines.
inline constexpr int kImportTextNotOpen = -11;
inline constexpr int kImportTextRead = -12;
inline constexpr int kImportStoreFailed = -13;
inline constexpr int kImportNoByteOrderMark = -14;

class ImportLineSink {
 public:
  // Opens what the words go into: 0, or a negative code that ends the run.
  virtual int Begin() = 0;
  // One line (CR LF already made LF): 0 when it was taken, a reason code
  // above 0 when it is refused (`reason` then holds the log's text), or a
  // negative code that ends the run.
  virtual int Line(std::u16string_view line, std::string& reason) = 0;

 protected:
  ~ImportLineSink() = default;
};

// The number of rejected lines, or kImportTextNotOpen, the sink's Begin or
// Line code, kImportNoByteOrderMark or kImportTextRead.
int ReadImportText(const char* text_path, const std::filesystem::path& error_log, ImportLineSink& sink);

// The columns of a line: runs of TABs and LFs separate, so an empty column
// is no column.
std::vector<std::u16string_view> SplitImportFields(std::u16string_view line);

// ASCII white space removed at both ends.
std::string_view TrimSpaces(std::string_view text);
// True for a text of nothing but ASCII blanks (or nothing).
inline bool OnlyBlanks(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace qvt::user_dic
