#pragma once
// Test helpers: a temporary engine folder holding the stand-in parser and
// generator under their real names and the built system dictionary, and
// fake linguistic parts whose behaviour the tests can predict.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/jk/engine_parts.h"

namespace qvt::jk::test {

struct FolderContents {
  bool lexcut = true;
  bool hanmod = true;
  bool hanmod_without_regenerate = false;
  bool system_dictionary = true;
  bool damaged_system_dictionary = false;  // one byte of a JKMAIN.DDB record flipped
  bool refuse_parser_init = false;
  bool engine_library = false;  // a copy of libQKJKDLL.so itself
};

// A fresh folder under the system's temporary folder, removed when destroyed.
class EngineFolder {
 public:
  explicit EngineFolder(const FolderContents& contents = {});
  ~EngineFolder();
  EngineFolder(const EngineFolder&) = delete;
  EngineFolder& operator=(const EngineFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Code conversion that keeps bytes, except that the engine codes of 가 and 각
// become their KS X 1001 codes.
class FakeCodec final : public TextCodec {
 public:
  std::string ShiftJisToEngine(std::string_view sjis) const override;
  std::string ShiftJisToEngineMapped(std::string_view sjis, std::vector<std::uint32_t>& map) const override;
  std::string WidenToDoubleByte(std::string_view engine_text) const override;
  std::string EngineToKs(std::string_view engine_text) const override;
};

// Every katakana becomes 가; everything else is kept.
class FakeTransliterator final : public Transliterator {
 public:
  std::string KanaToHangul(std::string_view sjis, int mode) const override;
};

// One word per character of the widened text: a double-byte character is
// translated as 가, a single byte as itself. A text holding "?" is not
// analysed; one holding "!" runs out of memory.
class FakeAnalyzer final : public SentenceAnalyzer {
 public:
  std::unique_ptr<CallAnalysis> Begin(AnalysisHost_JK& host) const override;
};

// The fake parts above with the real start: the grammar tables and the
// system dictionary.
EngineParts FakeParts();

// Engine-code 가 and the KS code of it.
inline constexpr std::string_view kEngineGa = "\x88\x9f";
inline constexpr std::string_view kKsGa = "\xb0\xa1";

}  // namespace qvt::jk::test
