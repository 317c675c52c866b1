#pragma once
// The line format both system dictionary sources share: UTF-8 files of
// TAB-separated columns, "#" comment lines and empty lines skipped, a line
// known by its file and line number; and the way back, a dump line with its
// trailing empty columns left out.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/table_error.h"

namespace qvt::tools {

struct SourceFile {
  std::string name;
  std::string text;  // UTF-8
};

struct SourceLine {
  std::string where;              // "file:line"
  std::vector<std::string> cols;  // padded to the format's column count
};

// Every word line of the files in order; a fault for a file that is not
// UTF-8 or a line with more than `columns` or fewer than `min_columns`
// columns (`too_few` says what such a line lacks).
engine::Loaded<std::vector<SourceLine>> ReadSourceLines(std::span<const SourceFile> files, std::size_t columns,
                                                        std::size_t min_columns, std::string_view too_few);

// Text columns between UTF-8 and code page 932: nothing when a character
// has no code page 932 form.
std::optional<std::string> Cp932FromUtf8(std::string_view utf8);
std::string Utf8FromCp932(std::string_view sjis);

// An integer column: empty leaves `out` as it is; false when it is not an
// integer from `lo` to `hi`.
bool ParseIntColumn(std::string_view s, int& out, int lo, int hi);

// The columns joined by TABs and ended by a line feed, trailing empty
// columns beyond the first `keep` left out.
std::string JoinColumns(std::vector<std::string> cols, std::size_t keep);

}  // namespace qvt::tools
