/*
 * Reads and writes the line-based table text. ForEachGrammarLine numbers lines and groups and
 * hands each content line to a visitor, which can cut it up with SplitItems; WriteGrammarText
 * produces text that the reader accepts.
 */
#include "engine/analysis/grammar_text.h"

#include <algorithm>

namespace qvt::engine {

std::optional<std::string> ForEachGrammarLine(
    std::span<const std::uint8_t> bytes,
    const std::function<std::optional<std::string>(const GrammarTextLine&)>& visit) {
  // The first end byte closes the text; anything after it is ignored.
  auto end = std::find(bytes.begin(), bytes.end(), kTextTableEnd);
  if (end == bytes.end()) return "no end byte 0x1A";
  std::string_view text(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<std::size_t>(end - bytes.begin()));
  int group = 0;
  int index = 0;
  std::size_t line_no = 0;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Comment lines advance only line_no, so they leave the numbering within a group unchanged.
    if (line.starts_with("//")) continue;
    // A line of blanks counts as empty, and two such lines in a row leave a group without lines.
    if (line.find_first_not_of(" \t") == std::string_view::npos) {
      ++group;
      index = 0;
      continue;
    }
    if (auto err = visit({group, index, line_no, line})) return "line " + std::to_string(line_no) + ": " + *err;
    ++index;
  }
  return std::nullopt;
}

// Runs of blanks count as one separator, so " a \t b" gives "a" and "b". The items are views into
// the line and live only as long as its text.
std::vector<std::string_view> SplitItems(std::string_view line) {
  std::vector<std::string_view> items;
  std::size_t i = 0;
  while (i < line.size()) {
    i = line.find_first_not_of(" \t", i);
    if (i == std::string_view::npos) break;
    std::size_t j = line.find_first_of(" \t", i);
    if (j == std::string_view::npos) j = line.size();
    items.push_back(line.substr(i, j - i));
    i = j;
  }
  return items;
}

std::string WriteGrammarText(std::span<const std::string> comments,
                             std::span<const std::vector<std::string>> groups) {
  std::string out;
  for (const auto& c : comments) out += "//" + c + "\r\n";
  // The empty line comes before each group, so the first one is read back as group 1.
  for (const auto& g : groups) {
    out += "\r\n";
    for (const auto& line : g) out += line + "\r\n";
  }
  out += static_cast<char>(kTextTableEnd);
  return out;
}

}  // namespace qvt::engine
