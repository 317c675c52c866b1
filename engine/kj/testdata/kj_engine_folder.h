#pragma once
// Test helpers of the Korean-to-Japanese engine: a temporary engine folder
// holding the pre-processor, the generator stand-in and the kana converter
// under their real names with the built KJMAIN, and a fake analysis whose
// lines the tests can predict.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/kj/sentence_analysis_kj.h"

namespace qvt::kj::test {

struct KjFolderContents {
  bool hanfore = true;
  bool hanfore_without_export = false;  // a library without HanForeProcess
  bool wamod = true;
  bool wamod_without_regenerate = false;
  bool slimchar = true;
  bool slimchar_without_export = false;  // a library without KNChange
  bool system_dictionary = true;
  bool engine_library = false;  // a copy of libQKKJDLL.so itself
};

// A fresh folder under the system's temporary folder, removed when destroyed.
class KjEngineFolder {
 public:
  explicit KjEngineFolder(const KjFolderContents& contents = {});
  ~KjEngineFolder();
  KjEngineFolder(const KjEngineFolder&) = delete;
  KjEngineFolder& operator=(const KjEngineFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One word per character of the jamo form: the letters of a syllable (or
// the two bytes of any other character) as both its Korean and its
// Japanese, so that the generator stand-in writes the sentence back in
// letters ("KaNa" for 가나). Every sentence it sees is kept in `seen`.
class FakeAnalyzer_KJ final : public SentenceAnalyzer_KJ {
 public:
  std::unique_ptr<SentenceAnalysis_KJ> Make(AnalysisHost_KJ& host) const override;
  std::atomic<bool> refuse_make{false};  // no analysis object: out of memory
  std::atomic<bool> refuse_analysis{false};
};

// The words of a jamo form as the fake analysis writes them, one line each.
std::string FakeLines(std::string_view jamo_form);

}  // namespace qvt::kj::test
