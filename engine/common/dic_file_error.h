#pragma once
// Result codes of the dictionary file layer and the texts that report them.
// Results of the file operations are int32: a record number (> 0), 0 for
// none, or one of these negative codes.
#include <cstdint>
#include <string>
#include <string_view>

namespace qvt::engine {

enum class DicFileError : std::int32_t {
  IndexOpen = -10,    // .DIC / .DC1 could not be opened
  IndexRead = -11,    // index read or seek failed, or the index is damaged
  IndexWrite = -12,   // index write, seek or flush failed
  DataOpen = -20,     // .DDB / .DB1 could not be opened
  DataRead = -21,     // record read or seek failed, or no such record
  DataWrite = -22,    // record write, seek or flush failed
  BadContent = -40,   // wrong magic or version, or a damaged record group
  BitmapOpen = -50,   // .CCT could not be opened
  BitmapRead = -51,   // .CCT shorter than its fixed size
  BitmapWrite = -52,  // .CCT write failed
};

constexpr std::int32_t code(DicFileError e) { return static_cast<std::int32_t>(e); }

// The user-facing text of `code` for the file `path` (stem and extension),
// UTF-8; empty for a code that is not a file error.
std::string DicFileErrorMessage(std::int32_t code, std::string_view path);

}  // namespace qvt::engine
