#pragma once
// The line format shared by the part-of-speech and conjugation tables: code
// page 932 text with CR LF line ends, ending at the byte 0x1A; "//" starts a
// comment line and every empty line starts the next group (numbered from 0,
// so a table that opens with comments and one empty line starts at group 1).
// Lines of a group are numbered from 0. Stateless functions.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qvt::engine {

inline constexpr std::uint8_t kTextTableEnd = 0x1A;

struct GrammarTextLine {
  int group;
  int index;             // line number within the group
  std::size_t line_no;   // 1-based line in the text, for messages
  std::string_view text; // without the line end
};

// Calls `visit` for every line that is neither a comment nor empty; stops at
// the first error text `visit` returns. Fails when the end byte is missing.
std::optional<std::string> ForEachGrammarLine(
    std::span<const std::uint8_t> bytes,
    const std::function<std::optional<std::string>(const GrammarTextLine&)>& visit);

// The blank-separated items of a line (blank = space or tab).
std::vector<std::string_view> SplitItems(std::string_view line);

// Builds a table text: the comment lines, then every group after an empty
// line, CR LF line ends, 0x1A at the end. Texts are code page 932 already.
std::string WriteGrammarText(std::span<const std::string> comments,
                             std::span<const std::vector<std::string>> groups);

}  // namespace qvt::engine
