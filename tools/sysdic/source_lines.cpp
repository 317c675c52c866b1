/*
 * Turns tab-separated source text into lines tagged with file name and line number, and joins
 * columns back into such text. Reading stops at the first fault and returns it in place of the
 * lines, so a caller gets the lines of all files or a single error. The column helpers convert and
 * range-check one value at a time.
 */
#include "tools/sysdic/source_lines.h"

#include <charconv>

#include "platform/code_page.h"

namespace qvt::tools {
namespace {

// Gives one column more than there are tabs: "a\t\tb" yields "a", "" and "b". After the last tab,
// tab - start is a huge count that substr cuts down to the rest.
std::vector<std::string> split_tabs(std::string_view line) {
  std::vector<std::string> cols;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    cols.emplace_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return cols;
}

}  // namespace

engine::Loaded<std::vector<SourceLine>> ReadSourceLines(std::span<const SourceFile> files, std::size_t columns,
                                                        std::size_t min_columns, std::string_view too_few) {
  std::vector<SourceLine> lines;
  for (const auto& f : files) {
    if (!platform::is_valid_utf8(f.text)) return engine::TableError{f.name, "not UTF-8"};
    std::string_view text = f.text;
    int n = 0;
    while (!text.empty()) {
      std::size_t nl = text.find('\n');
      std::string_view line = text.substr(0, nl);
      text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
      // Counted before comments and blanks are skipped, so faults give the real line number.
      ++n;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.empty() || line.starts_with("#")) continue;
      SourceLine l{f.name + ":" + std::to_string(n), split_tabs(line)};
      if (l.cols.size() > columns)
        return engine::TableError{l.where, "more than " + std::to_string(columns) + " columns"};
      if (l.cols.size() < min_columns) return engine::TableError{l.where, std::string(too_few)};
      // Must follow the minimum check, which needs the count as written.
      l.cols.resize(columns);
      lines.push_back(std::move(l));
    }
  }
  return lines;
}

std::optional<std::string> Cp932FromUtf8(std::string_view utf8) {
  auto e = platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp932);
  if (e.substitutions) return std::nullopt;
  return e.bytes;
}

std::string Utf8FromCp932(std::string_view sjis) {
  return platform::convert(sjis, platform::CodePage::Cp932, platform::CodePage::Utf8).bytes;
}

// On failure `out` keeps its old value too.
bool ParseIntColumn(std::string_view s, int& out, int lo, int hi) {
  if (s.empty()) return true;
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

std::string JoinColumns(std::vector<std::string> cols, std::size_t keep) {
  while (cols.size() > keep && cols.back().empty()) cols.pop_back();
  std::string s;
  for (std::size_t i = 0; i < cols.size(); ++i) s += (i ? "\t" : "") + cols[i];
  return s + "\n";
}

}  // namespace qvt::tools
