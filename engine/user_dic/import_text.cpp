/*
 * Feeds a UTF-16 little-endian text to a sink piece by piece and offers helpers for taking a line
 * apart. The sink steers the run: a negative answer ends the import with that code, a positive one
 * logs the piece as rejected and goes on, and 0 accepts it. The result is the number of rejections
 * or a negative code.
 */
#include "engine/user_dic/import_text.h"

#include <cstdio>
#include <memory>

namespace qvt::user_dic {
namespace {

// A line is read in pieces of at most this many UTF-16 units.
constexpr std::size_t kPieceUnits = 197;

// Reads the text in pieces: each ends after an LF or when it holds 197 units.
class PieceReader {
 public:
  explicit PieceReader(std::FILE* file) : file_(file) {}
  // False at the end of the file or on an error (see failed()).
  bool next(std::u16string& piece) {
    piece.clear();
    unsigned char unit[2];
    while (piece.size() < kPieceUnits) {
      const std::size_t n = std::fread(unit, 1, 2, file_);
      // A short read means either the end or an error; units already gathered are still delivered,
      // and the caller asks failed() after the loop.
      if (n < 2) break;  // a trailing odd byte is no unit
      // The low byte comes first: the bytes 41 00 give U+0041.
      piece.push_back(static_cast<char16_t>(unit[0] | (unit[1] << 8)));
      if (piece.back() == u'\n') break;
    }
    return !piece.empty();
  }
  bool failed() const { return std::ferror(file_) != 0; }

 private:
  std::FILE* file_;
};

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void log_rejection(const std::filesystem::path& error_log, int rejected_before, const char* text_path, int line,
                   const std::string& reason) {
  // The first rejection of a run starts the log afresh and later ones append; a run without
  // rejections leaves the old log alone.
  File log(std::fopen(error_log.c_str(), rejected_before == 0 ? "wb" : "ab"));
  if (!log) return;
  const std::string entry = std::string(text_path) + "(" + std::to_string(line) + ") : " + reason + "\r\n";
  std::fwrite(entry.data(), 1, entry.size(), log.get());
}

// Spelled out rather than left to std::isspace, which depends on the locale and must not be given
// negative char values.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

int ReadImportText(const char* text_path, const std::filesystem::path& error_log, ImportLineSink& sink) {
  File text(std::fopen(text_path, "rb"));
  if (!text) return kImportTextNotOpen;
  // The sink starts before the byte order mark is checked, so its own refusal takes precedence
  // over a bad mark.
  if (int rc = sink.Begin(); rc < 0) return rc;
  unsigned char bom[2];
  if (std::fread(bom, 1, 2, text.get()) != 2 || bom[0] != 0xFF || bom[1] != 0xFE) return kImportNoByteOrderMark;

  PieceReader reader(text.get());
  std::u16string piece;
  int line = 0;
  int rejected = 0;
  while (reader.next(piece)) {
    ++line;
    // Drops the CR of a CR LF pair, so that the sink and the blank-line test below see a plain LF.
    if (piece.size() >= 2 && piece[piece.size() - 2] == u'\r' && piece.back() == u'\n') piece.erase(piece.size() - 2, 1);
    if (piece.front() == u'\n') continue;
    std::string reason;
    const int rc = sink.Line(piece, reason);
    if (rc < 0) return rc;
    if (rc > 0) log_rejection(error_log, rejected++, text_path, line, reason);
  }
  if (reader.failed()) return kImportTextRead;
  return rejected;
}

// Runs of tabs count as one separator, so "a\t\tb\n" gives "a" and "b" and no empty field. The
// results are views into the line and must not outlive its text.
std::vector<std::u16string_view> SplitImportFields(std::u16string_view line) {
  std::vector<std::u16string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == u'\t' || line[i] == u'\n')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != u'\t' && line[i] != u'\n') ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace qvt::user_dic
