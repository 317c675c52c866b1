#pragma once
// The files and the output of one generation call: input files opened by
// name and closed with the call, and the sentences' text appended to the
// caller's buffer or written to a file the call creates.
//
// Owned by one call and used by one thread.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace qvt::gen {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using OwnedFile = std::unique_ptr<std::FILE, FileCloser>;

// Nothing when `name` is null or the file cannot be opened in `mode`.
inline OwnedFile OpenFile(const char* name, const char* mode) {
  return OwnedFile(name != nullptr ? std::fopen(name, mode) : nullptr);
}

// With a positive size, `output` is a buffer of that many bytes, emptied
// first; otherwise it names the file to create.
class GeneratedText {
 public:
  // False when the output file cannot be created.
  bool Open(char* output, int outSize) {
    buffer_ = outSize > 0 ? output : nullptr;
    size_ = outSize > 0 ? static_cast<std::size_t>(outSize) : 0;
    if (outSize > 0) {
      if (output != nullptr) output[0] = '\0';
      return true;
    }
    file_ = OpenFile(output, "w");
    return file_ != nullptr;
  }

  // Appends one sentence whole; false, with nothing written, when the
  // buffer has no room for it and its terminator.
  bool Append(std::string_view text) {
    if (file_) {
      std::fwrite(text.data(), 1, text.size(), file_.get());
      return true;
    }
    if (buffer_ == nullptr || used_ + text.size() + 1 >= size_) return false;
    std::memcpy(buffer_ + used_, text.data(), text.size());
    used_ += text.size();
    buffer_[used_] = '\0';
    return true;
  }

 private:
  OwnedFile file_;
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::size_t used_ = 0;
};

}  // namespace qvt::gen
