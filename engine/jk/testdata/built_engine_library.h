#pragma once
// The engine library as the build made it, in the build's program folder
// with the parser, the generator and the full system dictionary, for tests
// that translate whole sentences through JK_Transfer. Loaded once per test
// program: its start reads the whole system dictionary.
#include <string>

#include "engine/jk/qkjkdll.h"

namespace qvt::jk::test {

class BuiltEngineLibrary {
 public:
  static const BuiltEngineLibrary& Get();
  BuiltEngineLibrary(const BuiltEngineLibrary&) = delete;
  BuiltEngineLibrary& operator=(const BuiltEngineLibrary&) = delete;

  bool loaded() const { return transfer_ != nullptr; }
  // `japanese` in UTF-8 as one unit (mode 0) or cut into sentences (mode
  // 1), the Korean in UTF-8 as the engine gives it; a failed call gives its
  // result code in brackets.
  std::string Translate(const char* japanese, int mode = 0) const;
  // JK_Transfer of `japanese` (UTF-8) in `mode` to UTF-8 with the caller's
  // word-position table; the result code.
  int TransferWithTable(int mode, const char* japanese, engine::PosRecord* table, std::int32_t* capacity) const;

 private:
  BuiltEngineLibrary();
  ~BuiltEngineLibrary();
  void* handle_ = nullptr;
  decltype(&JK_Transfer) transfer_ = nullptr;
};

}  // namespace qvt::jk::test
