/*
 * Reads a file into memory, settles its code and the translation direction, and then fills the
 * document through one of three importers. The order matters: the mark and the detector set the
 * shared code state, that state may switch the direction, and the direction tells the import which
 * language it is reading. The importer is chosen by a .JPN name first, then by a leading zero
 * character for a bilingual file, and otherwise the text is cut into sentences. File errors are
 * reported before any of this state is touched.
 */
#include "editor/app/text_load.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <new>

#include "editor/app/hangul_conv.h"
#include "editor/app/run_driver.h"
#include "editor/app/text_conv.h"

namespace qvt::editor {
namespace {

// Only the text is folded to upper case, so the suffix must be given in capitals: .jPn matches
// ".JPN", but a suffix with small letters would match nothing.
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char upper, char c) { return std::toupper(static_cast<unsigned char>(c)) == upper; });
}

constexpr int kLanguageBits = 0x0F;
constexpr int kFormUtf16Bit = 0x10;
constexpr int kFormUtf8Bit = 0x20;

}  // namespace

// The seven answers handled here add up to kDetectMask: 1 + 4 + 8 + 32 + 64 + 128 + 256 = 493. An
// answer outside them becomes kCodeUnknown.
int CodeFlagsOfDetection(int detected) {
  switch (detected) {
    case 1:
      return kCodeSjis;
    case 32:
      return kCodeKs;
    case 64:
      return kCodeHanquill;
    case 8:
      return kCodeUtf16Japanese;
    case 256:
      return kCodeUtf16Korean;
    case 4:
      return kCodeUtf8Japanese;
    case 128:
      return kCodeUtf8Korean;
    default:
      return kCodeUnknown;
  }
}

int SourceForm(const FileCodeState& codes) {
  if (codes.input_code_choice == 0) {
    if (codes.input_code_flags & kFormUtf16Bit) return kUtf16Form;
    if (codes.input_code_flags & kFormUtf8Bit) return kUtf8Form;
    return kMultibyteForm;
  }
  return codes.unicode_choice == 1 ? kUtf16Form : codes.unicode_choice == 2 ? kUtf8Form : kMultibyteForm;
}

bool TextLoader::Load(const std::string& path) {
  std::string data;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      host_.ReportFileError(path, "cannot open the file");
      return false;
    }
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
      host_.ReportFileError(path, "cannot read the file");
      return false;
    }
  } catch (const std::bad_alloc&) {
    host_.Beep();
    host_.ShowMessage(kOutOfMemoryMessage, false);
    return false;
  }
  FileCodeState& codes = shell_.file_codes;
  const std::string_view sniff = std::string_view(data).substr(0, kSniffBytes);
  std::size_t skip = 0;
  int marked_form = 0;
  // The mark is honoured even when the user forced a code: SourceForm then goes by unicode_choice,
  // which is overwritten here. Without a mark the earlier choice stands.
  if (sniff.size() >= 3 && sniff.substr(0, 3) == "\xEF\xBB\xBF") {
    codes.unicode_choice = 2;
    skip = 3;
    marked_form = kFormUtf8Bit;
  } else if (sniff.size() >= 2 && sniff.substr(0, 2) == "\xFF\xFE") {
    codes.unicode_choice = 1;
    skip = 2;
    marked_form = kFormUtf16Bit;
  }
  // A leading zero byte announces a bilingual file, which needs no detection. In that case, as
  // with an empty file or a forced code, the flags keep their previous value and are used below as
  // they are.
  if (codes.input_code_choice == 0 && !sniff.empty() && sniff[0] != '\0' && detect_) {
    const int detected = detect_(reinterpret_cast<const unsigned char*>(sniff.data()), kDetectMask,
                                 static_cast<int>(sniff.size()));
    codes.input_code_flags = CodeFlagsOfDetection(detected);
    // The mark decides the form; the detector only the language.
    if (marked_form != 0) codes.input_code_flags = (codes.input_code_flags & kLanguageBits & 0x03) | marked_form;
  }
  // An unrecognised file counts as not Japanese, so plain ASCII opened in the Japanese-to-Korean
  // direction switches the document to Korean-to-Japanese.
  const bool japanese = (codes.input_code_flags & kCodeSjis) != 0;
  const int direction = doc_.GetDirection();
  if (shell_.auto_file_check && ((direction == kDirectionJK && !japanese) || (direction == kDirectionKJ && japanese))) {
    doc_.SwitchDirectionTo(direction == kDirectionJK ? kDirectionKJ : kDirectionJK);
  }
  shell_.last_file_code = codes.input_code_flags;
  // The mark is cut off here, otherwise the reader would take it for the first character of the
  // text.
  return LoadDocument(std::string_view(data).substr(skip), path);
}

