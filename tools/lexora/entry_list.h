#pragma once
// The look-up dictionary's intermediate entry list (data/lookup/FORMAT.md)
// and the example sentence list, read into what the dictionary writer takes.
// Every check names the file and line; nothing is ever cut to fit.
#include <cstddef>
#include <string>
#include <vector>

#include "lookup/dict/dict_writer.h"

namespace qvt::lookup {

// The result of reading one direction's entry list: entries in id order
// (collation order of their first key) with their body markup expanded.
struct PackedDirection {
  DictSource source;
  std::vector<std::string> labels;  // entry labels in id order
};

struct PackResult {
  std::string error;  // "file:line: message", empty on success
  PackedDirection packed;
  bool ok() const { return error.empty(); }
};

// Reads an entry list of `direction` from `text` (UTF-8); `name` is used in
// error messages.
PackResult ReadEntryList(int direction, const std::string& name, const std::string& text);

// Expands the markup of one body: {kr} {jp} {icon:N} {speak:TEXT} {see:LABEL|TEXT};
// `first_ids` maps labels to the 7-digit ids of cross-references. Returns an
// error message or "" with the body in `out`.
std::string ExpandBody(const std::u16string& body, const std::vector<std::string>& labels,
                       const std::vector<std::int32_t>& first_ids, std::u16string& out);

// Reads example pairs "Japanese TAB Korean" and appends them to `out` as
// UTF-16 lines ended by LF. Returns an error or "".
std::string ReadExamples(const std::string& name, const std::string& text, std::u16string& out,
                         std::size_t& count);

// The examples file: UTF-16LE, scrambled from position 0.
std::vector<std::uint8_t> ExamplesFile(const std::u16string& lines);

inline constexpr std::size_t kMaxExampleUnits = 2047;
inline constexpr int kMaxIcon = 40;

}  // namespace qvt::lookup
