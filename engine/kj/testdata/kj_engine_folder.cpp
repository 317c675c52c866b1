/*
 * Sets up throwaway engine folders on disk and produces analysis lines that tests can work out by
 * hand. The folder's constructor copies in the chosen libraries and dictionary files, and its
 * destructor deletes them. Separately, the fake analyzer hands out analysis objects that refer
 * back to it, so it must outlive them.
 */
#include "engine/kj/testdata/kj_engine_folder.h"

#include <unistd.h>

#include "engine/common/engine_codec_kj.h"

namespace qvt::kj::test {
namespace {

void copy_as(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

class FakeAnalysis final : public SentenceAnalysis_KJ {
 public:
  explicit FakeAnalysis(const FakeAnalyzer_KJ& owner) : owner_(owner) {}
  bool AnalyseAndTransfer(std::string_view jamo_form, std::string& lines) override {
    // Read at each call, so a test can switch refusal on after the object was made.
    if (owner_.refuse_analysis) return false;
    lines += FakeLines(jamo_form);
    return true;
  }

 private:
  const FakeAnalyzer_KJ& owner_;
};

}  // namespace

KjEngineFolder::KjEngineFolder(const KjFolderContents& c) {
  static std::atomic<int> serial{0};
  // Process id plus serial keeps folders of parallel test processes and of one process apart;
  // remove_all clears what an earlier process with the same id left behind.
  path_ = std::filesystem::temp_directory_path() /
          ("qvt_kj_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_ / "systemdic");
  // A library of the system that lacks the export stands in for a damaged one.
  if (c.hanfore) copy_as(c.hanfore_without_export ? QVT_SLIMCHAR_LIBRARY : QVT_HANFORE_LIBRARY, path_ / "libHanFore.so");
  if (c.wamod)
    copy_as(c.wamod_without_regenerate ? QVT_STAND_IN_WAMOD_PARTIAL : QVT_STAND_IN_WAMOD, path_ / "libWaMod.so");
  if (c.slimchar)
    copy_as(c.slimchar_without_export ? QVT_HANFORE_LIBRARY : QVT_SLIMCHAR_LIBRARY, path_ / "libSlimchar.so");
  if (c.engine_library) copy_as(QVT_KJ_LIBRARY, path_ / "libQKKJDLL.so");
  if (c.system_dictionary) {
    const std::filesystem::path built = std::filesystem::path(QVT_BINARY_DIR) / "bin" / "systemdic";
    for (const char* file : {"KJMAIN.DDB", "KJMAIN.DIC", "KJMAIN.SUM"}) copy_as(built / file, path_ / "systemdic" / file);
  }
}

KjEngineFolder::~KjEngineFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string FakeLines(std::string_view jamo) {
  std::string lines, word;
  auto flush = [&] {
    if (!word.empty()) lines += "\t" + word + "\t16040000\t" + word + "\t\t\t\n";
    word.clear();
  };
  // Characters are byte pairs; a leftover odd byte at the end is ignored.
  for (std::size_t i = 0; i + 1 < jamo.size(); i += 2) {
    const auto lead = static_cast<unsigned char>(jamo[i]);
    const auto trail = static_cast<unsigned char>(jamo[i + 1]);
    // Adding 1 maps 0x60-0x79 to 'a'-'z', and below 0x40-0x59 to 'A'-'Z'. Letter trails 4A 60 4D
    // 60 give "Ka" and "Na": the capital N flushes the first word.
    if (lead == engine::kJamoLetterLead && trail >= 0x60 && trail <= 0x79) {
      word += static_cast<char>(trail + 1);  // a letter after the first of its syllable
      continue;
    }
    flush();
    if (lead == engine::kJamoLetterLead && trail >= 0x40 && trail <= 0x59) word += static_cast<char>(trail + 1);
    else word.assign(jamo.substr(i, 2));
  }
  flush();
  return lines;
}

std::unique_ptr<SentenceAnalysis_KJ> FakeAnalyzer_KJ::Make(AnalysisHost_KJ&) const {
  if (refuse_make) return nullptr;
  return std::make_unique<FakeAnalysis>(*this);
}

}  // namespace qvt::kj::test