bool TextLoader::LoadDocument(std::string_view data, const std::string& path) {
  host_.ResetView();
  if (host_.HasView()) host_.ClearAllLocks();
  return Import(data, path, doc_.GetDirection() == kDirectionKJ);
}

bool TextLoader::Import(std::string_view data, const std::string& path, bool korean) {
  if (EndsWithNoCase(path, ".JPN")) {
    LoadLineFile(data);
    doc_.m_bImportedText = false;
    return true;
  }
  const FileCodeState& codes = shell_.file_codes;
  const bool hanquill = korean && (codes.input_code_flags == kCodeHanquill);
  SourceCharReader reader(data, korean, SourceForm(codes), hanquill, hanquill ? CHangulConv::LoadTables() : nullptr);
  // Reading one character ahead reveals a bilingual file. The cutter is handed this character
  // along with the reader, since the reader has already moved past it.
  const SourceChar first = reader.Next();
  if (first.kind != kCharEnd && first.bytes[0] == '\0') {
    // A bilingual file; its reader reports a damaged one itself and keeps
    // the document, which must then not take the damaged file's name.
    const std::size_t after = std::min(data.size(), std::size_t{1});
    if (!doc_.ReadBilingualFile(data.substr(after))) return false;
    doc_.m_bImportedText = false;
    return true;
  }
  // Reaching kMaxSentences does not fail the load: the sentences cut so far are stored, the user
  // is warned and the result is still true.
  const CutResult cut = CutImportedText(reader, first, korean, shell_.sentence_end, kMaxSentences);
  std::vector<Sentence> sentences(cut.sentences.size());
  for (std::size_t i = 0; i < cut.sentences.size(); ++i) {
    sentences[i].texts[kSeparatorText] = cut.sentences[i].separator;
    sentences[i].texts[korean ? kKoreanText : kJapaneseText] = cut.sentences[i].text;
  }
  doc_.ReplaceSentences(std::move(sentences));
  doc_.OnTextImported();
  if (cut.too_many) TooMany();
  return true;
}

void TextLoader::TooMany() {
  host_.Beep();
  host_.ShowMessage(kFileTooLargeMessage, true);
}

// Cuts Shift-JIS lines into sentences of at most 512 bytes, a longer line being spread over
// several. Only the piece that reaches the line feed gets a line-break separator. Empty data still
// gives one empty sentence.
void TextLoader::LoadLineFile(std::string_view data) {
  constexpr std::size_t kPiece = 512;
  std::vector<Sentence> sentences;
  std::size_t pos = 0;
  bool too_many = false;
  for (;;) {
    if (static_cast<int>(sentences.size()) == kMaxSentences) {
      // A file that ends exactly at the limit is complete and brings no warning; only unread bytes
      // do.
      too_many = pos < data.size();
      break;
    }
    std::string piece;
    bool line_end = false;
    bool trail_next = false;
    while (pos < data.size()) {
      const auto b = static_cast<unsigned char>(data[pos]);
      // Carriage returns are dropped wherever they stand; the line feed alone ends a line.
      if (b == '\r') {
        ++pos;
        continue;
      }
      if (b == '\n') {
        ++pos;
        line_end = true;
        break;
      }
      // Tested after the line-end bytes, so a line of exactly 512 bytes still takes its own line
      // feed and leaves no extra empty piece.
      if (piece.size() >= kPiece) break;
      // A double-byte character that would not fit whole starts the next piece.
      const bool lead = !trail_next && CTextConv::IsSjisLeadByte(b);
      if (lead && piece.size() + 1 >= kPiece && pos + 1 < data.size()) break;
      trail_next = lead;
      piece += b < 0x20 ? ' ' : static_cast<char>(b);
      ++pos;
    }
    Sentence& s = sentences.emplace_back();
    s.texts[kJapaneseText] = std::move(piece);
    s.texts[kSeparatorText] = line_end ? "\r\n" : "";
    // A final line feed leaves a last, empty piece, stored on the next pass.
    if (pos >= data.size() && !line_end) break;
  }
  doc_.ReplaceSentences(std::move(sentences));
  if (too_many) TooMany();
  // A line file is Japanese whatever the detector said, so this undoes a switch to Korean that
  // Load may have made for it.
  if (shell_.auto_file_check && doc_.GetDirection() == kDirectionKJ) doc_.SwitchDirectionTo(kDirectionJK);
}

}  // namespace qvt::editor
