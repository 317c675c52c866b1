#pragma once
// The two input texts of one generation call: the parse result and the
// intermediate morpheme lines, each read from an open file or from memory.
//
// A call owns its cursor; the files belong to the call too (opened and
// closed by it), memory texts belong to the caller and are never written.
// Lines are read whole, whatever their length, and the end of a text is seen
// before a read rather than after it, so a text that ends with a line feed
// yields no extra empty line.
#include <cstdio>
#include <string>
#include <string_view>

namespace qvt::kgen {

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

 private:
  std::FILE* file_ = nullptr;
  std::string_view memory_;
  std::size_t position_ = 0;
};

struct GenInputCursor {
  TextSource parse;
  TextSource morphemes;

  bool AtEnd() const { return parse.AtEnd(); }
  long Tell() const { return parse.Tell(); }
  bool Seek(long offset) { return parse.Seek(offset); }
  bool ReadLine(std::string& line) { return parse.ReadLine(line); }
  bool SeekMorphemes(long offset) { return morphemes.Seek(offset); }
  bool ReadMorphemeLine(std::string& line) { return morphemes.ReadLine(line); }
};

}  // namespace qvt::kgen
