/*
 * Reads one text from a C stream when file_ is set, otherwise from memory. The stream keeps its
 * own position, while memory reads advance position_. Both ReadLine forms end in ReadFileLine or
 * in the one memory scan, so they cut lines alike.
 */
#include "generate/common/text_source.h"

#include <cstring>

namespace qvt::gen {

TextSource TextSource::FromMemory(const char* text) {
  TextSource s;
  s.memory_ = text != nullptr ? std::string_view(text) : std::string_view();
  return s;
}

TextSource TextSource::FromFile(std::FILE* file) {
  TextSource s;
  s.file_ = file;
  return s;
}

bool TextSource::AtEnd() const {
  if (file_ == nullptr) return position_ >= memory_.size();
  // The end of a stream shows only on a read, so one byte is taken and pushed back, which leaves
  // the position as it was.
  int c = std::getc(file_);
  if (c == EOF) return true;
  std::ungetc(c, file_);
  return false;
}

long TextSource::Tell() const {
  return file_ != nullptr ? std::ftell(file_) : static_cast<long>(position_);
}

bool TextSource::Seek(long offset) {
  if (offset < 0) return false;
  if (file_ == nullptr) {
    if (static_cast<std::size_t>(offset) > memory_.size()) return false;
    position_ = static_cast<std::size_t>(offset);
    return true;
  }
  // Measuring the size moves the stream, so a refused offset has to return to here: 12 in a
  // 10-byte file goes back and gives false.
  long here = std::ftell(file_);
  if (std::fseek(file_, 0, SEEK_END) != 0) return false;
  long size = std::ftell(file_);
  long target = offset <= size ? offset : here;
  return std::fseek(file_, target, SEEK_SET) == 0 && offset <= size;
}

bool TextSource::ReadLine(std::string& line) {
  line.clear();
  if (file_ != nullptr) return ReadFileLine(line);
  std::string_view view;
  if (!ReadLine(view)) return false;
  line.assign(view);
  return true;
}

bool TextSource::ReadLine(std::string_view& line) {
  line = {};
  if (file_ != nullptr) {
    fileLine_.clear();
    if (!ReadFileLine(fileLine_)) return false;
    line = fileLine_;
    return true;
  }
  if (position_ >= memory_.size()) return false;
  std::size_t end = memory_.find('\n', position_);
  end = end == std::string_view::npos ? memory_.size() : end + 1;
  line = memory_.substr(position_, end - position_);
  position_ = end;
  return true;
}

// Appends to line, so callers clear it first.
bool TextSource::ReadFileLine(std::string& line) {
  int c;
  bool any = false;
  while ((c = std::getc(file_)) != EOF) {
    any = true;
    line.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return any;
}

}  // namespace qvt::gen
