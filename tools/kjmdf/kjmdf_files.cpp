/*
 * Stores parsed expressions as a record file, a B-tree index and a file of description text in
 * code page 932, and reads the records and texts back. A record carries the padded key, the word
 * count, the keyed word's position, and the offset and length of its description in the text file;
 * the index leads from the padded key to the record number. Reading goes by record number and
 * leaves the index unopened. Both directions report failure as a message that is empty on success.
 */
#include "tools/kjmdf/kjmdf_files.h"

#include <cstdio>

#include "engine/common/btree_index.h"
#include "engine/common/dic_file_names.h"
#include "engine/common/dic_layouts.h"
#include "engine/common/dic_storage.h"
#include "engine/common/record_file.h"
#include "platform/code_page.h"

namespace qvt::kjmdf {

namespace {

using platform::CodePage;

std::string Path(const std::string& stem, std::string_view ext) { return stem + std::string(ext); }

}  // namespace

std::string WriteDictionary(const std::string& stem, const std::vector<SourceExpression>& expressions) {
  // The mode empties files that already exist, and it also permits reading, which load_header
  // needs after the headers have been written.
  auto indexFile = engine::DicFile::open(Path(stem, engine::kWordIndexExt), "w+b");
  auto recordFile = engine::DicFile::open(Path(stem, engine::kWordDataExt), "w+b");
  std::FILE* text = std::fopen(Path(stem, engine::kExpressionTextExt).c_str(), "wb");
  if (!indexFile || !recordFile || text == nullptr) {
    // The text file is a bare FILE*, so it has to be closed by hand on this early return.
    if (text != nullptr) std::fclose(text);
    return "cannot create the files of " + stem;
  }
  std::string problem;
  if (engine::RecordFile::format(*recordFile, engine::kExpressionDataLayout, 0) != 0 ||
      !engine::BTreeIndex::format(*indexFile, engine::kExpressionIndexLayout, {}))
    problem = "cannot write the headers of " + stem;
  engine::RecordFile records(engine::kExpressionDataLayout, *recordFile);
  engine::BTreeIndex index(engine::kExpressionIndexLayout, *indexFile);
  if (problem.empty() && records.load_header() != 0) problem = "cannot read back " + stem;
  std::int64_t offset = 0;
  for (const SourceExpression& e : expressions) {
    // A problem ends the loop by break instead of return, so that control still reaches the fclose
    // below. The first message is the one that is kept.
    if (!problem.empty()) break;
    std::vector<jgen::ExpressionLine> lines;
    for (const auto& word : e.words) {
      jgen::ExpressionLine line;
      for (std::size_t f = 0; f < word.size(); ++f) line[f] = word[f];
      lines.push_back(line);
    }
    // A substituted character would be stored as a different one and could not be read back, so
    // one substitution is enough to refuse the expression.
    auto converted = platform::convert(jgen::FormatDescription(lines), CodePage::Utf8, CodePage::Cp932);
    if (converted.substitutions != 0) {
      problem = "line " + std::to_string(e.line) + ": a character has no code in code page 932";
      break;
    }
    // The limit applies to the converted bytes, since textLength and textOffset count what is
    // stored and not the UTF-8 of the source.
    if (converted.bytes.size() > jgen::kMaxDescriptionBytes) {
      problem = "line " + std::to_string(e.line) + ": the expression's description is over 1023 bytes";
      break;
    }
    jgen::ExpressionRecord r;
    // Dereferenced without a test: the keys must be ones that PadExpressionKey accepts, which
    // ParseSource has checked for expressions that come from it.
    r.key = *jgen::PadExpressionKey(e.key);
    r.words = static_cast<std::int32_t>(e.words.size());
    r.keyed = e.keyed;
    // Descriptions lie back to back with no separator. If the first takes 40 bytes, its record
    // says offset 0 and length 40, and the second begins at offset 40.
    r.textOffset = static_cast<std::int32_t>(offset);
    r.textLength = static_cast<std::int32_t>(converted.bytes.size());
    // The record is appended first because the index entry stores its number, which counts from 1.
    // locate_insert then chooses the place that insert_located fills, so the two calls belong
    // together and use the same key.
    const std::int32_t number = records.append(jgen::EncodeExpressionRecord(r));
    // Equal keys follow one another in the order of the source.
    if (number < 1 || index.locate_insert(r.keyView(), engine::KeyRule::Greater) != 0 ||
        index.insert_located(r.keyView(), number) != 0 ||
        std::fwrite(converted.bytes.data(), 1, converted.bytes.size(), text) != converted.bytes.size())
      problem = "cannot write " + stem;
    offset += static_cast<std::int64_t>(converted.bytes.size());
  }
  // Buffered bytes may reach the disk only at the close, so a full disk can show up here even
  // though each fwrite succeeded. An earlier problem keeps its message.
  if (std::fclose(text) != 0 && problem.empty()) problem = "cannot write " + stem;
  if (problem.empty() && !records.flush()) problem = "cannot write " + stem;
  return problem;
}

ReadResult ReadDictionary(const std::string& stem) {
  ReadResult out;
  auto recordFile = engine::DicFile::open(Path(stem, engine::kWordDataExt), "rb");
  auto textFile = engine::DicFile::open(Path(stem, engine::kExpressionTextExt), "rb");
  if (!recordFile || !textFile) {
    out.error = "cannot open the files of " + stem;
    return out;
  }
  engine::RecordFile records(engine::kExpressionDataLayout, *recordFile);
  if (records.load_header() != 0 || records.check_header() != 0) {
    out.error = "damaged record file of " + stem;
    return out;
  }
  // Record numbers begin at 1, so the last one equals RecordCount. A return of 2 means there is no
  // live record under that number, and it is passed over without an error.
  for (std::int32_t n = 1; n <= records.header().RecordCount; ++n) {
    std::array<std::uint8_t, jgen::kExpressionRecordBytes> bytes{};
    const std::int32_t rc = records.read(n, bytes);
    if (rc == 2) continue;
    const jgen::ExpressionRecord r = jgen::DecodeExpressionRecord(bytes);
    // A negative length becomes an empty buffer, so it cannot turn into a huge size before the
    // record is judged below.
    std::string text(r.textLength > 0 ? static_cast<std::size_t>(r.textLength) : 0, '\0');
    if (rc != 0 || !r.usable() || r.textOffset < 0 ||
        !textFile->read_at(static_cast<std::uint64_t>(r.textOffset),
                           std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()))) {
      out.error = "damaged record " + std::to_string(n) + " of " + stem;
      return out;
    }
    const std::string utf8 = platform::convert(text, CodePage::Cp932, CodePage::Utf8).bytes;
    auto lines = jgen::ParseDescription(utf8, r.words);
    if (!lines) {
      out.error = "damaged description of record " + std::to_string(n) + " of " + stem;
      return out;
    }
    SourceExpression e;
    std::string_view key = r.keyView();
    // Takes the padding off again: "ab" followed by six spaces has its last other character at 1,
    // so two bytes remain. For a key of spaces alone, npos + 1 wraps to 0 and the result is empty.
    e.key = std::string(key.substr(0, key.find_last_not_of(' ') + 1));
    e.keyed = r.keyed;
    for (const auto& line : *lines) {
      auto& word = e.words.emplace_back();
      for (std::size_t f = 0; f < line.size(); ++f) word[f] = std::string(line[f]);
    }
    out.expressions.push_back(std::move(e));
  }
  return out;
}

}  // namespace qvt::kjmdf
