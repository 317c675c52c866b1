/*
 * Searches a tab-separated text file of sentence pairs and writes the matching lines as an HTML
 * page. WriteResultHtml splits the search word into words, then calls FindExampleLine repeatedly,
 * each time from the byte after the last hit, and keeps the offset of every line it shows. A
 * redraw skips the search and reads the lines at the kept offsets again. Text is handled as 16-bit
 * units, low byte first, so offsets are in bytes and advance by two per unit.
 */
#include "lookup/pages/examples_page.h"

#include <array>
#include <memory>

namespace qvt::lookup {

namespace {

constexpr std::size_t kMaxWordUnits = 256;
// 4096 bytes are 2048 units: 2047 of text and the line feed. ReadLine makes one read of this size
// and does not go on past it.
constexpr std::size_t kLineReadBytes = 4096;
// A line is at most 2047 units; a longer field is still bounded in memory.
constexpr std::size_t kMaxFieldUnits = 2 * kExampleChunkUnits;

bool EndsField(char16_t u) { return u == u'\0' || u == u'\t' || u == u'\n'; }

// Katakana ァ (U+30A1) to ヴ (U+30F4) lie 0x60 above their hiragana, so ア (U+30A2) becomes あ
// (U+3042). Other units, the long vowel mark among them, stay as they are.
char16_t FoldKana(char16_t u) { return (u >= u'\u30A1' && u <= u'\u30F4') ? char16_t(u - 0x60) : u; }

// `at` must not exceed the field's size, or the unsigned subtraction wraps around.
bool MatchesAt(std::u16string_view field, std::size_t at, std::u16string_view word) {
  if (field.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (FoldKana(field[at + i]) != FoldKana(word[i])) return false;
  return true;
}

// Tries the word at each position outside the skipped stretches. In 本（＝読む）だ the scan skips from （
// through ）, so 読む is not found, while a plain （ without ＝ hides nothing. An opening mark that is
// never closed hides the rest of the field.
bool FieldHolds(std::u16string_view field, std::u16string_view word) {
  enum class Skip { None, Tag, Note, Equivalence } skip = Skip::None;
  for (std::size_t i = 0; i < field.size() && !EndsField(field[i]); ++i) {
    char16_t u = field[i];
    switch (skip) {
      case Skip::Tag:
        // The closing mark is used up by the `continue`, so matching resumes with the unit after
        // it.
        if (u == u'>') skip = Skip::None;
        continue;
      case Skip::Note:
        if (u == u'〕') skip = Skip::None;
        continue;
      case Skip::Equivalence:
        if (u == u'）') skip = Skip::None;
        continue;
      case Skip::None:
        break;
    }
    if (u == u'<') {
      skip = Skip::Tag;
    } else if (u == u'〔') {
      skip = Skip::Note;
    } else if (u == u'（' && i + 1 < field.size() && field[i + 1] == u'＝') {
      skip = Skip::Equivalence;
    } else if (IsWordCharacter(u) && MatchesAt(field, i, word)) {
      return true;
    }
  }
  return false;
}

void Append(ExamplesPageContext& context, std::u16string_view text) { context.buffer.AppendHtml(text); }

// The line at `offset`, up to its line feed.
std::u16string ReadLine(DictFile& file, std::int64_t offset) {
  std::array<std::uint8_t, kLineReadBytes> bytes{};
  std::size_t units = ReadExamplesRecords(file, static_cast<std::uint64_t>(offset), bytes, 2, bytes.size() / 2);
  std::u16string line;
  for (std::size_t i = 0; i < units; ++i) {
    char16_t u = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    if (u == u'\n') break;
    line += u;
  }
  return line;
}

void AppendLine(ExamplesPageContext& context, std::u16string_view line) {
  Append(context, u"<span class='jp'>");
  Append(context, GetExampleField(line, 0));
  Append(context, u"｜</span><span class='kr'>");
  Append(context, GetExampleField(line, 1));
  Append(context, u"</span><BR>\n");
}

constexpr std::u16string_view kPageEnd = u"</BODY>\n</HTML>\n";

}  // namespace

// Latin letters, digits and punctuation are not word characters, so they separate words and cannot
// be searched for.
bool IsWordCharacter(char16_t u) {
  return (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0x3040 && u <= 0x30FF) ||
         (u >= 0xAC00 && u <= 0xD7FF) || (u >= 0x1100 && u <= 0x1112) || (u >= 0x3130 && u <= 0x3163);
}

int SplitWords(std::u16string_view text, std::vector<std::u16string>& words) {
  words.clear();
  std::size_t i = 0;
  while (i < text.size() && words.size() < kMaxSearchWords) {
    while (i < text.size() && !IsWordCharacter(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && IsWordCharacter(text[i])) ++i;
    // Separators at the end of the text run `i` to the end with nothing collected; the test keeps
    // an empty word out of the list.
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return static_cast<int>(words.size());
}

// An empty word fails the match, but an empty list matches any field, so callers have to make sure
// there is at least one word.
int MatchExampleField(std::u16string_view field, const std::vector<std::u16string>& words) {
  for (const std::u16string& word : words)
    if (word.empty() || !FieldHolds(field, word)) return 0;
  return 1;
}

// The result is a view into `line` and lives no longer than that. A line feed before field n gives
// an empty view, so fields of the next line are not reached.
std::u16string_view GetExampleField(std::u16string_view line, int n) {
  std::size_t start = 0;
  for (int field = 0; field < n; ++field) {
    std::size_t tab = line.find_first_of(u"\t\n", start);
    if (tab == std::u16string_view::npos || line[tab] == u'\n') return {};
    start = tab + 1;
  }
  std::size_t end = line.find_first_of(u"\t\n", start);
  return line.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start);
}

// `start` must be the start of a line, because counting begins at field 0 there. The field text,
// its index and the line start outlive each chunk, so a field may span two reads.
std::int64_t FindExampleLine(DictFile& file, int field, std::int64_t start, const std::vector<std::u16string>& words) {
  if (start < 0) return -1;
  std::vector<std::uint8_t> chunk(2 * kExampleChunkUnits);
  std::u16string current;  // the requested field so far, carried across chunks
  std::int64_t line_start = start;
  std::int64_t position = start;
  int field_index = 0;
  auto field_matches = [&] { return field_index == field && MatchExampleField(current, words); };
  for (;;) {
    std::size_t units = ReadExamplesRecords(file, static_cast<std::uint64_t>(position), chunk, 2, kExampleChunkUnits);
    if (units == 0) break;
    // `position` moves with `i`, so it is the byte offset of the current unit and, after the loop,
    // the place of the next read.
    for (std::size_t i = 0; i < units; ++i, position += 2) {
      char16_t u = static_cast<char16_t>(chunk[2 * i] | (chunk[2 * i + 1] << 8));
      if (u == u'\t' || u == u'\n') {
        // The finished field is tested before the index moves on and the text is cleared, for a
        // TAB and a line feed alike.
        if (field_matches()) return line_start;
        current.clear();
        if (u == u'\t') {
          ++field_index;
        } else {
          field_index = 0;
          line_start = position + 2;
        }
      } else if (field_index == field) {
        // Units past the limit are dropped and the scan goes on, so a very long field is matched
        // by its beginning.
        if (current.size() < kMaxFieldUnits) current += u;
      }
    }
  }
  // A last line without its line feed is still a line.
  if (position > line_start && field_matches()) return line_start;
  return -1;
}

std::string ExamplesPath(std::string_view data_folder) {
  std::string path(data_folder);
  if (!path.empty() && path.back() != '/') path += '/';
  return path + "KJDIC/examples.dat";
}

// The file is opened before the buffer or `kept` is touched, so a failure leaves both alone.
bool WriteResultHtml(ExamplesPageContext& context, KeptLines& kept, bool new_search) {
  std::unique_ptr<DictFile> file = OpenExistingFile(context.files, context.clock, ExamplesPath(context.data_folder));
  if (!file) {
    context.notifier.message_box("Lexora", "ファイルオープン失敗", platform::NotifyIcon::Warning);
    return false;
  }
  context.buffer.BeginPage(context.target);
  // Whole points only: 105 tenths give 10.
  Append(context, BuildHtmlHeader(context.style, context.style.size_tenths / 10));

  int lines = 0;
  if (new_search) {
    std::vector<std::u16string> words;
    std::u16string_view word = std::u16string_view(context.word).substr(0, kMaxWordUnits);
    // Set before the word is checked, so a search without usable words leaves a properly ended,
    // empty list.
    kept.assign(1, kKeptEnd);
    if (SplitWords(word, words) == 0) {
      Append(context, u"検索対象を入力してください。<BR>\n");
      Append(context, kPageEnd);
      context.buffer.FinishPage();
      return true;
    }
    kept.clear();
    int field = context.direction == 1 ? 1 : 0;
    std::int64_t from = 0;
    for (;;) {
      std::int64_t at = FindExampleLine(*file, field, from, words);
      if (at < 0) break;
      // Tested after a further hit was found: exactly 255 hits end with kKeptEnd, and a 256th puts
      // kKeptTruncated in its place.
      if (kept.size() == kMaxKeptLines) {
        kept.push_back(kKeptTruncated);
        break;
      }
      kept.push_back(static_cast<std::int32_t>(at));
      std::u16string line = ReadLine(*file, at);
      AppendLine(context, line);
      ++lines;
      // The line is read without its line feed, which the last 2 skips: 13 units at offset 0 give
      // 26 + 2 = 28.
      from = at + 2 * static_cast<std::int64_t>(line.size()) + 2;
    }
  } else {
    for (std::int32_t at : kept) {
      // Either end mark stops the redraw; kKeptTruncated is looked at again below, so the notice
      // reappears.
      if (at < 0) break;
      AppendLine(context, ReadLine(*file, at));
      ++lines;
    }
  }
  bool truncated = !kept.empty() && kept.back() == kKeptTruncated;
  if (truncated && lines > 0) Append(context, u"<FONT color=red>検索結果が多すぎます。一部省略されました。</FONT>");
  if (new_search) {
    if (!truncated) kept.push_back(kKeptEnd);
    if (lines == 0) Append(context, u"該当する項目が見つかりませんでした。<BR>\n");
  }
  Append(context, kPageEnd);
  context.buffer.FinishPage();
  return true;
}

}  // namespace qvt::lookup
