#pragma once
// One input text of a generation call, read line by line: a file the call
// opened, or a NUL-terminated text in memory.
//
// A file belongs to the call that opened it; a memory text belongs to the
// caller and is never written. Lines are read whole, whatever their length,
// and the end of a text is seen before a read rather than after it, so a text
// that ends with a line feed yields no extra empty line. One thread at a time.
#include <cstdio>
#include <string>
#include <string_view>

namespace qvt::gen {

// One input text.
class TextSource {
 public:
  TextSource() = default;
  static TextSource FromMemory(const char* text);  // NUL-terminated
  static TextSource FromFile(std::FILE* file);

  bool AtEnd() const;
  long Tell() const;
  // Moves to `offset`; false (and the position unchanged) when the offset
  // lies outside the text.
  bool Seek(long offset);
  // The next line with its line feed; false when the text was at its end.
  bool ReadLine(std::string& line);
  // The same without a copy: a view into the memory text, or into a line
  // this source keeps for a file, which stays valid until the next read.
  bool ReadLine(std::string_view& line);

 private:
  bool ReadFileLine(std::string& line);

  std::FILE* file_ = nullptr;
  std::string_view memory_;
  std::size_t position_ = 0;
  std::string fileLine_;
};

}  // namespace qvt::gen
